// Writing a generator or verification result as text, guarded: a value that
// cannot be written faithfully gives the error envelope instead.
#pragma once

#include <string>

#include "json/json.hpp"

namespace tt::generate {

// Compact JSON text of `value`, or the error envelope "結果を書き出せません: "
// with the reason when some string in it is not valid UTF-8 (the writer
// would otherwise have to alter it).
std::string write_result(const json::Ordered& value);

}  // namespace tt::generate
