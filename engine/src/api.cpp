/*
 * Input text comes in through a buffer from tt_alloc and the result goes out through the single
 * slot g_result, which the next operation overwrites, so a caller must read or copy it first.
 */
#include "api.hpp"

#include <cstdlib>
#include <cstring>

#include "json/json.hpp"
#include "timetable_core.h"

namespace tt {
namespace {
// The one piece of state the engine keeps between calls.
std::string g_result;
}  // namespace

namespace detail {
std::string take_input(uint8_t* ptr, uint32_t len) {
  std::string text = json::decode_utf8(std::string_view(reinterpret_cast<const char*>(ptr), len));
  std::free(ptr);
  return text;
}

void set_result(std::string text) { g_result = std::move(text); }
}  // namespace detail

void run_operation(uint8_t* ptr, uint32_t len, Operation op) {
  run_operation_with(ptr, len, op);
}

std::string error_envelope(std::string_view message) {
  json::Ordered out = json::Ordered::object();
  out["error"] = std::string(message);
  out["ok"] = false;
  return json::dump(out);
}

}  // namespace tt

extern "C" {

int32_t tt_api_version(void) { return TT_API_VERSION; }

// malloc(0) may return null; asking for one byte gives an empty input a real pointer too, unless
// memory runs out.
uint8_t* tt_alloc(uint32_t n) { return static_cast<uint8_t*>(std::malloc(n == 0 ? 1 : n)); }

const uint8_t* tt_result_ptr(void) { return reinterpret_cast<const uint8_t*>(tt::g_result.data()); }

uint32_t tt_result_len(void) { return static_cast<uint32_t>(tt::g_result.size()); }
}
