// The lists of an exchange file: their presence, the shape and unique ids of
// their entries, the day ids, and the days, periods, subjects, teachers,
// classes and rooms that lessons and blocks refer to.
#pragma once

#include "exchange/error_list.hpp"
#include "exchange/exchange_file.hpp"
#include "json/json.hpp"

namespace tt::exchange {

// Adds every fault of the lists of `root` (an object) to `errors`, in the
// order the user reads them, and the well-shaped entries to `file`.
void read_lists(const json::Ordered& root, ErrorList& errors, ExchangeFile& file);

}  // namespace tt::exchange
