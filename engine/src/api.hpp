// The engine's calling protocol: the result slot and the wrapper every working
// operation goes through. Operations are plain functions from the decoded input
// text to the result text; they never fail any other way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tt {

using Operation = std::string (*)(std::string_view input);

// Decodes the caller's buffer (malformed UTF-8 becomes U+FFFD), releases it,
// runs `op` and stores its text in the result slot.
void run_operation(uint8_t* ptr, uint32_t len, Operation op);

// The same for operations that need an extra argument.
template <typename F>
void run_operation_with(uint8_t* ptr, uint32_t len, F&& op);

// The error envelope {"error": message, "ok": false}.
std::string error_envelope(std::string_view message);

namespace detail {
std::string take_input(uint8_t* ptr, uint32_t len);
void set_result(std::string text);
}  // namespace detail

template <typename F>
void run_operation_with(uint8_t* ptr, uint32_t len, F&& op) {
  std::string input = detail::take_input(ptr, len);
  detail::set_result(op(std::string_view(input)));
}

}  // namespace tt
