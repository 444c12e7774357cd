// Walking valid UTF-8 text (texts from the JSON reader always are) code point
// by code point.
#pragma once

#include <cstdint>
#include <string_view>

namespace tt::generate {

// Decodes the character starting at byte `i` into `cp`; returns its length.
constexpr size_t decode_at(std::string_view s, size_t i, uint32_t& cp) {
  const auto lead = static_cast<unsigned char>(s[i]);
  const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  cp = len == 1 ? lead : lead & (0x7Fu >> len);
  for (size_t k = 1; k < len && i + k < s.size(); ++k) {
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
  }
  return len;
}

}  // namespace tt::generate
