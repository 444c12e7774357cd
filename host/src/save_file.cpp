#include "save_file.hpp"

#include "base64.hpp"
#include "dialogs.hpp"
#include "replace_file.hpp"

namespace {

void write_to(GtkWindow* window, GFile* location, const std::vector<std::uint8_t>& bytes,
              const ReplyPtr& reply) {
  g_autofree char* path = g_file_get_path(location);
  if (!path) {
    g_autofree char* uri = g_file_get_uri(location);
    return reply->fail(std::string("保存先を読めませんでした: ファイルシステム上の場所ではありません（") + uri + "）");
  }
  const std::string error = replace_file(path, bytes);
  if (error.empty()) return reply->answer(true);
  show_error_box(window, "保存できませんでした", "ファイルを保存できませんでした。\n" + error,
                 [reply] { reply->answer(false); });
}

}  // namespace

void save_file(GtkWindow* window, const std::string& default_name, const std::string& contents_base64,
               ReplyPtr reply) {
  Base64Decoded decoded = decode_base64(contents_base64);
  if (!decoded.error.empty()) return reply->fail("保存する中身を読めませんでした: " + decoded.error);
  ask_save_location(window, default_name,
                    [window, bytes = std::move(decoded.bytes), reply](GFile* location) {
                      if (!location) return reply->answer(false);
                      write_to(window, location, bytes, reply);
                    });
}
