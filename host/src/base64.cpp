/*
 * Decodes strictly in one pass: each character is looked up in a table built at compile time, its
 * 6 bits are collected, and a byte goes out whenever 8 are there. The first problem ends the
 * decoding with a message and no bytes.
 */
#include "base64.hpp"

#include <array>

namespace {

constexpr int kInvalid = -1;

constexpr std::array<int, 256> make_table() {
  std::array<int, 256> table{};
  table.fill(kInvalid);
  constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < alphabet.size(); ++i) table[static_cast<unsigned char>(alphabet[i])] = int(i);
  return table;
}
constexpr auto kTable = make_table();

Base64Decoded failure(std::string text) { return {{}, std::move(text)}; }

std::string position(std::size_t index) { return std::to_string(index + 1) + " 文字目"; }

}  // namespace

Base64Decoded decode_base64(std::string_view text) {
  if (text.size() % 4 != 0)
    return failure("長さが 4 の倍数ではありません（" + std::to_string(text.size()) + " 文字）");
  // At most two '=' count as padding; in "T===" the one at index 1 stays in the data and is
  // refused as character 2.
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  const std::size_t data_end = text.size() - padding;

  Base64Decoded out;
  out.bytes.reserve(text.size() / 4 * 3);
  // Holds only bits not yet written out. "TQ==" gives 19 and 16: 19 * 64 + 16 = 1232, which
  // shifted right by 4 is 77, and the 4 bits left are 0. "TR==" leaves 1 and fails.
  std::uint32_t bits = 0;
  int bit_count = 0;
  for (std::size_t i = 0; i < data_end; ++i) {
    const int value = kTable[static_cast<unsigned char>(text[i])];
    if (value == kInvalid)
      return failure(position(i) + (text[i] == '=' ? "の「=」の位置が正しくありません"
                                                   : "に Base64 で使えない文字があります"));
    bits = (bits << 6) | std::uint32_t(value);
    bit_count += 6;
    if (bit_count >= 8) {
      bit_count -= 8;
      out.bytes.push_back(std::uint8_t(bits >> bit_count));
      bits &= (1u << bit_count) - 1;
    }
  }
  // Padded text ends with 2 or 4 spare bits; a canonical encoder leaves them zero.
  if (bits != 0) return failure(position(data_end - 1) + "の余りのビットが 0 ではありません");
  return out;
}
