// Pieces of the solver's Japanese messages that several files share.
#pragma once

#include <string>
#include <string_view>

#include "json/number.hpp"

namespace tt::solve {

using json::number_text;

// "mon 3限": a day id, one space, the period and 限.
inline std::string slot_text(std::string_view day, uint32_t period) {
  return std::string(day) + " " + number_text(period) + "限";
}

}  // namespace tt::solve
