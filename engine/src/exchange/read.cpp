/*
 * Turns the text of an exchange file into a checked record or a list of messages for the user.
 * parse_exchange_file works in two stages: size, JSON syntax, top-level type, format and a too-new
 * version each end the read with a single message, while faults of the header and the lists are
 * gathered in one ErrorList and reported together. validate_json writes the outcome as JSON text,
 * and tt_validate passes that function to run_operation.
 */
#include "exchange/read.hpp"

#include <cassert>
#include <optional>

#include "api.hpp"
#include "exchange/error_list.hpp"
#include "exchange/lists.hpp"
#include "exchange/values.hpp"
#include "json/json.hpp"
#include "json/number.hpp"
#include "timetable_core.h"

namespace tt::exchange {
namespace {

constexpr const char* format_name = "timetable-exchange";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr const char* not_json = "JSON として読めません。.timetable.json ファイルを選んでいるか確認してください。";
constexpr double supported_version = 1;

// The length the screens see: characters outside the basic plane count two.
// The text is valid UTF-8 here (the engine decodes its input first).
size_t utf16_length(std::string_view text) {
  size_t units = 0;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes look like 10xxxxxx and add nothing, so a two-byte "é" gives 1 and a
    // four-byte emoji gives 1 + 1 = 2.
    if ((byte & 0xC0) != 0x80) ++units;  // first byte of a character
    if (byte >= 0xF0) ++units;           // four-byte characters are surrogate pairs
  }
  return units;
}

// One message is enough to make ok() false, so the default file inside is never taken for a
// result.
Reading refused(std::string message) {
  Reading reading;
  reading.errors.push_back(std::move(message));
  return reading;
}

std::string string_or_empty(const json::Ordered& root, const char* key) {
  const std::string* s = as_string(member(root, key));
  return s != nullptr ? *s : std::string();
}

// Goes on after each fault so that a single read shows them all. A faulty text member leaves an
// empty string in `file`, which parse_exchange_file throws away along with the rest.
void read_header(json::Ordered& root, ErrorList& errors, ExchangeFile& file) {
  std::optional<double> version = as_integral(member(root, "version"));
  if (!version || *version < 1) errors.add("version は 1 以上の整数にしてください。");
  if (as_string(member(root, "name")) == nullptr) errors.add("name（名前）は文字列にしてください。");
  if (as_string(member(root, "exportedAt")) == nullptr) {
    errors.add("exportedAt（書き出した日時）は文字列にしてください。");
  }
  if (as_string(member(root, "exportedBy")) == nullptr) {
    errors.add("exportedBy（書き出したアプリ）は文字列にしてください。");
  }
  auto extensions = root.find("extensions");
  if (extensions == root.end() || !extensions->is_object()) {
    errors.add("extensions はオブジェクトにしてください。");
  } else {
    // Moved, not copied: nothing after this may read extensions from `root`.
    file.extensions = std::move(*extensions);
  }
  file.name = string_or_empty(root, "name");
  file.exported_at = string_or_empty(root, "exportedAt");
  file.exported_by = string_or_empty(root, "exportedBy");
}

}  // namespace

Reading parse_exchange_file(std::string_view text) {
  // Checked before parsing, so an oversized file costs one pass over it.
  if (utf16_length(text) > max_text_units) return refused("ファイルが大きすぎます（10MB を超えています）。");
  if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
  // The JSON reader itself would skip a second mark, which is no JSON.
  if (text.starts_with(byte_order_mark)) return refused(not_json);
  json::Parsed parsed = json::parse(text);
  if (!parsed.ok()) return refused(not_json);
  json::Ordered& root = parsed.value;
  if (!root.is_object()) {
    return refused("ファイルの最上位がオブジェクトではありません。.timetable.json ファイルではないようです。");
  }
  const std::string* format = as_string(member(root, "format"));
  if (format == nullptr || *format != format_name) {
    return refused(std::string("format が「") + format_name + "」ではありません。時間割の受け渡しファイルではないようです。");
  }
  // Only whole version numbers name a newer format; 1.5 is a faulty version.
  std::optional<double> version = as_integral(member(root, "version"));
  // Version 2 stops here, before its lists are judged by the rules of version 1. A 0 or a 1.5 gets
  // past this test and is reported by read_header among the other faults.
  if (version && *version > supported_version) {
    return refused("新しい版のファイルです（version " + json::number_text(*version) + "）。このアプリは version " +
                   json::number_text(supported_version) + " までしか読めません。アプリを更新してください。");
  }

  Reading reading;
  ErrorList errors;
  read_header(root, errors, reading.file);
  read_lists(root, errors, reading.file);
  if (!errors.empty()) {
    // Drops the entries collected before the faults were known, so a failed reading carries
    // messages and an empty file.
    reading.file = ExchangeFile();
    reading.errors = std::move(errors).finish();
    // ok() is judged by the message list alone, so a failure without a message would pass as
    // success.
    assert(!reading.errors.empty() && reading.errors.size() <= ErrorList::kept + 1);
  }
  return reading;
}

std::string validation_failure_json(const std::vector<std::string>& errors) {
  json::Ordered out = json::Ordered::object();
  out["errors"] = errors;
  out["ok"] = false;
  return json::dump(out);
}

std::string validate_json(std::string_view text) {
  Reading reading = parse_exchange_file(text);
  // Warnings belong to the success form only; a failed reading has already lost its file, and its
  // warnings with it.
  if (!reading.ok()) return validation_failure_json(reading.errors);
  json::Ordered out = json::Ordered::object();
  out["ok"] = true;
  out["warnings"] = reading.file.warnings;
  return json::dump(out);
}

}  // namespace tt::exchange

extern "C" void tt_validate(uint8_t* ptr, uint32_t len) { tt::run_operation(ptr, len, tt::exchange::validate_json); }
