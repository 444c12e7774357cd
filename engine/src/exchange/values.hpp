// JSON values as the exchange rules see them. Numbers are compared as
// ECMAScript numbers (doubles), so that the engine and the screens' built-in
// copy of the rules agree on every file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json/json.hpp"

namespace tt::exchange {

// The member `key` of an object; null when absent or when `value` is no object.
const json::Ordered* member(const json::Ordered& value, const char* key);

// The string held by `value`, or null (also for a null pointer).
const std::string* as_string(const json::Ordered* value);

// The number held by `value` as a double.
std::optional<double> as_number(const json::Ordered* value);

// A number that is finite and has no fractional part (3 and 3.0 both count).
std::optional<double> as_integral(const json::Ordered* value);

// A list whose elements are all strings.
std::optional<std::vector<std::string>> as_string_list(const json::Ordered* value);

// An integral double as a 64-bit integer, clamped at the ends of the range.
int64_t to_int64(double integral);

}  // namespace tt::exchange
