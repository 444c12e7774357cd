// Numbers printed the way ECMAScript prints them (Number::toString):
// 3 not 3.0, 2.5, 1e+21, 1e-7, NaN, Infinity. Every number in the engine's
// messages goes through here, so they read as the interface's own.
#pragma once

#include <concepts>
#include <string>

namespace tt::json {

std::string number_text(double value);

// Integers are printed as the double they become in JavaScript.
template <std::integral T>
std::string number_text(T value) {
  return number_text(static_cast<double>(value));
}

}  // namespace tt::json
