/*
 * Drives the module's byte interface with an echo operation: a buffer from tt_alloc goes through
 * run_operation, and the answer is read back through tt_result_ptr and tt_result_len.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "api.hpp"
#include "timetable_core.h"

namespace tt {
namespace {

std::string echo(std::string_view input) { return std::string(input); }

std::string call(const std::string& bytes) {
  uint8_t* buf = tt_alloc(static_cast<uint32_t>(bytes.size()));
  std::memcpy(buf, bytes.data(), bytes.size());
  run_operation(buf, static_cast<uint32_t>(bytes.size()), echo);
  // Copied out at once, because the next operation replaces the result.
  return std::string(reinterpret_cast<const char*>(tt_result_ptr()), tt_result_len());
}

TEST(Api, VersionIsOne) { EXPECT_EQ(tt_api_version(), 1); }

TEST(Api, AllocGivesAtLeastOneByte) {
  uint8_t* buf = tt_alloc(0);
  ASSERT_NE(buf, nullptr);
  buf[0] = 1;  // writable
  run_operation(buf, 0, echo);
  EXPECT_EQ(tt_result_len(), 0u);
}

TEST(Api, OperationsSeeDecodedInputAndReplaceTheResult) {
  // 0xFF cannot occur in UTF-8, so it arrives as U+FFFD, encoded EF BF BD.
  EXPECT_EQ(call("a\xFF"), "a\xEF\xBF\xBD");
  EXPECT_EQ(call("second"), "second");
}

TEST(Api, ErrorEnvelopeHasErrorThenOk) {
  EXPECT_EQ(error_envelope("問題を読めません: x"), "{\"error\":\"問題を読めません: x\",\"ok\":false}");
}

}  // namespace
}  // namespace tt
