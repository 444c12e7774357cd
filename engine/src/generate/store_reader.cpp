// Reading the store's members that the generator uses. The first fault stops
// the reading; its message names the member by path ($.assignments[3].id).
// Members are read in a fixed order: settings (periodsPerDay,
// generationOptions), teachers, rooms, assignments; within a record in the
// order of its fields below.
#include <cmath>
#include <cstdlib>

#include "generate/store.hpp"
#include "generate/utf8.hpp"
#include "json/number.hpp"

namespace tt::generate {
namespace {

using json::Ordered;

// Up to this magnitude each whole number has its own double. Refusing larger periods also keeps
// the cast to int64_t in range.
constexpr double max_safe_integer = 9007199254740991.0;
// Tested before the cast in read_periods_per_day: converting an infinite or out-of-range double to
// int64_t is undefined behaviour.
constexpr double max_day_count = 2147483647.0;

std::string member_path(const std::string& path, const char* key) { return path + "." + key; }
std::string item_path(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Carries the first fault through a chain of reading helpers. They signal failure by false or
// nullptr, and the caller must then stop at once; outputs may be partly filled by that time.
class Reader {
 public:
  std::string error;

  // The member `key` of `object`, or nullptr (absent).
  static const Ordered* find(const Ordered& object, const char* key) {
    // The pointer refers into `object` and is good only while that value lives. A member present
    // with null gives a non-null pointer, so callers that accept null test for it themselves.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }

  const Ordered* require(const Ordered& object, const std::string& path, const char* key) {
    const Ordered* v = find(object, key);
    if (v == nullptr) fail("必須の項目がありません: " + member_path(path, key));
    return v;
  }

  // Returns `shape_ok` unchanged so that checks chain with && and ||. The short circuit keeps the
  // typed getters that follow from running on a value of the wrong type.
  bool expect(bool shape_ok, const std::string& path, const char* expected) {
    if (!shape_ok) fail("型が正しくありません: " + path + "（" + expected + "が必要です）");
    return shape_ok;
  }

  const Ordered* require_object(const Ordered& object, const std::string& path, const char* key) {
    const Ordered* v = require(object, path, key);
    if (v == nullptr || !expect(v->is_object(), member_path(path, key), "オブジェクト")) return nullptr;
    return v;
  }

  const Ordered* require_list(const Ordered& object, const std::string& path, const char* key) {
    const Ordered* v = require(object, path, key);
    if (v == nullptr || !expect(v->is_array(), member_path(path, key), "リスト")) return nullptr;
    return v;
  }

  bool string(const Ordered& object, const std::string& path, const char* key, std::string& out) {
    const Ordered* v = require(object, path, key);
    if (v == nullptr || !expect(v->is_string(), member_path(path, key), "文字列")) return false;
    out = v->get_ref<const std::string&>();
    return true;
  }

  // Appends to `out` without clearing it, so the caller passes an empty list. When an item is not
  // a string, those before it stay in `out`.
  bool string_list(const Ordered& object, const std::string& path, const char* key,
                   std::vector<std::string>& out) {
    const Ordered* list = require_list(object, path, key);
    if (list == nullptr) return false;
    for (size_t i = 0; i < list->size(); ++i) {
      const Ordered& item = (*list)[i];
      if (!expect(item.is_string(), item_path(member_path(path, key), i), "文字列")) return false;
      out.push_back(item.get_ref<const std::string&>());
    }
    return true;
  }

  // An optional number: absent and null give nothing.
  bool optional_number(const Ordered& object, const std::string& path, const char* key,
                       std::optional<double>& out) {
    const Ordered* v = find(object, key);
    // Success here leaves `out` untouched; the callers pass an empty optional, so an absent value
    // stays distinct from an explicit 0.
    if (v == nullptr || v->is_null()) return true;
    if (!expect(v->is_number(), member_path(path, key), "数値か null ")) return false;
    out = v->get<double>();
    return true;
  }

  bool time_slot(const Ordered& value, const std::string& path, TimeSlot& out) {
    if (!expect(value.is_object(), path, "オブジェクト") || !string(value, path, "day", out.day)) return false;
    const Ordered* period = require(value, path, "period");
    if (period == nullptr || !expect(period->is_number(), member_path(path, "period"), "数値")) return false;
    const double p = period->get<double>();
    // The condition is negated as a whole so that NaN, which fails both comparisons, is refused.
    // Infinity equals its own floor but fails the magnitude test. 3.0 is accepted as 3; 2.5 is
    // refused because its floor is 2.
    if (!(std::floor(p) == p && std::fabs(p) <= max_safe_integer)) {
      return fail("時限が整数ではありません: " + json::number_text(p));
    }
    out.period = static_cast<int64_t>(p);
    return true;
  }

  bool time_slots(const Ordered& list, const std::string& path, std::vector<TimeSlot>& out) {
    // Each slot is filled in place. After a fault at index i the later entries are still default
    // slots, so the list is of use only when true is returned.
    out.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      if (!time_slot(list[i], item_path(path, i), out[i])) return false;
    }
    return true;
  }

  // Later messages are dropped, so the fault met first in reading order is the one reported. The
  // constant false lets callers write `return fail(...)`.
  bool fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }
};

// ECMAScript white space and line terminators (what String.prototype.trim removes).
bool is_ecma_space(uint32_t cp) {
  // 0x09 to 0x0D covers tab, line feed, vertical tab, form feed and carriage return. 0xFEFF, the
  // byte order mark, counts as white space in ECMAScript too.
  return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
         cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

// The result is a view into `s` and must not outlive the text behind it.
std::string_view trim_ecma_space(std::string_view s) {
  uint32_t cp = 0;
  size_t start = 0;
  while (start < s.size()) {
    size_t len = decode_at(s, start, cp);
    if (!is_ecma_space(cp)) break;
    start += len;
  }
  // Characters are decoded forwards only, so the end is found by walking the rest and noting the
  // position after each non-space. For " 12 " start is 1 and end becomes 3, giving "12"; for text
  // of spaces alone end stays at start and the result is empty.
  size_t end = start;  // end of the last non-space character
  for (size_t i = start; i < s.size();) {
    size_t len = decode_at(s, i, cp);
    i += len;
    if (!is_ecma_space(cp)) end = i;
  }
  return s.substr(start, end - start);
}

// A decimal number: [+-] digits [. digits] or [+-] . digits, then an optional
// exponent e[+-]digits. No hexadecimal, no Infinity, not empty.
bool is_decimal(std::string_view s) {
  size_t i = 0;
  // Consumes the run of digits at `i` and returns its length, which may be 0; the callers decide
  // whether an empty run is allowed.
  auto digits = [&] {
    size_t from = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i - from;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t mantissa = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantissa += digits();
  }
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
  // "+" do not.
  if (mantissa == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // An exponent mark needs digits after it: "1e" and "1e+" are refused.
    if (digits() == 0) return false;
  }
  // Leftover characters refuse the whole text. "12abc" and "0x10" fail here, although strtod on
  // its own would read a number from the front of each.
  return i == s.size();
}

// The value under a day key as a number: numbers as they are, booleans 1 and
// 0, decimal strings as their value; anything else 0.
double day_value(const Ordered* v) {
  if (v == nullptr) return 0;
  if (v->is_number()) return v->get<double>();
  if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
  if (!v->is_string()) return 0;
  std::string_view text = trim_ecma_space(v->get_ref<const std::string&>());
  if (!is_decimal(text)) return 0;
  // strtod needs a terminated string, which a view does not promise, hence the copy. An accepted
  // text such as "1e999" still gives infinity, which the caller has to handle.
  return std::strtod(std::string(text).c_str(), nullptr);
}

bool read_periods_per_day(Reader& r, const Ordered& periods, StoreRecords& out) {
  for (size_t d = 0; d < day_keys.size(); ++d) {
    const double floored = std::floor(day_value(Reader::find(periods, day_keys[d])));
    // Testing !(floored > 0) first sends NaN, zero and negative values to 0. The upper bound comes
    // next, so the cast sees only values in range: 6.9 gives 6, -2 gives 0, and 1e300 gives
    // 2147483647, which the next check refuses.
    const int64_t count = !(floored > 0) ? 0 : floored >= max_day_count ? 2147483647 : static_cast<int64_t>(floored);
    if (count > max_periods_per_day) {
      return r.fail("1日の時限数が多すぎます（" + json::number_text(max_periods_per_day) + " まで）: " + day_keys[d] +
                    " " + json::number_text(count));
    }
    out.periods_per_day[d] = count;
  }
  return true;
}

bool read_settings(Reader& r, const Ordered& store, const std::string& path, StoreRecords& out) {
  const Ordered* settings = r.require_object(store, path, "settings");
  if (settings == nullptr) return false;
  const std::string settings_path = member_path(path, "settings");
  const Ordered* periods = r.require_object(*settings, settings_path, "periodsPerDay");
  if (periods == nullptr) return false;
  // Both option objects are checked before any day count is read, so a missing generationOptions
  // is reported ahead of an excessive count.
  const Ordered* options = r.require_object(*settings, settings_path, "generationOptions");
  if (options == nullptr) return false;
  const Ordered* balance = Reader::find(*options, "balanceWeeklyLoad");
  // The flag may be absent, and its type is not checked: the string "false" turns it on, because a
  // non-empty string is truthy.
  out.balance_weekly_load = balance != nullptr && truthy(*balance);
  return read_periods_per_day(r, *periods, out);
}

bool read_teacher(Reader& r, const Ordered& v, const std::string& path, TeacherRecord& out) {
  if (!r.expect(v.is_object(), path, "オブジェクト") || !r.string(v, path, "id", out.id)) return false;
  // An absent member leaves the list empty, but a present null is a fault, since it is not a list.
  if (const Ordered* slots = Reader::find(v, "unavailableSlots")) {
    const std::string slots_path = member_path(path, "unavailableSlots");
    if (!r.expect(slots->is_array(), slots_path, "リスト") || !r.time_slots(*slots, slots_path, out.unavailable_slots)) {
      return false;
    }
  }
  return r.optional_number(v, path, "maxConsecutiveLessons", out.max_consecutive);
}

bool read_assignment(Reader& r, const Ordered& v, const std::string& path, AssignmentRecord& out) {
  if (!r.expect(v.is_object(), path, "オブジェクト") || !r.string(v, path, "id", out.id) ||
      !r.string(v, path, "subjectId", out.subject_id) || !r.string(v, path, "roomId", out.room_id) ||
      !r.string_list(v, path, "classIds", out.class_ids) || !r.string_list(v, path, "teacherIds", out.teacher_ids)) {
    return false;
  }
  // Required even when nothing is fixed: an empty list is accepted, an absent member is not.
  const Ordered* fixed = r.require_list(v, path, "fixedSlots");
  if (fixed == nullptr || !r.time_slots(*fixed, member_path(path, "fixedSlots"), out.fixed_slots)) return false;
  std::optional<double> weekly;
  if (!r.optional_number(v, path, "weeklyPeriods", weekly)) return false;
  out.weekly_periods = weekly.value_or(0);
  const Ordered* avoid = Reader::find(v, "avoidSameDay");
  out.avoid_same_day = avoid != nullptr && truthy(*avoid);
  return true;
}

// Reads every entry of the list member `key` with `read_one`.
template <typename T, typename F>
bool read_list(Reader& r, const Ordered& store, const std::string& path, const char* key, std::vector<T>& out,
               F read_one) {
  const Ordered* list = r.require_list(store, path, key);
  if (list == nullptr) return false;
  // The list gets its final size first, so `read_one` can fill each element through a reference
  // that no later growth moves.
  out.resize(list->size());
  const std::string list_path = member_path(path, key);
  for (size_t i = 0; i < list->size(); ++i) {
    if (!read_one(r, (*list)[i], item_path(list_path, i), out[i])) return false;
  }
  return true;
}

bool read_room_id(Reader& r, const Ordered& v, const std::string& path, std::string& out) {
  return r.expect(v.is_object(), path, "オブジェクト") && r.string(v, path, "id", out);
}

// The && chain both stops at the first fault and fixes the reading order: with a bad teacher and a
// bad room, only the teacher is reported.
bool read_store_value(Reader& r, const Ordered& value, const std::string& path, StoreRecords& out) {
  return r.expect(value.is_object(), path, "オブジェクト") && read_settings(r, value, path, out) &&
         read_list(r, value, path, "teachers", out.teachers, read_teacher) &&
         read_list(r, value, path, "rooms", out.room_ids, read_room_id) &&
         read_list(r, value, path, "assignments", out.assignments, read_assignment);
}

bool read_cell(Reader& r, const Ordered& v, const std::string& path, Cell& out) {
  if (!r.expect(v.is_object(), path, "オブジェクト") || !r.string(v, path, "assignmentId", out.assignment_id)) {
    return false;
  }
  const Ordered* slot = r.require(v, path, "slot");
  return slot != nullptr && r.time_slot(*slot, member_path(path, "slot"), out.slot);
}

}  // namespace

ReadResult<StoreRecords> read_store(const Ordered& value, const std::string& path) {
  Reader r;
  ReadResult<StoreRecords> result;
  // The returned bool can be dropped because each failing path has gone through `fail` and left a
  // message. The records may be partly filled on failure, so ok() must be checked before `value`
  // is used.
  read_store_value(r, value, path, result.value);
  result.error = std::move(r.error);
  return result;
}

ReadResult<StoreRecords> read_store_member(const Ordered& object, const std::string& path, const char* key) {
  Reader r;
  ReadResult<StoreRecords> result;
  if (r.expect(object.is_object(), path, "オブジェクト")) {
    const Ordered* store = r.require(object, path, key);
    // The extended path makes faults name the full place, such as $.store.teachers[2].id for key
    // "store".
    if (store != nullptr) read_store_value(r, *store, member_path(path, key), result.value);
  }
  result.error = std::move(r.error);
  return result;
}

ReadResult<std::vector<Cell>> read_cells(const Ordered& object, const std::string& path, const char* key) {
  Reader r;
  ReadResult<std::vector<Cell>> result;
  // An empty list is a success without cells. Assignment ids are not looked up here, only checked
  // to be strings.
  if (r.expect(object.is_object(), path, "オブジェクト")) read_list(r, object, path, key, result.value, read_cell);
  result.error = std::move(r.error);
  return result;
}

bool truthy(const Ordered& value) {
  if (value.is_null()) return false;
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) {
    const double d = value.get<double>();
    // NaN needs its own test because NaN != 0 holds; negative zero equals 0 and so is false.
    return d != 0 && !std::isnan(d);
  }
  // Content does not matter beyond being non-empty: "0" and "false" are both true.
  if (value.is_string()) return !value.get_ref<const std::string&>().empty();
  return true;  // lists and objects
}

}  // namespace tt::generate
