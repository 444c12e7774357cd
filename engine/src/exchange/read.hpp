// Reading an exchange file (….timetable.json): the checks that decide whether
// a text is a readable file, with the messages the user sees, and the
// validated form the conflict finder and the problem conversion start from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange_file.hpp"

namespace tt::exchange {

// Longest accepted text, in UTF-16 code units (10 MB as the screens count it).
inline constexpr size_t max_text_units = 10485760;

struct Reading {
  ExchangeFile file;                // meaningful only when ok()
  std::vector<std::string> errors;  // at most 51 messages
  bool ok() const { return errors.empty(); }
};

Reading parse_exchange_file(std::string_view text);

// The text form behind tt_validate: {"ok":true,"warnings":[…]} or the
// failure envelope below.
std::string validate_json(std::string_view text);

// {"errors":[…],"ok":false}
std::string validation_failure_json(const std::vector<std::string>& errors);

}  // namespace tt::exchange
