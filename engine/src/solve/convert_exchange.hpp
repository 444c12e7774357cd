// An exchange file as a solver problem, so that a timetable made by any
// application can be scored, checked or improved. The file holds placed
// lessons, not lessons to place, so the conversion rebuilds them: lessons
// taught together in one slot form one unit, units with the same classes,
// subject, teachers and rooms form one event, and consecutive periods of an
// event on one day form one multi-period session. Every lesson becomes a
// movable placement.
#pragma once

#include <string>
#include <string_view>

#include "exchange/exchange_file.hpp"
#include "json/json.hpp"

namespace tt::solve {

json::Ordered problem_from_exchange(const exchange::ExchangeFile& file);

// The text form behind tt_problem_from_exchange: the problem without an
// envelope, or the reading failure envelope of an invalid file.
std::string problem_from_exchange_json(std::string_view text);

}  // namespace tt::solve
