#pragma once
// Strict decoding of standard Base64 (RFC 4648 alphabet, '=' padding required).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Base64Decoded {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty when the text was valid
};

Base64Decoded decode_base64(std::string_view text);
