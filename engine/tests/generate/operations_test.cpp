/*
 * Drives generation and verification through their C entry points and compares the returned bytes
 * with JSON text. An input is copied into memory from tt_alloc and handed over as pointer and
 * length; the answer is then fetched through tt_result_ptr and tt_result_len, so it has to be read
 * after the call it belongs to. Failures are expected as an object with error and ok:false, and
 * the start of the message tells which operation failed. The final test calls write_result
 * directly, without the entry points.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generate/result_writer.hpp"
#include "timetable_core.h"

namespace tt::generate {
namespace {

// Copies by pointer and length, so the text needs no terminator and the returned string stays as
// it is when a later call produces another result.
std::string result() { return std::string(reinterpret_cast<const char*>(tt_result_ptr()), tt_result_len()); }

uint8_t* buffer(const std::string& input) {
  uint8_t* buf = tt_alloc(static_cast<uint32_t>(input.size()));
  std::memcpy(buf, input.data(), input.size());
  return buf;
}

std::string run_generate(const std::string& input, uint32_t attempts) {
  tt_generate(buffer(input), static_cast<uint32_t>(input.size()), attempts);
  return result();
}

std::string run_verify(const std::string& input) {
  tt_verify(buffer(input), static_cast<uint32_t>(input.size()));
  return result();
}

// One lesson and one period leave mon 1 as the sole possible cell, so the whole output can be
// compared as fixed text.
constexpr const char* one_slot_store =
    R"({"settings":{"periodsPerDay":{"mon":1},"generationOptions":{}},"teachers":[],"rooms":[{"id":"r"}],)"
    R"("assignments":[{"id":"a","subjectId":"s","roomId":"r","classIds":["c"],"teacherIds":[],"fixedSlots":[],"weeklyPeriods":1}]})";

// Passing 0 attempts still reports attemptsRun 1. Comparing the complete string pins the member
// order too.
TEST(Operations, GenerateWritesTheResultMembersInOrder) {
  EXPECT_EQ(run_generate(one_slot_store, 0),
            R"({"timetable":[{"assignmentId":"a","slot":{"day":"mon","period":1}}],"warnings":[],)"
            R"("requiredPeriods":1,"placedPeriods":1,"unplacedPeriods":0,"attemptsRun":1,"violations":[]})");
}

TEST(Operations, VerifyWritesABareList) {
  EXPECT_EQ(run_verify(std::string(R"({"store":)") + one_slot_store + R"(,"timetable":[]})"), "[]");
  // The timetable comes before the store here, so the members may arrive in either order.
  EXPECT_EQ(run_verify(std::string(R"({"timetable":[{"assignmentId":"z","slot":{"day":"sun","period":1}}],"store":)") +
                       one_slot_store + "}"),
            R"([{"kind":"unknown-assignment","message":"存在しない授業ID: z（日1限）"}])");
}

TEST(Operations, FaultsGiveTheErrorEnvelopeWithTheOperationsPrefix) {
  const std::string store = one_slot_store;
  struct Case {
    bool generate;
    std::string input;
    const char* error_start;
  } cases[] = {
      {true, "", "{\"error\":\"保存データを読めません: "},
      {true, store + " x", "{\"error\":\"保存データを読めません: "},
      {true, "[]", "{\"error\":\"保存データを読めません: 型が正しくありません: $（オブジェクトが必要です）\",\"ok\":false}"},
      {false, "", "{\"error\":\"入力を読めません: "},
      {false, "{\"store\":" + store + "}", "{\"error\":\"入力を読めません: 必須の項目がありません: $.timetable\",\"ok\":false}"},
      {false, "{\"timetable\":[]}", "{\"error\":\"入力を読めません: 必須の項目がありません: $.store\",\"ok\":false}"},
      {false, "{\"store\":{},\"timetable\":[]}", "{\"error\":\"入力を読めません: 必須の項目がありません: $.store.settings\""},
      {false, "{\"store\":" + store + ",\"timetable\":[{\"assignmentId\":\"a\",\"slot\":{\"day\":\"mon\",\"period\":0.5}}]}",
       "{\"error\":\"入力を読めません: 時限が整数ではありません: 0.5\",\"ok\":false}"},
      {false, "{\"store\":" + store + ",\"timetable\":[7]}",
       "{\"error\":\"入力を読めません: 型が正しくありません: $.timetable[0]（オブジェクトが必要です）\",\"ok\":false}"},
      {false, "{\"store\":" + store + ",\"timetable\":[{\"assignmentId\":\"a\"}]}",
       "{\"error\":\"入力を読めません: 必須の項目がありません: $.timetable[0].slot\",\"ok\":false}"},
  };
  for (const Case& c : cases) {
    const std::string out = c.generate ? run_generate(c.input, 24) : run_verify(c.input);
    // rfind with position 0 can match at the very start alone, so a result of 0 means a prefix
    // match; short rows leave the rest of the message open.
    EXPECT_EQ(out.rfind(c.error_start, 0), 0u) << c.input << "\n" << out;
    EXPECT_NE(out.find("\"ok\":false}"), std::string::npos) << out;
  }
}

// 4096 slots × (classes + 1 room + 1 lesson + one class-subject pair per class):
// 2047 classes make exactly 2^24 table cells, one more is refused.
TEST(Operations, GenerateRefusesAStoreWhoseTablesWouldBeTooLarge) {
  // The days add up to 4 × 1000 + 96 = 4096 slots, spread over five days because the store reader
  // refuses more than 1000 periods in one day.
  const auto store_with_classes = [](int classes) {
    std::string ids;
    for (int i = 0; i < classes; ++i) ids += (i == 0 ? "\"c" : ",\"c") + std::to_string(i) + "\"";
    return R"({"settings":{"periodsPerDay":{"mon":1000,"tue":1000,"wed":1000,"thu":1000,"fri":96},)"
           R"("generationOptions":{"balanceWeeklyLoad":false}},"teachers":[],"rooms":[{"id":"r"}],)"
           R"("assignments":[{"id":"a","classIds":[)" + ids + R"(],"subjectId":"s","teacherIds":[],"roomId":"r",)"
           R"("weeklyPeriods":1,"fixedSlots":[]}]})";
  };
  EXPECT_EQ(run_generate(store_with_classes(2047), 1).rfind(R"({"timetable":[{"assignmentId":"a")", 0), 0u);
  // 2048 + 1 + 1 + 2048 = 4098 rows, and 4096 × 4098 = 16785408 exceeds 16777216.
  EXPECT_EQ(run_generate(store_with_classes(2048), 1),
            R"({"error":"保存データを読めません: 表が大きすぎて組めません（コマ数 4096 × クラス・教員・教室・授業の数 4098 が 16777216 を超えます）","ok":false})");
}

TEST(ResultWriter, RefusesTextThatIsNotUtf8) {
  json::Ordered good = json::Ordered::object();
  good["warnings"] = json::Ordered::array({"時間割"});
  EXPECT_EQ(write_result(good), R"({"warnings":["時間割"]})");
  json::Ordered bad = good;
  bad["warnings"].push_back("a\xFF");
  EXPECT_EQ(write_result(bad), R"({"error":"結果を書き出せません: 文字列が UTF-8 として正しくありません","ok":false})");
  // Member names are checked as well as values: 0xC0 cannot occur in UTF-8.
  json::Ordered bad_key = json::Ordered::object();
  bad_key["\xC0"] = 1;
  EXPECT_EQ(write_result(bad_key).rfind(R"({"error":"結果を書き出せません: )", 0), 0u);
}

}  // namespace
}  // namespace tt::generate
