/*
 * Runs a save as a chain of callbacks that share one reply. The contents are decoded first, so
 * unreadable input fails before a dialog opens, and the bytes then travel inside the dialog's
 * callback to the write. The page gets true once the file is written, false on cancel or a failed
 * write, and an error when the chosen location has no local path.
 */
#include "save_file.hpp"

#include <optional>

#include "dialogs.hpp"
#include "replace_file.hpp"

namespace {

// GLib's decoder skips what it cannot read, so the text counts only when the
// decoded bytes encode back to it: standard alphabet, "=" padding, nothing else.
std::optional<std::vector<std::uint8_t>> decode_base64(const std::string& text) {
  gsize length = 0;
  g_autofree guchar* bytes = g_base64_decode(text.c_str(), &length);
  g_autofree gchar* again = g_base64_encode(bytes, length);
  // "QQ==" decodes to one byte and encodes back to itself; "QQ==" with a trailing newline encodes
  // back without it and is refused.
  if (text != again) return std::nullopt;
  return std::vector<std::uint8_t>(bytes, bytes + length);
}

void write_to(GtkWindow* window, GFile* location, const std::vector<std::uint8_t>& bytes,
              const ReplyPtr& reply) {
  g_autofree char* path = g_file_get_path(location);
  if (!path) {
    g_autofree char* uri = g_file_get_uri(location);
    return reply->fail(std::string("保存先を読めませんでした: ファイルシステム上の場所ではありません（") + uri + "）");
  }
  const std::string error = replace_file(path, bytes);
  if (error.empty()) return reply->answer(true);
  // The lambda's copy of the pointer keeps the reply alive until the box is closed.
  show_error_box(window, "保存できませんでした", "ファイルを保存できませんでした。\n" + error,
                 [reply] { reply->answer(false); });
}

}  // namespace

void save_file(GtkWindow* window, const std::string& default_name, const std::string& contents_base64,
               ReplyPtr reply) {
  std::optional<std::vector<std::uint8_t>> decoded = decode_base64(contents_base64);
  if (!decoded) return reply->fail("保存する中身を読めませんでした: 標準の Base64 ではありません");
  ask_save_location(window, default_name,
                    [window, bytes = std::move(*decoded), reply](GFile* location) {
                      if (!location) return reply->answer(false);
                      write_to(window, location, bytes, reply);
                    });
}
