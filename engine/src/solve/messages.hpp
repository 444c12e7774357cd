// Pieces of the solver's Japanese messages that several files share.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "json/number.hpp"

namespace tt::solve {

// Numbers in messages are printed as ECMAScript prints them.
template <std::integral T>
std::string number_text(T n) {
  return json::ecma_number(static_cast<double>(n));
}

// "mon 3限": a day id, one space, the period and 限.
inline std::string slot_text(std::string_view day, uint32_t period) {
  return std::string(day) + " " + number_text(period) + "限";
}

}  // namespace tt::solve
