// Numbers printed the way ECMAScript prints them (Number::toString):
// 3 not 3.0, 2.5, 1e+21, 1e-7, NaN, Infinity.
#pragma once

#include <string>

namespace tt::json {

std::string ecma_number(double value);

}  // namespace tt::json
