/*
 * Typed access to parsed JSON in which a mismatch is an empty result instead of an error. The
 * functions chain: member may return null, and the as_ functions accept null, so callers test only
 * the final result.
 */
#include "exchange/values.hpp"

#include <cassert>
#include <cmath>

namespace tt::exchange {

// The pointer leads into `value` and is good only while that object lives unchanged.
const json::Ordered* member(const json::Ordered& value, const char* key) {
  if (!value.is_object()) return nullptr;
  auto it = value.find(key);
  return it == value.end() ? nullptr : &*it;
}

const std::string* as_string(const json::Ordered* value) {
  return value == nullptr ? nullptr : value->get_ptr<const json::Ordered::string_t*>();
}

std::optional<double> as_number(const json::Ordered* value) {
  if (value == nullptr) return std::nullopt;
  if (const auto* f = value->get_ptr<const json::Ordered::number_float_t*>()) return *f;
  // Unsigned first: the signed accessor also answers for unsigned values.
  if (const auto* u = value->get_ptr<const json::Ordered::number_unsigned_t*>()) return static_cast<double>(*u);
  if (const auto* i = value->get_ptr<const json::Ordered::number_integer_t*>()) return static_cast<double>(*i);
  return std::nullopt;
}

std::optional<double> as_integral(const json::Ordered* value) {
  std::optional<double> n = as_number(value);
  // The finite test is needed because trunc(infinity) equals infinity and would pass as whole.
  if (!n || !std::isfinite(*n) || std::trunc(*n) != *n) return std::nullopt;
  return n;
}

std::optional<std::vector<std::string>> as_string_list(const json::Ordered* value) {
  if (value == nullptr || !value->is_array()) return std::nullopt;
  std::vector<std::string> out;
  out.reserve(value->size());
  for (const json::Ordered& element : *value) {
    const std::string* s = as_string(&element);
    // One element of another type rejects the whole list, whereas an empty array gives an empty
    // list.
    if (s == nullptr) return std::nullopt;
    out.push_back(*s);
  }
  return out;
}

int64_t to_int64(double integral) {
  assert(std::trunc(integral) == integral);
  // 2^63 is exactly representable; everything from there up is clamped.
  constexpr double limit = 9223372036854775808.0;
  // Converting a double outside the int64_t range is undefined behaviour, so both ends are caught
  // before the cast.
  if (integral >= limit) return INT64_MAX;
  if (integral <= -limit) return INT64_MIN;
  return static_cast<int64_t>(integral);
}

}  // namespace tt::exchange
