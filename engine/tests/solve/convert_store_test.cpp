/*
 * Converts saved stores into timetable problems and compares events, resources, placements and
 * notes. Most tests call problem_from_store_with through convert. Its flag decides whether the
 * saved timetable fills sessions that fixed slots leave open. Two tests use the text form,
 * problem_from_store_json, which also has to tell a bare store from one wrapped with options and
 * to report failures as JSON. Input that can be repaired or skipped still gives a problem, often
 * with a note, while unreadable text or missing period settings give an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "solve/convert_store.hpp"

namespace tt::solve {
namespace {

// A parse failure is reported with the reader's message but does not stop the test, so the value
// is returned either way.
json::Ordered parse(const std::string& text) {
  json::Parsed parsed = json::parse(text);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return parsed.value;
}

// The problem of a store given as JSON text; fails the test on a conversion error.
json::Ordered convert(const std::string& store, bool keep = false) {
  // keep is handed on as the choice to use the saved timetable. Without it only fixed slots can
  // become placements.
  StoreConversion result = problem_from_store_with(parse(store), keep);
  EXPECT_TRUE(result.ok()) << result.error;
  return result.problem;
}

// A store with the given assignments (and further top-level members) on
// Monday and Tuesday, four periods each.
std::string store_with(const std::string& assignments, const std::string& more = "") {
  // Further members are added as raw JSON text, without a leading comma. With four periods on both
  // days, period 5 is the first one outside the frame.
  return R"({"settings": {"periodsPerDay": {"mon": 4, "tue": 4}}, "assignments": )" + assignments +
         (more.empty() ? "" : ", " + more) + "}";
}

// Compact text of an expected value written readably.
std::string compact(const std::string& text) { return json::dump(parse(text)); }

// The store of the acceptance test: session lengths, unknown teachers, a
// repeated assignment id, fixed slots out of range, repeated, beyond the
// weekly periods and off the session pattern, a linked group with uneven
// fixed slots and a linked group with uneven weekly periods.
const char* const acceptance_store = R"({
  "settings": {"schoolName": "第一高校", "periodsPerDay": {"sun": 2, "tue": 4, "mon": 4, "wed": 0}},
  "teachers": [{"id": "T1", "name": "青木", "subject": "国語", "unavailableSlots": [{"day": "tue", "period": 4}]},
               {"id": "T2", "name": "井上", "subject": ""}],
  "classes": [{"id": "C1", "label": "1-1"}, {"id": "C2", "label": "1-2"}],
  "rooms": [{"id": "R1", "name": "体育館", "type": "special"}],
  "subjects": [{"id": "S1", "name": "現代の国語"}, {"id": "S2", "name": "体育"}],
  "assignments": [
    {"id": "B", "weeklyPeriods": 1},
    {"weeklyPeriods": 2},
    5,
    {"id": "A", "classIds": ["C1"], "subjectId": "S1", "teacherIds": ["T1"], "roomId": "", "weeklyPeriods": 3,
     "sessionLengths": [2, 1],
     "fixedSlots": [{"day": "mon", "period": 1}, {"day": "mon", "period": 2}, {"day": "mon", "period": 9},
                    {"day": "mon", "period": 1}, {"day": "tue", "period": 1}, {"day": "tue", "period": 2}]},
    {"id": "B", "classIds": ["C1"], "subjectId": "S2", "teacherIds": ["T2", "T9"], "roomIds": ["R1", "R1"],
     "weeklyPeriods": 2, "sessionLengths": [2], "fixedSlots": [{"day": "mon", "period": 4}]},
    {"id": "L1", "classIds": ["C1"], "subjectId": "S2", "teacherIds": ["T2"], "weeklyPeriods": 2,
     "linkGroup": "体育", "fixedSlots": [{"day": "tue", "period": 3}]},
    {"id": "L2", "classIds": ["C2"], "subjectId": "S2", "teacherIds": ["T8"], "weeklyPeriods": 2,
     "linkGroup": "体育", "allowSameDay": true,
     "fixedSlots": [{"day": "tue", "period": 3}, {"day": "tue", "period": 4}]},
    {"id": "M1", "classIds": ["C2"], "subjectId": "S1", "teacherIds": ["T1"], "weeklyPeriods": 2, "linkGroup": "M"},
    {"id": "M2", "classIds": ["C1"], "subjectId": "S1", "weeklyPeriods": 3, "linkGroup": "M"}
  ],
  "timetable": [
    {"assignmentId": "M1", "slot": {"day": "mon", "period": 2}},
    {"assignmentId": "A", "slot": {"day": "mon", "period": 1}},
    {"assignmentId": "M1", "slot": {"day": "mon", "period": 1}},
    {"assignmentId": "A", "slot": {"day": "tue", "period": 3}},
    {"assignmentId": "B", "slot": {"day": "mon", "period": 3}},
    {"assignmentId": "B", "slot": {"day": "mon", "period": 2}}
  ]
})";

TEST(ProblemFromStore, AcceptanceStoreGivesItsEventsPlacementsAndNotes) {
  json::Ordered problem = convert(acceptance_store);
  // The names are collected because their order is part of the expected form, which looking up
  // members one by one would not show.
  std::vector<std::string> members;
  for (const auto& [key, value] : problem.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"format", "version", "name", "days", "resources", "events", "options",
                                               "notes", "placements"}));
  EXPECT_EQ(problem["format"], "timetable-problem");
  EXPECT_EQ(problem["version"], 1);
  EXPECT_EQ(problem["name"], "第一高校");
  // Days come in week order from Monday, not in the order of the store, and Wednesday with 0
  // periods is left out.
  EXPECT_EQ(json::dump(problem["days"]),
            compact(R"([{"id": "mon", "periods": 4}, {"id": "tue", "periods": 4}, {"id": "sun", "periods": 2}])"));
  // Listed teachers, classes and rooms come first. T9 and T8 are known only from assignments and
  // are added behind them, without a note. The empty subject of T2 gives no group.
  EXPECT_EQ(json::dump(problem["resources"]), compact(R"([
    {"id": "t:T1", "kind": "teacher", "group": "国語", "unavailable": [{"day": "tue", "period": 4}]},
    {"id": "t:T2", "kind": "teacher", "unavailable": []},
    {"id": "c:C1", "kind": "class", "unavailable": []},
    {"id": "c:C2", "kind": "class", "unavailable": []},
    {"id": "r:R1", "kind": "room", "unavailable": []},
    {"id": "t:T9", "kind": "teacher", "unavailable": []},
    {"id": "t:T8", "kind": "teacher", "unavailable": []}])"));
  // The later definition of B is used and keeps its later place, after A. The entry without an id
  // and the bare number are skipped. The linked pair becomes one event at the place of its first
  // member, and allowSameDay is true although only L2 asks for it. M1 and M2 differ in weekly
  // periods, 2 against 3, and stay apart.
  EXPECT_EQ(json::dump(problem["events"]), compact(R"([
    {"id": "A", "subject": "現代の国語", "resources": ["t:T1", "c:C1"], "sessions": [2, 1],
     "allowSameDay": false, "members": ["A"]},
    {"id": "B", "subject": "体育", "resources": ["t:T2", "t:T9", "c:C1", "r:R1"], "sessions": [2],
     "allowSameDay": false, "members": ["B"]},
    {"id": "link:体育", "subject": "体育", "resources": ["t:T2", "t:T8", "c:C1", "c:C2"], "sessions": [1, 1],
     "allowSameDay": true, "members": ["L1", "L2"]},
    {"id": "M1", "subject": "現代の国語", "resources": ["t:T1", "c:C2"], "sessions": [1, 1],
     "allowSameDay": false, "members": ["M1"]},
    {"id": "M2", "subject": "現代の国語", "resources": ["c:C1"], "sessions": [1, 1, 1],
     "allowSameDay": false, "members": ["M2"]}])"));
  // Of A's slots, Monday 9 is outside the day, the second Monday 1 is a repeat, and Tuesday 2
  // would be a fourth period in a week of three. Monday 1–2 then fills the double session and
  // Tuesday 1 the single one. B's lone Monday 4 cannot fill a double session, so B has no
  // placement. The linked event takes Tuesday 3 and 4, the union of its members' slots.
  EXPECT_EQ(json::dump(problem["placements"]), compact(R"([
    {"eventId": "A", "session": 0, "day": "mon", "period": 1, "fixed": true},
    {"eventId": "A", "session": 1, "day": "tue", "period": 1, "fixed": true},
    {"eventId": "link:体育", "session": 0, "day": "tue", "period": 3, "fixed": true},
    {"eventId": "link:体育", "session": 1, "day": "tue", "period": 4, "fixed": true}])"));
  // The order is fixed as well: repeated ids, then groups that were split, then fixed slots event
  // by event.
  EXPECT_EQ(json::dump(problem["notes"]), compact(R"([
    "授業の id が重なっています: B（最後の定義だけを使いました）",
    "同時に動かす組「M」は、週コマ数か回の切り方がそろっていないので、別々の授業として扱いました: M1、M2",
    "固定スロットが時限の枠の外にあるので外しました: A（mon 9限）",
    "同じ固定スロットが2回あるので1つにしました: A（mon 1限）",
    "固定スロットが週コマ数を超えているので外しました: A（tue 2限）",
    "固定スロットが回の切り方に当てはまらないので外しました: B（mon 4限）。続きコマの回は、続くコマをすべて固定してください",
    "同時に動かす組の中で、固定スロットがそろっていません。どれかの授業で固定したコマに、組ごと置きます: L1、L2"])"));
  EXPECT_EQ(json::dump(problem["options"]), "{}");
}

TEST(ProblemFromStore, KeptTimetableFillsTheSessionsLeftByFixedOnes) {
  // B's saved cells are stored as Monday 3 and then 2, and still give one double session from 2,
  // free because B's fixed slot was dropped. M1's cells are sorted in the same way, so session 0
  // gets Monday 1.
  json::Ordered problem = convert(acceptance_store, true);
  // A's saved cells: mon 1 is fixed anyway, tue 3 finds no free session.
  EXPECT_EQ(json::dump(problem["placements"]), compact(R"([
    {"eventId": "A", "session": 0, "day": "mon", "period": 1, "fixed": true},
    {"eventId": "A", "session": 1, "day": "tue", "period": 1, "fixed": true},
    {"eventId": "B", "session": 0, "day": "mon", "period": 2, "fixed": false},
    {"eventId": "link:体育", "session": 0, "day": "tue", "period": 3, "fixed": true},
    {"eventId": "link:体育", "session": 1, "day": "tue", "period": 4, "fixed": true},
    {"eventId": "M1", "session": 0, "day": "mon", "period": 1, "fixed": false},
    {"eventId": "M1", "session": 1, "day": "mon", "period": 2, "fixed": false}])"));
  EXPECT_EQ(problem["notes"].size(), 7u);  // saved cells never add notes
}

TEST(ProblemFromStore, TextFormTellsTheInputShapesApart) {
  const std::string store = store_with(
      R"([{"id": "A", "weeklyPeriods": 1}])", R"("timetable": [{"assignmentId": "A", "slot": {"day": "mon", "period": 2}}])");
  // Counts the placements in the reply. 99 stands for a reply without that member, so an error is
  // not mistaken for an empty list.
  auto placements = [](const std::string& input) {
    json::Ordered problem = parse(problem_from_store_json(input));
    return problem.contains("placements") ? problem["placements"].size() : size_t{99};
  };
  // A bare store has no way to ask for its timetable, so the saved cell is not used.
  EXPECT_EQ(placements(store), 0u);
  EXPECT_EQ(placements(R"({"store": )" + store + R"(, "useTimetable": true})"), 1u);
  // Only the JSON value true turns the timetable on. The word in quotes counts as not set.
  EXPECT_EQ(placements(R"({"store": )" + store + R"(, "useTimetable": "true"})"), 0u);
  EXPECT_EQ(placements(R"({"store": )" + store + "}"), 0u);
  // With a settings member the object is the store itself, and its timetable is not used.
  std::string with_settings = store;
  // Position 1 is just behind the opening brace, so the members land beside settings. If the
  // object were taken for a wrapper, the inner store without periodsPerDay would give an error and
  // the count would be 99, not 0.
  with_settings.insert(1, R"("store": {"settings": 1}, "useTimetable": true, )");
  EXPECT_EQ(placements(with_settings), 0u);
}

TEST(ProblemFromStore, FailuresGiveErrorEnvelopes) {
  // The same reply serves input that is no object, settings of the wrong type and a wrapper around
  // an unusable store: in all of them periodsPerDay cannot be found.
  const std::string missing = R"({"error":"settings.periodsPerDay がありません","ok":false})";
  struct Case {
    std::string input;
    std::string result;  // exact, or the prefix of a reader fault
  } cases[] = {
      {"[]", missing},
      {"{}", missing},
      {"5", missing},
      {R"({"settings": {"schoolName": "x"}})", missing},
      {R"({"settings": 5})", missing},
      {R"({"store": 5, "useTimetable": true})", missing},
      {R"({"store": {"settings": {}}})", missing},
      {"", R"({"error":"保存データを読めません: )"},
      {R"({"settings": {"periodsPerDay": {}}} x)", R"({"error":"保存データを読めません: )"},
      {R"({"settings": {"periodsPerDay": {}, "periodsPerDay": {}}})", R"({"error":"保存データを読めません: duplicate field)"},
  };
  for (const Case& c : cases) {
    std::string result = problem_from_store_json(c.input);
    // For reader faults only the start is compared, since the rest is the JSON reader's own
    // wording. substr shortens a length that is too large, so a short reply fails the comparison
    // instead of throwing.
    EXPECT_EQ(result.substr(0, c.result.size()), c.result) << c.input;
    // Completes the prefix check: whatever the reader wrote in between, the reply has to close as
    // an error.
    EXPECT_TRUE(result.ends_with(R"(,"ok":false})")) << c.input;
  }
}

TEST(ProblemFromStore, DaysTakePositiveNumbersInWeekOrder) {
  // Numbers are cut to whole periods before the test for zero: 3.9 becomes 3, and 0.5 becomes 0
  // and drops Wednesday. 1e12 is held at 4294967295, the largest 32-bit value. The text "6" and
  // the negative number drop their days as well.
  json::Ordered problem = convert(
      R"({"settings": {"periodsPerDay": {"sun": 1, "fri": 1e12, "wed": 0.5, "tue": "6", "mon": 6, "thu": 3.9, "sat": -2}}})");
  EXPECT_EQ(json::dump(problem["days"]),
            compact(R"([{"id": "mon", "periods": 6}, {"id": "thu", "periods": 3}, {"id": "fri", "periods": 4294967295},
                        {"id": "sun", "periods": 1}])"));
  EXPECT_EQ(problem["name"], "");  // no school name

  // A periodsPerDay that is present but no object means a week without days, not an error. Only
  // its absence is refused. A school name that is not text becomes empty.
  for (const char* periods : {"null", "[6, 6]", "\"mon\""}) {
    std::string store = std::string(R"({"settings": {"schoolName": 7, "periodsPerDay": )") + periods + "}}";
    json::Ordered none = convert(store);
    EXPECT_EQ(json::dump(none["days"]), "[]") << periods;
    EXPECT_EQ(none["name"], "") << periods;
  }
}

TEST(ProblemFromStore, SessionsFollowTheSessionLengthRule) {
  // Session lengths are used up in order until the weekly periods run out. For a, 3 is cut to 2;
  // for b, [2,2,2] against 3 gives 2, then 1, and nothing for the last. Without lengths each
  // period is its own session. 2.7 counts as 2, and a number given as text counts as 0.
  json::Ordered problem = convert(store_with(R"([
    {"id": "a", "weeklyPeriods": 2, "sessionLengths": [3]},
    {"id": "b", "weeklyPeriods": 3, "sessionLengths": [2, 2, 2]},
    {"id": "c", "weeklyPeriods": 3},
    {"id": "d", "weeklyPeriods": 2.7, "sessionLengths": [2]},
    {"id": "e", "weeklyPeriods": 0, "sessionLengths": [2]},
    {"id": "f", "weeklyPeriods": "3"}])"));
  std::vector<std::string> sessions;
  for (const json::Ordered& event : problem["events"]) sessions.push_back(json::dump(event["sessions"]));
  EXPECT_EQ(sessions, (std::vector<std::string>{"[2]", "[2,1]", "[1,1,1]", "[2]", "[]", "[]"}));
}

TEST(ProblemFromStore, WeeklyPeriodsBeyondAnyWeekAreCutWithANote) {
  // Without the cut, event a would need 4294967295 one-period sessions. Event b has exactly 128
  // and gets no note, so the limit itself is still allowed.
  json::Ordered problem = convert(store_with(R"([{"id": "a", "weeklyPeriods": 4294967295}, {"id": "b", "weeklyPeriods": 128}])"));
  EXPECT_EQ(problem["events"][0]["sessions"].size(), 128u);
  EXPECT_EQ(problem["events"][1]["sessions"].size(), 128u);
  EXPECT_EQ(json::dump(problem["notes"]),
            compact(R"(["週コマ数が1週間に置ける上限を超えているので、128 コマとして扱いました: a（週 4294967295 コマ）"])"));
}

// A group becomes one event only if weekly periods and session pattern agree. Two periods as [2]
// and as [1,1] do not match. The group's id is "link:" and its name, with "#" added until it is
// free. In the third case link:A and link:A# are both assignment ids, the second one listed after
// x, so the group gets link:A##. A group of one keeps the plain id of its assignment.
TEST(ProblemFromStore, LinkedGroups) {
  struct Case {
    const char* assignments;
    std::vector<std::string> event_ids;
    std::vector<std::string> notes;
  } cases[] = {
      {R"([{"id": "x", "weeklyPeriods": 2, "linkGroup": "A"}, {"id": "y", "weeklyPeriods": 3, "linkGroup": "A"}])",
       {"x", "y"},
       {"同時に動かす組「A」は、週コマ数か回の切り方がそろっていないので、別々の授業として扱いました: x、y"}},
      {R"([{"id": "x", "weeklyPeriods": 2, "linkGroup": "A", "sessionLengths": [2]},
           {"id": "y", "weeklyPeriods": 2, "linkGroup": "A"}])",
       {"x", "y"},
       {"同時に動かす組「A」は、週コマ数か回の切り方がそろっていないので、別々の授業として扱いました: x、y"}},
      {R"([{"id": "link:A", "weeklyPeriods": 1}, {"id": "x", "weeklyPeriods": 1, "linkGroup": "A"},
           {"id": "link:A#", "weeklyPeriods": 1}, {"id": "y", "weeklyPeriods": 1, "linkGroup": "A"}])",
       {"link:A", "link:A##", "link:A#"},
       {}},
      // A group's event id also stays clear of the events made before it.
      {R"([{"id": "link:A", "weeklyPeriods": 1}, {"id": "p", "weeklyPeriods": 1, "linkGroup": "A"},
           {"id": "q", "weeklyPeriods": 1, "linkGroup": "A#"}, {"id": "r", "weeklyPeriods": 1, "linkGroup": "A"},
           {"id": "s", "weeklyPeriods": 1, "linkGroup": "A#"}])",
       {"link:A", "link:A#", "link:A##"},
       {}},
      // One-member groups are ignored; an empty name is no group; the leader is the first in list order.
      {R"([{"id": "x", "weeklyPeriods": 1, "linkGroup": "solo"}, {"id": "y", "weeklyPeriods": 1, "linkGroup": ""},
           {"id": "z", "weeklyPeriods": 1, "linkGroup": ""}, {"id": "w", "weeklyPeriods": 1, "linkGroup": 5},
           {"id": "v", "weeklyPeriods": 1, "linkGroup": "B"}, {"id": "u", "weeklyPeriods": 1, "linkGroup": "B"}])",
       {"x", "y", "z", "w", "link:B"},
       {}},
      // Mismatch notes come in byte order of the group names.
      {R"([{"id": "a", "weeklyPeriods": 1, "linkGroup": "b"}, {"id": "b", "weeklyPeriods": 1, "linkGroup": "B"},
           {"id": "c", "weeklyPeriods": 2, "linkGroup": "b"}, {"id": "d", "weeklyPeriods": 2, "linkGroup": "B"}])",
       {"a", "b", "c", "d"},
       {"同時に動かす組「B」は、週コマ数か回の切り方がそろっていないので、別々の授業として扱いました: b、d",
        "同時に動かす組「b」は、週コマ数か回の切り方がそろっていないので、別々の授業として扱いました: a、c"}},
  };
  for (const Case& c : cases) {
    json::Ordered problem = convert(store_with(c.assignments));
    std::vector<std::string> ids;
    // Comparing the ids in order also shows where a group's event stands: at the place of its
    // first member.
    for (const json::Ordered& event : problem["events"]) ids.push_back(event["id"].get<std::string>());
    EXPECT_EQ(ids, c.event_ids) << c.assignments;
    EXPECT_EQ(problem["notes"].get<std::vector<std::string>>(), c.notes) << c.assignments;
  }
}

// Slots are sorted and joined into runs before sessions are laid on them, so Monday 3, 1, 2 gives
// the double session at 1 and the single one at 3. With [2,2] over Monday 1–3, one double fits and
// Monday 3 is left over with a note. In the long list Tuesday 2 uses up the one weekly period:
// Monday 1 is then too many, but a further Tuesday 2 is still called a repeat. Period 0 and the
// entry "mon-1" are skipped without a note.
TEST(ProblemFromStore, FixedSlots) {
  struct Case {
    const char* assignments;
    const char* placements;  // (eventId, session, day, period), all fixed
    std::vector<std::string> notes;
  } cases[] = {
      {R"([{"id": "a", "weeklyPeriods": 3, "sessionLengths": [2, 1],
            "fixedSlots": [{"day": "mon", "period": 3}, {"day": "mon", "period": 1}, {"day": "mon", "period": 2}]}])",
       R"([["a", 0, "mon", 1], ["a", 1, "mon", 3]])",
       {}},
      {R"([{"id": "a", "weeklyPeriods": 2, "sessionLengths": [2], "fixedSlots": [{"day": "tue", "period": 2}]}])",
       "[]",
       {"固定スロットが回の切り方に当てはまらないので外しました: a（tue 2限）。続きコマの回は、続くコマをすべて固定してください"}},
      // The longer run claims the double session; the rest of the single run is uncovered.
      {R"([{"id": "a", "weeklyPeriods": 3, "sessionLengths": [2, 1],
            "fixedSlots": [{"day": "mon", "period": 1}, {"day": "tue", "period": 3}, {"day": "tue", "period": 4}]}])",
       R"([["a", 0, "tue", 3], ["a", 1, "mon", 1]])",
       {}},
      {R"([{"id": "a", "weeklyPeriods": 4, "sessionLengths": [2, 2],
            "fixedSlots": [{"day": "mon", "period": 1}, {"day": "mon", "period": 2}, {"day": "mon", "period": 3}]}])",
       R"([["a", 0, "mon", 1]])",
       {"固定スロットが回の切り方に当てはまらないので外しました: a（mon 3限）。続きコマの回は、続くコマをすべて固定してください"}},
      {R"([{"id": "a", "weeklyPeriods": 1,
            "fixedSlots": [{"day": "sat", "period": 1}, {"day": "mon", "period": 5}, {"day": "mon", "period": 1e21},
                           {"day": "tue", "period": 2.0}, {"day": "tue", "period": 2}, {"day": "mon", "period": 1},
                           {"day": "tue", "period": 2}, {"day": "tue", "period": 0}, "mon-1"]}])",
       R"([["a", 0, "tue", 2]])",
       {"固定スロットが時限の枠の外にあるので外しました: a（sat 1限）",
        "固定スロットが時限の枠の外にあるので外しました: a（mon 5限）",
        "固定スロットが時限の枠の外にあるので外しました: a（mon 1e+21限）",
        "同じ固定スロットが2回あるので1つにしました: a（tue 2限）",
        "固定スロットが週コマ数を超えているので外しました: a（mon 1限）",
        "同じ固定スロットが2回あるので1つにしました: a（tue 2限）"}},
      {R"([{"id": "a", "weeklyPeriods": 0, "fixedSlots": [{"day": "mon", "period": 1}]}])",
       "[]",
       {"固定スロットが週コマ数を超えているので外しました: a（mon 1限）"}},
      // Members of a group share the fixed slots: merged silently, counted against the leader's weekly periods.
      {R"([{"id": "x", "weeklyPeriods": 2, "linkGroup": "G", "fixedSlots": [{"day": "mon", "period": 1}, {"day": "tue", "period": 1}]},
           {"id": "y", "weeklyPeriods": 2, "linkGroup": "G", "fixedSlots": [{"day": "tue", "period": 1}, {"day": "mon", "period": 1}]}])",
       R"([["link:G", 0, "mon", 1], ["link:G", 1, "tue", 1]])",
       {}},
      {R"([{"id": "x", "weeklyPeriods": 1, "linkGroup": "G", "fixedSlots": [{"day": "mon", "period": 1}]},
           {"id": "y", "weeklyPeriods": 1, "linkGroup": "G", "fixedSlots": [{"day": "mon", "period": 2}, {"day": "mon", "period": 9}]},
           {"id": "z", "weeklyPeriods": 1, "linkGroup": "G", "fixedSlots": [{"day": "mon", "period": 1}]}])",
       R"([["link:G", 0, "mon", 1]])",
       {"固定スロットが週コマ数を超えているので外しました: y（mon 2限）",
        "固定スロットが時限の枠の外にあるので外しました: y（mon 9限）",
        "同時に動かす組の中で、固定スロットがそろっていません。どれかの授業で固定したコマに、組ごと置きます: x、y、z"}},
  };
  for (const Case& c : cases) {
    json::Ordered problem = convert(store_with(c.assignments));
    json::Ordered placements = json::Ordered::array();
    for (const json::Ordered& p : problem["placements"]) {
      // The flag is checked here for every placement, so the expected rows can leave it out.
      EXPECT_EQ(p["fixed"], true);
      // Reduces a placement to event id, session, day and period, the same four values in the same
      // order as the rows of the table.
      placements.push_back(json::Ordered::array({p["eventId"], p["session"], p["day"], p["period"]}));
    }
    EXPECT_EQ(json::dump(placements), compact(c.placements)) << c.assignments;
    EXPECT_EQ(problem["notes"].get<std::vector<std::string>>(), c.notes) << c.assignments;
  }
}

TEST(ProblemFromStore, WithoutDaysEveryFixedSlotIsOutOfRange) {
  // Monday with 0 periods is no day of the problem. A slot on it is treated like one on an unknown
  // day and gets the out-of-range note.
  json::Ordered problem = convert(
      R"({"settings": {"periodsPerDay": {"mon": 0}}, "assignments": [{"id": "a", "weeklyPeriods": 1, "fixedSlots": [{"day": "mon", "period": 1}]}]})");
  EXPECT_EQ(json::dump(problem["notes"]), compact(R"(["固定スロットが時限の枠の外にあるので外しました: a（mon 1限）"])"));
  EXPECT_EQ(json::dump(problem["placements"]), "[]");
}

TEST(ProblemFromStore, KeptCellsSkipWhatDoesNotFit) {
  // The fixed Tuesday 1 of a is a single period, so it takes session 1 and leaves the double
  // session open. The saved Monday 2 and 3 fill that one. After this Tuesday 3 finds no free
  // session.
  const std::string store = store_with(
      R"([{"id": "a", "weeklyPeriods": 3, "sessionLengths": [2, 1], "fixedSlots": [{"day": "tue", "period": 1}]},
          {"id": "b", "weeklyPeriods": 1},
          {"id": "c", "weeklyPeriods": 2, "fixedSlots": [{"day": "mon", "period": 1}]}])",
      R"("timetable": [
        {"assignmentId": "a", "slot": {"day": "tue", "period": 1}},
        {"assignmentId": "a", "slot": {"day": "mon", "period": 2}},
        {"assignmentId": "a", "slot": {"day": "mon", "period": 2}},
        {"assignmentId": "a", "slot": {"day": "mon", "period": 3}},
        {"assignmentId": "a", "slot": {"day": "mon", "period": 5}},
        {"assignmentId": "a", "slot": {"day": "sat", "period": 1}},
        {"assignmentId": "a", "slot": {"day": "tue", "period": 3}},
        {"assignmentId": "a"},
        {"slot": {"day": "mon", "period": 1}},
        {"assignmentId": "zzz", "slot": {"day": "mon", "period": 1}},
        {"assignmentId": "b", "slot": {"day": "tue", "period": 4.0}},
        {"assignmentId": "c", "slot": {"day": "mon", "period": 1}}])");
  json::Ordered problem = convert(store, true);
  // Within an event fixed placements come before kept ones, so session 1 of a stands before
  // session 0. The saved cell of c repeats its fixed slot and must not fill the second session as
  // well, which therefore stays open.
  EXPECT_EQ(json::dump(problem["placements"]), compact(R"([
    {"eventId": "a", "session": 1, "day": "tue", "period": 1, "fixed": true},
    {"eventId": "a", "session": 0, "day": "mon", "period": 2, "fixed": false},
    {"eventId": "b", "session": 0, "day": "tue", "period": 4, "fixed": false},
    {"eventId": "c", "session": 0, "day": "mon", "period": 1, "fixed": true}])"));
  // Saved cells that are repeated, incomplete, out of range or of an unknown assignment are
  // dropped in silence, unlike fixed slots.
  EXPECT_EQ(json::dump(problem["notes"]), "[]");
  // The same store without the flag keeps only the fixed placements, which shows that the others
  // came from the timetable.
  EXPECT_EQ(json::dump(convert(store, false)["placements"]), compact(R"([
    {"eventId": "a", "session": 1, "day": "tue", "period": 1, "fixed": true},
    {"eventId": "c", "session": 0, "day": "mon", "period": 1, "fixed": true}])"));
}

TEST(ProblemFromStore, ResourcesAndEventFields) {
  // Collects malformed and repeated entries in one store: ids that are not text, a list given as
  // an object, and names defined twice.
  json::Ordered problem = convert(R"({
    "settings": {"periodsPerDay": {"mon": 2}},
    "teachers": [{"id": "T1", "subject": "数学", "unavailableSlots": [{"day": "xyz", "period": 3}, {"day": "mon", "period": 0},
                                                                      {"day": "mon", "period": 5000000000}]},
                 {"id": "T1", "subject": "理科"}, {"name": "no id"}, {"id": 4}, "T5"],
    "classes": {"id": "C0"},
    "rooms": [{"id": "R1"}, {"id": "T1"}],
    "subjects": [{"id": "S1", "name": "古い名前"}, {"id": "S1", "name": "数学I"}, {"id": "S2"}],
    "assignments": [
      {"id": "a", "subjectId": "S1", "teacherIds": ["T1", "T1", "T7", 3], "classIds": ["C1", "C1"],
       "roomIds": ["T1", "", "R2"], "weeklyPeriods": 1, "allowSameDay": "yes"},
      {"id": "b", "subjectId": "S2", "teacherIds": "T1", "roomId": "R3", "weeklyPeriods": 1, "allowSameDay": true},
      {"id": "c", "subjectId": 5, "teacherIds": ["T7"], "roomIds": [], "roomId": "R4", "weeklyPeriods": 1},
      {"id": "g1", "subjectId": "S1", "teacherIds": ["T2"], "classIds": ["C1"], "weeklyPeriods": 1, "linkGroup": "G"},
      {"id": "g2", "subjectId": "S1", "teacherIds": ["T1"], "classIds": ["C2"], "weeklyPeriods": 1, "linkGroup": "G"},
      {"id": "g3", "subjectId": "S2", "teacherIds": ["T2"], "classIds": ["C1"], "weeklyPeriods": 1, "linkGroup": "G"}]})");
  // The first T1 is kept, with the group 数学. Its unavailable slot on the unknown day xyz passes
  // through, while period 0 and the period beyond the 32-bit range are dropped. C0 is missing
  // because classes is no array. The prefix keeps teacher T1 and room T1 apart. R4 is absent
  // because an existing roomIds list, even an empty one, is used in place of roomId.
  EXPECT_EQ(json::dump(problem["resources"]), compact(R"([
    {"id": "t:T1", "kind": "teacher", "group": "数学", "unavailable": [{"day": "xyz", "period": 3}]},
    {"id": "r:R1", "kind": "room", "unavailable": []},
    {"id": "r:T1", "kind": "room", "unavailable": []},
    {"id": "t:T7", "kind": "teacher", "unavailable": []},
    {"id": "c:C1", "kind": "class", "unavailable": []},
    {"id": "r:R2", "kind": "room", "unavailable": []},
    {"id": "r:R3", "kind": "room", "unavailable": []},
    {"id": "t:T2", "kind": "teacher", "unavailable": []},
    {"id": "c:C2", "kind": "class", "unavailable": []}])"));
  // For a repeated subject the last name counts, so S1 reads 数学I, and S2 without a name shows its
  // id. Event b loses its teacher because teacherIds is text and not a list. "yes" is not true, so
  // a gets false. The group joins each different subject name once, in member order, and lists all
  // teachers before all classes.
  EXPECT_EQ(json::dump(problem["events"]), compact(R"([
    {"id": "a", "subject": "数学I", "resources": ["t:T1", "t:T7", "c:C1", "r:T1", "r:R2"], "sessions": [1],
     "allowSameDay": false, "members": ["a"]},
    {"id": "b", "subject": "S2", "resources": ["r:R3"], "sessions": [1], "allowSameDay": true, "members": ["b"]},
    {"id": "c", "resources": ["t:T7"], "sessions": [1], "allowSameDay": false, "members": ["c"]},
    {"id": "link:G", "subject": "数学I/S2", "resources": ["t:T2", "t:T1", "c:C1", "c:C2"], "sessions": [1],
     "allowSameDay": false, "members": ["g1", "g2", "g3"]}])"));
}

}  // namespace
}  // namespace tt::solve
