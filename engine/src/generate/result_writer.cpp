/*
 * Turns a result value into text only after its strings, object keys included, have been checked;
 * a single bad one replaces the whole output with an error envelope.
 */
#include "generate/result_writer.hpp"

#include "api.hpp"

namespace tt::generate {
namespace {

// A string passes only when decode_utf8 gives it back byte for byte, so any replacement made while
// decoding shows up as a difference.
bool valid_utf8(const std::string& s) { return json::decode_utf8(s) == s; }

// Iterative walk: results nest shallowly, but the walk must not depend on it.
bool all_strings_valid(const json::Ordered& root) {
  std::vector<const json::Ordered*> pending = {&root};
  while (!pending.empty()) {
    const json::Ordered* v = pending.back();
    pending.pop_back();
    if (v->is_string() && !valid_utf8(v->get_ref<const std::string&>())) return false;
    if (v->is_object()) {
      for (auto it = v->begin(); it != v->end(); ++it) {
        if (!valid_utf8(it.key())) return false;
        pending.push_back(&it.value());
      }
    } else if (v->is_array()) {
      for (const json::Ordered& item : *v) pending.push_back(&item);
    }
  }
  return true;
}

}  // namespace

std::string write_result(const json::Ordered& value) {
  if (!all_strings_valid(value)) return error_envelope("結果を書き出せません: 文字列が UTF-8 として正しくありません");
  return json::dump(value);
}

}  // namespace tt::generate
