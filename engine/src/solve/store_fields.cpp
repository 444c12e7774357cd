/*
 * Turns loosely shaped JSON into plain values. The single-member readers rest on member(), which
 * checks that it has an object, and then test the type of what was found; the list readers walk
 * the entries and keep the usable ones in order. Nothing is shared between calls, so they may come
 * in any order. The pointers returned point into the JSON passed in and are good only while it
 * lives unchanged, whereas the strings, slots and lists are copies.
 */
#include "store_fields.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace tt::solve {
namespace {

// The strings of `list` in order, repeats removed; empty strings only when
// `keep_empty`.
std::vector<std::string> distinct_strings(const json::Ordered& list, bool keep_empty) {
  std::vector<std::string> out;
  std::unordered_set<std::string> seen;
  for (const json::Ordered& entry : list) {
    if (!entry.is_string()) continue;
    const std::string& text = entry.get_ref<const std::string&>();
    // The set only detects repeats; `out` carries the order. Without keep_empty, "b", "", "a", "b"
    // gives "b", "a".
    if ((keep_empty || !text.empty()) && seen.insert(text).second) out.push_back(text);
  }
  return out;
}

}  // namespace

// A member holding JSON null still gives a pointer, so callers test the type as well.
const json::Ordered* member(const json::Ordered& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const std::string* string_member(const json::Ordered& object, const char* key) {
  const json::Ordered* value = member(object, key);
  return value != nullptr && value->is_string() ? &value->get_ref<const std::string&>() : nullptr;
}

const json::Ordered* list_member(const json::Ordered& object, const char* key) {
  const json::Ordered* value = member(object, key);
  return value != nullptr && value->is_array() ? value : nullptr;
}

std::optional<double> positive_integral(const json::Ordered& value) {
  // Unsigned comes first because is_number_integer() holds for unsigned values too, and the
  // largest of them do not fit an int64_t.
  if (value.is_number_unsigned()) {
    uint64_t n = value.get<uint64_t>();
    if (n >= 1) return static_cast<double>(n);
  } else if (value.is_number_integer()) {
    int64_t n = value.get<int64_t>();
    if (n >= 1) return static_cast<double>(n);
  } else if (value.is_number_float()) {
    double n = value.get<double>();
    // 3.0 passes as 3, while 2.5, 0 and infinities give nothing.
    if (std::isfinite(n) && std::floor(n) == n && n >= 1) return n;
  }
  return std::nullopt;
}

uint32_t count(const json::Ordered* value) {
  if (value == nullptr || !value->is_number()) return 0;
  double n = value->is_number_unsigned()  ? static_cast<double>(value->get<uint64_t>())
             : value->is_number_integer() ? static_cast<double>(value->get<int64_t>())
                                          : value->get<double>();
  // Written as a negation so that NaN gives 0 as well.
  if (!(n > 0)) return 0;
  // Cut before the cast, since converting a double beyond the range of uint32_t is undefined. 7.9
  // gives 7 and 0.5 gives 0.
  return static_cast<uint32_t>(std::floor(std::min(n, double{max_count})));
}

std::optional<StoreSlot> slot_of(const json::Ordered& value) {
  const std::string* day = string_member(value, "day");
  const json::Ordered* period = member(value, "period");
  if (day == nullptr || period == nullptr) return std::nullopt;
  std::optional<double> p = positive_integral(*period);
  if (!p) return std::nullopt;
  return StoreSlot{*day, *p};
}

// Repeated slots are kept, unlike repeats in strings().
std::vector<StoreSlot> slots(const json::Ordered& object, const char* key) {
  std::vector<StoreSlot> out;
  const json::Ordered* list = list_member(object, key);
  if (list == nullptr) return out;
  for (const json::Ordered& entry : *list) {
    if (std::optional<StoreSlot> slot = slot_of(entry)) out.push_back(std::move(*slot));
  }
  return out;
}

std::vector<std::string> strings(const json::Ordered& object, const char* key) {
  const json::Ordered* list = list_member(object, key);
  return list == nullptr ? std::vector<std::string>{} : distinct_strings(*list, true);
}

// With weekly 5, the entries 2, "x", 4 give 2, 3: the string is skipped and 4 is cut to the 3
// left. The entry 2 alone gives 2, 1, 1, 1.
std::vector<uint32_t> session_lengths(const json::Ordered* list, uint32_t weekly) {
  std::vector<uint32_t> out;
  uint32_t sum = 0;
  if (list != nullptr && list->is_array()) {
    for (const json::Ordered& entry : *list) {
      if (sum >= weekly) break;
      std::optional<double> length = positive_integral(entry);
      if (!length) continue;
      uint32_t left = weekly - sum;
      // Compared as doubles first, so a length too large for uint32_t is never cast. As `taken` is
      // at most `left`, sum cannot pass weekly and weekly - sum cannot wrap.
      uint32_t taken = *length < left ? static_cast<uint32_t>(*length) : left;
      out.push_back(taken);
      sum += taken;
    }
  }
  out.insert(out.end(), weekly - sum, 1u);
  return out;
}

std::vector<std::string> room_list(const json::Ordered& assignment) {
  // A `roomIds` list decides even when it is empty or has no usable string; `roomId` is then not
  // looked at.
  if (const json::Ordered* ids = list_member(assignment, "roomIds")) return distinct_strings(*ids, false);
  const std::string* room = string_member(assignment, "roomId");
  if (room == nullptr || room->empty()) return {};
  return {*room};
}

}  // namespace tt::solve
