/*
 * Feeds whole problems as JSON to the check that runs before solving and compares what it reports.
 * The issue kinds go through the operation as text, one test calls the check on a compiled
 * instance, and the reading faults pass through the C interface, where input is written to an
 * allocated buffer and the answer is fetched afterwards. An answer that lists issues still has
 * "ok" true, even for fatal ones; false means that the problem could not be read or compiled.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixtures.hpp"
#include "json/json.hpp"
#include "timetable_core.h"

namespace tt::solve {
namespace {

// Each issue kind with its exact members and message, through the operation.
TEST(Precheck, IssueKindsAndMessages) {
  // Both texts are complete: the input is the bare problem, and the answer is compared character
  // by character. The alphabetical order of members and the order of issues are therefore fixed by
  // these cases, and a change to either breaks them.
  struct Case {
    const char* name;
    const char* problem;
    const char* answer;
  };
  // In the shared class and teacher case, b is listed first, yet a is named as the holder, and z
  // is reported against a, not b. b's issues follow its own resource order, t before c. In the
  // first pull-out case, c1 allows m and x, but x belongs to c2, so one lesson counts against a
  // need of 2; c2 allows only m, which is not its own, so it has 0. With a session of p fixed,
  // having nothing to miss becomes fatal, and x, fixed over periods 1 and 2, blocks p in period 2.
  const Case cases[] = {
      {"a resource asked for more than it has",
       R"({"days":[{"id":"mon","periods":3}],
           "resources":[{"id":"t","kind":"teacher","unavailable":[{"day":"mon","period":1}]}],
           "events":[{"id":"a","resources":["t"],"sessions":[1,1,1]}]})",
       R"({"issues":[{"fatal":false,"have":2,"kind":"resourceOverload",)"
       R"("message":"t は使えるコマが 2 なのに、3 コマ要ります","need":3,"resourceId":"t"}],"ok":true})"},
      {"a fixed double session at the last period",
       R"({"days":[{"id":"mon","periods":6}],"resources":[],"events":[{"id":"a","resources":[],"sessions":[2]}],
           "placements":[{"eventId":"a","session":0,"day":"mon","period":6,"fixed":true}]})",
       R"({"issues":[{"day":"mon","eventId":"a","fatal":true,"kind":"fixedOutOfRange",)"
       R"("message":"固定の配置が時限の枠に収まりません: a（mon 6限から2コマ）","period":6,"session":0}],"ok":true})"},
      {"an unusable fixed period does not count as taken for that resource",
       R"({"days":[{"id":"mon","periods":4}],
           "resources":[{"id":"t","kind":"teacher","unavailable":[{"day":"mon","period":2}]},{"id":"c","kind":"class"}],
           "events":[{"id":"a","resources":["t","c"],"sessions":[2]},{"id":"b","resources":["t","c"],"sessions":[1]}],
           "placements":[{"eventId":"a","session":0,"day":"mon","period":1,"fixed":true},
                         {"eventId":"b","session":0,"day":"mon","period":1,"fixed":true}]})",
       R"({"issues":[{"day":"mon","eventId":"a","fatal":true,"kind":"fixedUnavailable",)"
       R"("message":"固定の配置が、t の使えないコマにあります: a（mon 2限）","period":2,"resourceId":"t","session":0},)"
       R"({"day":"mon","eventId":"b","fatal":true,"kind":"fixedConflict",)"
       R"("message":"固定の配置どうしが c で重なっています: a と b（mon 1限）","period":1,"resourceId":"c","session":0}],)"
       R"("ok":true})"},
      {"two fixed lessons sharing a class and a teacher, the earlier named first",
       R"({"days":[{"id":"mon","periods":4}],"resources":[{"id":"c","kind":"class"},{"id":"t","kind":"teacher"}],
           "events":[{"id":"a","resources":["c","t"],"sessions":[2]},{"id":"b","resources":["t","c"],"sessions":[1]},
                     {"id":"z","resources":["c"],"sessions":[1]}],
           "placements":[{"eventId":"b","session":0,"day":"mon","period":2,"fixed":true},
                         {"eventId":"a","session":0,"day":"mon","period":1,"fixed":true},
                         {"eventId":"z","session":0,"day":"mon","period":2,"fixed":true}]})",
       R"({"issues":[{"day":"mon","eventId":"b","fatal":true,"kind":"fixedConflict",)"
       R"("message":"固定の配置どうしが t で重なっています: a と b（mon 2限）","period":2,"resourceId":"t","session":0},)"
       R"({"day":"mon","eventId":"b","fatal":true,"kind":"fixedConflict",)"
       R"("message":"固定の配置どうしが c で重なっています: a と b（mon 2限）","period":2,"resourceId":"c","session":0},)"
       R"({"day":"mon","eventId":"z","fatal":true,"kind":"fixedConflict",)"
       R"("message":"固定の配置どうしが c で重なっています: a と z（mon 2限）","period":2,"resourceId":"c","session":0}],)"
       R"("ok":true})"},
      {"a pull-out without fixed sessions: too few lessons to miss is a warning",
       R"({"days":[{"id":"mon","periods":3}],
           "resources":[{"id":"c1","kind":"class"},{"id":"c2","kind":"class"},{"id":"t","kind":"teacher"}],
           "events":[{"id":"p","resources":["t"],"sessions":[1,1]},{"id":"m","resources":["c1"],"sessions":[1]},
                     {"id":"x","resources":["c2"],"sessions":[1]}],
           "options":{"pullouts":[{"event":"p","sources":[{"resource":"c1","allowed":["m","x"]},
                                                          {"resource":"c2","allowed":["m"]}]}]}})",
       R"({"issues":[{"eventId":"p","fatal":false,"have":1,"kind":"pulloutShort",)"
       R"("message":"取り出し p は 2 コマ要りますが、対象 c1 の抜けてよい授業は 1 コマしかありません","need":2,)"
       R"("resourceId":"c1"},{"eventId":"p","fatal":false,"have":0,"kind":"pulloutNoAllowed",)"
       R"("message":"取り出し p の対象 c2 に、抜けてよい授業が1つもありません","need":2,"resourceId":"c2"}],"ok":true})"},
      {"a fixed pull-out: no lesson to miss is fatal, so is a fixed lesson that may not be missed",
       R"({"days":[{"id":"mon","periods":3}],
           "resources":[{"id":"c1","kind":"class"},{"id":"c2","kind":"class"},{"id":"t","kind":"teacher"}],
           "events":[{"id":"p","resources":["t"],"sessions":[1,1]},{"id":"m","resources":["c1"],"sessions":[2]},
                     {"id":"x","resources":["c2"],"sessions":[2]}],
           "placements":[{"eventId":"p","session":1,"day":"mon","period":2,"fixed":true},
                         {"eventId":"x","session":0,"day":"mon","period":1,"fixed":true},
                         {"eventId":"m","session":0,"day":"mon","period":2,"fixed":true}],
           "options":{"pullouts":[{"event":"p","sources":[{"resource":"c1","allowed":["m"]},
                                                          {"resource":"c2","allowed":[]}]}]}})",
       R"({"issues":[{"eventId":"p","fatal":true,"have":0,"kind":"pulloutNoAllowed",)"
       R"("message":"取り出し p の対象 c2 に、抜けてよい授業が1つもありません","need":2,"resourceId":"c2"},)"
       R"({"day":"mon","eventId":"p","fatal":true,"kind":"pulloutFixedConflict",)"
       R"("message":"固定の取り出し p のコマ（mon 2限）に、対象 c2 の、抜けてよい授業でない授業が固定されています: x",)"
       R"("period":2,"resourceId":"c2","session":1}],"ok":true})"},
      {"sessions without a place, before and after the fixed ones",
       R"({"days":[{"id":"mon","periods":2},{"id":"tue","periods":2}],
           "resources":[{"id":"t1","kind":"teacher","unavailable":[{"day":"tue","period":1},{"day":"tue","period":2}]},
                        {"id":"t2","kind":"teacher","unavailable":[{"day":"mon","period":1},{"day":"mon","period":2}]},
                        {"id":"c","kind":"class"}],
           "events":[{"id":"x","resources":["t1","t2"],"sessions":[1]},{"id":"long","resources":[],"sessions":[3]},
                     {"id":"f","resources":["c"],"sessions":[2,2]},{"id":"y","resources":["c"],"sessions":[2]}],
           "placements":[{"eventId":"f","session":0,"day":"mon","period":1,"fixed":true},
                         {"eventId":"f","session":1,"day":"tue","period":1,"fixed":true}]})",
       R"({"issues":[{"fatal":false,"have":4,"kind":"resourceOverload","message":"c は使えるコマが 4 なのに、6 コマ要ります",)"
       R"("need":6,"resourceId":"c"},{"eventId":"x","fatal":false,"kind":"noPlace",)"
       R"("message":"x の1コマ続きの回は、資源の使えないコマだけで、置ける場所がありません","session":0},)"
       R"({"eventId":"long","fatal":false,"kind":"noPlace",)"
       R"("message":"long の3コマ続きの回は、資源の使えないコマだけで、置ける場所がありません","session":0},)"
       R"({"eventId":"y","fatal":false,"kind":"noPlaceAfterFixed",)"
       R"("message":"y の2コマ続きの回は、固定の配置を置くと、置ける場所がなくなります","session":0}],"ok":true})"},
  };
  // In the last case, x finds no period because t1 is free only on Monday and t2 only on Tuesday,
  // and long needs three periods on two-period days. y would fit at first, but the two fixed
  // doubles of f fill all four periods of c, hence the separate kind. The class needs 2 + 2 + 2 =
  // 6 and has 4.
  for (const Case& c : cases) EXPECT_EQ(precheck_operation(c.problem), c.answer) << c.name;
}

TEST(Precheck, SessionLongerThanTheWeekHasNoPlace) {
  // The first session fills the day of 128 periods exactly and must not be reported; 129 is the
  // first length too long. 4000000000 fits in 32 bits only when unsigned, so a signed length or a
  // sum that wraps could make it look short.
  const Instance in = testing::instance_from(R"({"days":[{"id":"mon","periods":128}],"resources":[],
    "events":[{"id":"e","resources":[],"sessions":[128,129,4000000000]}]})");
  const std::vector<Issue> issues = precheck(in);
  ASSERT_EQ(issues.size(), 2u);
  // Issues carry the session's index within its event, so 1 is the session of 129 periods.
  EXPECT_EQ(issues[0].session, std::optional<uint64_t>(1));
  EXPECT_EQ(issues[1].message, "e の4000000000コマ続きの回は、資源の使えないコマだけで、置ける場所がありません");
}

// The answer is copied out by pointer and length, so it needs no terminating zero and the caller
// holds its own string.
std::string call_engine(const std::string& input) {
  uint8_t* buf = tt_alloc(static_cast<uint32_t>(input.size()));
  // Empty input is one of the cases below; skipping the copy avoids handing memcpy a pointer that
  // may be null for a size of 0.
  if (!input.empty()) std::memcpy(buf, input.data(), input.size());
  tt_solve_precheck(buf, static_cast<uint32_t>(input.size()));
  return std::string(reinterpret_cast<const char*>(tt_result_ptr()), tt_result_len());
}

TEST(PrecheckOperation, ReadingFaultsAndCompileMessages) {
  // A problem with no days, resources or events is valid, and its issue list is empty.
  EXPECT_EQ(call_engine(R"({"days":[],"resources":[],"events":[]})"), R"({"issues":[],"ok":true})");

  // Six days of 22 periods make 132, over the limit of 128 for the whole week. This is a compile
  // failure, so the answer has an "errors" list and not the single "error" of a reading fault.
  std::string six_days = R"({"days":[)";
  for (const char* day : {"mon", "tue", "wed", "thu", "fri", "sat"}) {
    // Building a std::string from day compares the characters rather than two pointers, and leaves
    // out the comma before the first day.
    six_days += std::string(day == std::string("mon") ? "" : ",") + R"({"id":")" + day + R"(","periods":22})";
  }
  six_days += R"(],"resources":[],"events":[]})";
  EXPECT_EQ(call_engine(six_days), R"({"errors":["コマの数が多すぎます: 132（上限 128）"],"ok":false})");

  struct Case {
    const char* input;
    const char* error;  // the start of the envelope's message
  };
  const Case faults[] = {
      {"時間割", "問題を読めません: parse error at line 1, column 1"},
      {"", "問題を読めません: parse error at line 1, column 1"},
      {"{\"days\":[],\n\"resources\":[],\"events\":[]} []", "問題を読めません: parse error at line 2, column "},
      {R"({"days":[],"days":[],"resources":[],"events":[]})", "問題を読めません: duplicate field `days` at line 1, column "},
      {R"({"resources":[],"events":[]})", "問題を読めません: missing field `days`"},
      {R"({"days":[{"id":"mon","periods":-6}],"resources":[],"events":[]})",
       "問題を読めません: days[0].periods: expected an unsigned 32-bit integer, found -6"},
  };
  for (const Case& c : faults) {
    const json::Parsed answer = json::parse(call_engine(c.input));
    // Stops before the members are read, since a text that failed to parse has none to compare.
    ASSERT_TRUE(answer.ok()) << c.input;
    EXPECT_EQ(answer.value["ok"], false);
    EXPECT_EQ(answer.value["error"].get<std::string>().rfind(c.error, 0), 0u) << answer.value["error"];
  }
}

}  // namespace
}  // namespace tt::solve
