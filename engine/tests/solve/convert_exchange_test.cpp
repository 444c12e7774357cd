/*
 * Converts exchange files with rows of single lessons into timetable problems and compares the
 * result. Lessons of one slot that share a link id become one unit, equal units over the week
 * become one event, and neighbouring periods of a day join into one session. Some tests use the
 * text form, problem_from_exchange_json, to pin the exact output or the error reply. The others go
 * through problem_of and look at the events or resources of the returned problem.
 */
#include "solve/convert_exchange.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../exchange/fixture.hpp"
#include "exchange/read.hpp"

namespace tt::solve {
namespace {

using exchange::testing::LessonRow;
using exchange::testing::with_lessons;

// Writes the file out and reads it back, so the converter gets what the real reader produces. The
// check does not end the test, and the conditional keeps front() away from an empty error list.
json::Ordered problem_of(const json::Ordered& file) {
  exchange::Reading reading = exchange::parse_exchange_file(json::dump(file));
  EXPECT_TRUE(reading.ok()) << (reading.ok() ? "" : reading.errors.front());
  return problem_from_exchange(reading.file);
}

// The text is compared as a whole, so member order counts too. L1 and L2 are neighbours on Monday
// and form a session of 2, while L3 after a gap gives 1. L4 and L5 share a link id and a slot, and
// become one event with both teachers and both classes.
TEST(ProblemFromExchange, WholeProblemInWrittenOrder) {
  json::Ordered file = with_lessons({
      {"L1", "mon", 2, "S1", {"T1"}, {"C1"}, {"R1"}},
      {"L2", "mon", 3, "S1", {"T1"}, {"C1"}, {"R1"}},
      {"L3", "mon", 5, "S1", {"T1"}, {"C1"}, {"R1"}},
      {"L4", "tue", 1, "S2", {"T1"}, {"C1"}, {"R2"}, "k"},
      {"L5", "tue", 1, "S2", {"T2"}, {"C2"}, {"R2"}, "k"},
      {"L6", "tue", 6, nullptr, {"T2"}, {"C3"}, {}},
  });
  // Reaches the output as unavailable time of teacher T2 alone.
  file["blocks"].push_back({{"teacherId", "T2"}, {"day", "mon"}, {"period", 1}});
  EXPECT_EQ(problem_from_exchange_json(json::dump(file)),
            R"({"format":"timetable-problem","version":1,"name":"テスト高校",)"
            R"("days":[{"id":"mon","periods":6},{"id":"tue","periods":6}],)"
            R"("resources":[{"id":"t:T1","kind":"teacher","group":"数学","unavailable":[]},)"
            R"({"id":"t:T2","kind":"teacher","group":"理科","unavailable":[{"day":"mon","period":1}]},)"
            R"({"id":"c:C1","kind":"class"},{"id":"c:C2","kind":"class"},{"id":"c:C3","kind":"class"},)"
            R"({"id":"r:R1","kind":"room"},{"id":"r:R2","kind":"room"}],)"
            R"("events":[{"id":"ev1","label":"1-1 数学","subject":"数学","resources":["t:T1","c:C1","r:R1"],)"
            R"("sessions":[2,1],"allowSameDay":false},)"
            R"({"id":"ev2","label":"1-1・1-2 物理","subject":"物理","resources":["t:T1","t:T2","c:C1","c:C2","r:R2"],)"
            R"("sessions":[1],"allowSameDay":false},)"
            R"({"id":"ev3","label":"聴講 ","resources":["t:T2","c:C3"],"sessions":[1],"allowSameDay":false}],)"
            R"("options":{},"notes":[],)"
            R"("placements":[{"eventId":"ev1","session":0,"day":"mon","period":2,"fixed":false},)"
            R"({"eventId":"ev1","session":1,"day":"mon","period":5,"fixed":false},)"
            R"({"eventId":"ev2","session":0,"day":"tue","period":1,"fixed":false},)"
            R"({"eventId":"ev3","session":0,"day":"tue","period":6,"fixed":false}]})");
}

// Event id, label, sessions and the slots of its placements.
std::vector<std::string> events_of(const json::Ordered& problem) {
  // Shortens each event to one line, such as "ev1 1-1 数学 [2,2,1] at mon-5 tue-1 tue-4", so that a
  // case can state its result in few words.
  std::vector<std::string> out;
  for (const json::Ordered& event : problem["events"]) {
    std::ostringstream line;
    line << event["id"].get<std::string>() << ' ' << event["label"].get<std::string>() << ' ' << event["sessions"]
         << " at";
    // Placements are a separate list, so every event searches it for its own id. The slots keep
    // the order in which the sessions were placed.
    for (const json::Ordered& p : problem["placements"]) {
      if (p["eventId"] == event["id"]) line << ' ' << p["day"].get<std::string>() << '-' << p["period"];
    }
    out.push_back(line.str());
  }
  return out;
}

// The second case sorts the lessons by slot first: Monday 5–6, Tuesday 1–2 and Tuesday 4 give
// [2,2,1], and Monday 6 does not join Tuesday 1. In the third, Tuesday 3 holds one linked and two
// plain copies of a lesson, which make one session. In the last, a missing class, subject, teacher
// or room sorts before a present one, and the ids follow that order, not the time of the lesson.
TEST(ProblemFromExchange, UnitsEventsAndSessions) {
  struct Case {
    const char* name;
    std::vector<LessonRow> lessons;
    std::vector<std::string> events;
  } cases[] = {
      {"three linked classes; subjects of a unit joined in byte order",
       {{"L1", "mon", 1, "S2", {"T1"}, {"C2"}, {}, "k"},
        {"L2", "mon", 1, "S1", {"T2"}, {"C1"}, {}, "k"},
        {"L3", "mon", 1, "S1", {"T2"}, {"C3"}, {}, "k"}},
       {"ev1 1-1ほか2 数学/物理 [1] at mon-1"}},
      {"runs end at the end of a day",
       {{"L1", "tue", 1, "S1", {"T1"}, {"C1"}, {}}, {"L2", "mon", 6, "S1", {"T1"}, {"C1"}, {}},
        {"L3", "mon", 5, "S1", {"T1"}, {"C1"}, {}}, {"L4", "tue", 2, "S1", {"T1"}, {"C1"}, {}},
        {"L5", "tue", 4, "S1", {"T1"}, {"C1"}, {}}},
       {"ev1 1-1 数学 [2,2,1] at mon-5 tue-1 tue-4"}},
      {"one link id in two slots gives two units; equal lessons in one slot one session",
       {{"L1", "mon", 1, "S1", {"T1"}, {"C2"}, {}, "k"},
        {"L2", "mon", 1, "S1", {"T1"}, {"C1"}, {}, "k"},
        {"L3", "tue", 3, "S1", {"T1"}, {"C1"}, {}, "k"},
        {"L4", "tue", 3, "S1", {"T1"}, {"C1"}, {}},
        {"L5", "tue", 3, "S1", {"T1"}, {"C1"}, {}}},
       {"ev1 1-1 数学 [1] at tue-3", "ev2 1-1・1-2 数学 [1] at mon-1"}},
      {"events ordered by classes, subject, teachers, rooms",
       {{"L1", "mon", 1, "S1", {"T2"}, {"C1"}, {}},
        {"L2", "mon", 2, "S1", {"T1"}, {"C1"}, {"R1"}},
        {"L3", "mon", 3, "S1", {"T1"}, {"C1"}, {}},
        {"L4", "mon", 4, "S2", {}, {"C1"}, {}},
        {"L5", "mon", 5, nullptr, {}, {"C1"}, {}},
        {"L6", "mon", 6, "S1", {}, {}, {"R2"}}},
       {"ev1  数学 [1] at mon-6", "ev2 1-1  [1] at mon-5", "ev3 1-1 数学 [1] at mon-3",
        "ev4 1-1 数学 [1] at mon-2", "ev5 1-1 数学 [1] at mon-1", "ev6 1-1 物理 [1] at mon-4"}},
  };
  for (const Case& c : cases) EXPECT_EQ(events_of(problem_of(with_lessons(c.lessons))), c.events) << c.name;
}

// A teacher has no group in the file, so it comes from the subjects taught: the group with the
// most lessons wins.
TEST(ProblemFromExchange, TeacherGroupIsTheMostTaughtOne) {
  json::Ordered file = with_lessons({
      {"L1", "mon", 1, "S2", {"T1", "T2"}, {"C1"}, {}},  // 物理: 理科
      {"L2", "mon", 2, "S2", {"T1", "T1"}, {"C1"}, {}},
      {"L3", "mon", 3, "S1", {"T1", "T2"}, {"C1"}, {}},  // 数学: 数学
      {"L4", "mon", 4, "S3", {"T3"}, {"C1"}, {}},        // empty group
  });
  // T3 and S3 are added here as the third teacher and a subject whose group is empty. T3 is
  // therefore resources[2], and the member is left out rather than written as "".
  file["teachers"].push_back({{"id", "T3"}, {"name", "田中"}});
  file["subjects"].push_back({{"id", "S3"}, {"name", "総合"}, {"group", ""}});
  json::Ordered resources = problem_of(file)["resources"];
  EXPECT_EQ(resources[0]["group"], "理科");  // two lessons against one
  EXPECT_EQ(resources[1]["group"], "数学");  // one each: the first name in byte order
  EXPECT_FALSE(resources[2].contains("group"));
}

// A file that cannot be read comes back as a JSON reply with a list under "errors", in the
// reader's own words, and no part of a problem is returned.
TEST(ProblemFromExchange, InvalidFileGivesTheReadingMessages) {
  json::Ordered file = with_lessons({{"L1", "mon", 9, "S1", {"T1"}, {"C1"}, {}}});
  EXPECT_EQ(problem_from_exchange_json(json::dump(file)),
            R"({"errors":["授業 L1 の時限 9 が範囲外です。曜日 mon は 1〜6 限にしてください。"],"ok":false})");
}

}  // namespace
}  // namespace tt::solve
