/*
 * Takes the shortest round-trip digits from to_chars and places the decimal point itself, because
 * ECMAScript has its own limits for switching to an exponent.
 */
#include "number.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tt::json {

std::string number_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";  // also -0

  // Shortest round-trip digits in scientific form: d[.ddd]e±x.
  char buf[64];
  // The sign is left out here, so that only digits and a point come before the e; it is put back
  // below.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  size_t e_pos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e_pos))
    if (c != '.') digits += c;
  int exponent = std::atoi(std::string(sci.substr(e_pos + 1)).c_str());

  const int k = static_cast<int>(digits.size());
  const int n = exponent + 1;  // position of the decimal point
  std::string out = value < 0 ? "-" : "";
  // Examples: 1500 has digits 15 and n = 4, so two zeros follow; 2.5 has n = 1; 0.000001 has n =
  // -5, so five zeros follow the point; 1e-7 has n = -6 and takes the exponent form.
  if (k <= n && n <= 21) {
    out.append(digits).append(static_cast<size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    out.append(digits, 0, static_cast<size_t>(n)).append(".").append(digits, static_cast<size_t>(n));
  } else if (-6 < n && n <= 0) {
    out.append("0.").append(static_cast<size_t>(-n), '0').append(digits);
  } else {
    out.append(digits, 0, 1);
    if (k > 1) out.append(".").append(digits, 1);
    out.append(n - 1 >= 0 ? "e+" : "e-").append(std::to_string(std::abs(n - 1)));
  }
  return out;
}

}  // namespace tt::json
