// The shape of one entry of each list of an exchange file. A reader gives the
// record when the entry has the required shape and nothing otherwise; the
// messages are the caller's.
#pragma once

#include <optional>

#include "exchange/exchange_file.hpp"
#include "json/json.hpp"

namespace tt::exchange {

std::optional<Day> read_day(const json::Ordered& entry);
std::optional<NamedRecord> read_named(const json::Ordered& entry);  // teachers and rooms
std::optional<Class> read_class(const json::Ordered& entry);
std::optional<Subject> read_subject(const json::Ordered& entry);

// Lessons and blocks come with their period as written, because the range
// check and its message use that number, not the clamped integer.
template <typename Record>
struct Placed {
  Record record;
  double period;
};

std::optional<Placed<Lesson>> read_lesson(const json::Ordered& entry);
std::optional<Placed<Block>> read_block(const json::Ordered& entry);

}  // namespace tt::exchange
