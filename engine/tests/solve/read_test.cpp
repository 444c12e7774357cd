/*
 * Turns JSON texts into problems and move requests and checks what comes out: the values and
 * defaults of a good text, or the fault string of a bad one. Good problems go through
 * `problem_from`, while the fault tests call `read_problem` and `read_move_request` directly and
 * compare the `fault` of the returned `Read`. The minimal text `empty_problem` is the baseline for
 * defaults; `with` supplies a full problem with one spot changed, so each of its fault cases
 * differs from valid input in a single place. Reading checks shape, type and integer range only;
 * whether ids exist or periods make sense is left to later steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures.hpp"
#include "json/json.hpp"

namespace tt::solve {
namespace {

using testing::problem_from;

// Only the three lists are given here; options, placements and the descriptive members may be left
// out. Dropping `days` or `events` is a fault, as the first cases of the fault table show.
constexpr const char* empty_problem = R"({"days":[],"resources":[],"events":[]})";

TEST(ReadProblem, EmptyListsMakeACompleteProblemWithEveryDefault) {
  const Problem p = problem_from(empty_problem);
  const Options& o = p.options;
  EXPECT_EQ(o.seed, 1u);
  EXPECT_EQ(o.construct_steps, 20000u);
  EXPECT_EQ(o.improve_steps, 200000u);
  EXPECT_EQ(o.history_length, 0u);
  EXPECT_TRUE(o.keep_placements);
  // An absent list is a state of its own, distinct from an empty one, which is why this is an
  // optional; the empty list is checked further down.
  EXPECT_FALSE(o.movable_events.has_value());
  EXPECT_EQ(o.max_consecutive, 4u);
  EXPECT_FALSE(o.lunch_after.has_value());
  EXPECT_FALSE(o.balance_groups.has_value());
  EXPECT_TRUE(o.adjacency.empty());
  EXPECT_TRUE(o.pullouts.empty());
  EXPECT_TRUE(p.placements.empty());
  // The values stand in the order of `terms`, because one index reads this array, the weights and
  // the term names. The loop runs to `term_count`, so a new term needs its default added here at
  // the same position.
  const int64_t expected[] = {100000, 200, 300, 4, 30, 0, 2, 5, 50, 0, 200, 30};
  for (size_t i = 0; i < term_count; ++i) EXPECT_EQ(o.weights.value[i], expected[i]) << terms[i].name;
}

// The expected side is read from the text without options instead of repeating numbers, so the
// default values are written out only in the test above.
TEST(ReadProblem, OptionsAndWeightsTakeOnlyWhatIsGiven) {
  const Problem missing = problem_from(empty_problem);
  const Problem empty = problem_from(R"({"days":[],"resources":[],"events":[],"options":{}})");
  EXPECT_EQ(empty.options.weights.value, missing.options.weights.value);
  EXPECT_EQ(empty.options.seed, missing.options.seed);

  const Problem moved =
      problem_from(R"({"days":[],"resources":[],"events":[],"options":{"weights":{"moved":-7}}})");
  // Comparing the whole weight array shows both halves of the rule: the one given weight is taken,
  // and the other terms keep their defaults instead of falling to 0.
  Weights expected = default_weights();
  expected[Term::moved] = -7;  // i64: negative weights are read as given
  EXPECT_EQ(moved.options.weights.value, expected.value);
}

TEST(ReadProblem, MembersAndTheirDefaults) {
  // Much of this text would make no sense as a timetable, yet it must read: a day with 0 periods,
  // an unavailable slot on the undeclared day "xyz", a session of length 0, and a pull-out source
  // "c" that is no resource. The unknown member `extra` is ignored, and the negative version is
  // allowed because that field is signed.
  const Problem p = problem_from(R"({
    "format": "x", "version": -3, "name": "n", "notes": ["a"], "extra": {"any": [1]},
    "days": [{"id": "mon", "periods": 0}],
    "resources": [{"id": "t:1", "kind": "teacher", "group": null,
                   "unavailable": [{"day": "xyz", "period": 0}]}],
    "events": [{"id": "e1", "label": null, "resources": ["t:1", "t:1"], "sessions": [0, 2],
                "members": ["a"]}],
    "placements": [{"eventId": "e1", "session": 1, "day": "mon", "period": 4294967295}],
    "options": {"seed": 18446744073709551615, "lunchAfter": null, "movableEvents": [],
                "balanceGroups": null,
                "adjacency": [{"kind": "avoid", "first": ["e1"], "second": []}],
                "pullouts": [{"event": "e1", "sources": [{"resource": "c", "allowed": []}]}]}
  })");
  // For an optional string, null means the same as leaving the member out. Members with a plain
  // default differ: a null `allowSameDay` or `fixed` is a fault in the table below.
  EXPECT_FALSE(p.resources[0].group.has_value());
  // The size is asserted, not just expected, because the next line indexes the first element.
  ASSERT_EQ(p.resources[0].unavailable.size(), 1u);
  EXPECT_EQ(p.resources[0].unavailable[0].day, "xyz");
  EXPECT_FALSE(p.events[0].subject.has_value());
  EXPECT_FALSE(p.events[0].allow_same_day);
  EXPECT_EQ(p.events[0].resources.size(), 2u);  // repeats are resolved by compilation
  EXPECT_EQ(p.events[0].sessions, (std::vector<uint32_t>{0, 2}));
  EXPECT_FALSE(p.placements[0].fixed);
  // This is 2^32 − 1, the largest value the field holds; 4294967296, one more, is refused in the
  // fault table. The seed on the next line is likewise the 64-bit maximum, 2^64 − 1, and must
  // arrive without passing through a floating-point number, which would round it.
  EXPECT_EQ(p.placements[0].period, 4294967295u);
  EXPECT_EQ(p.options.seed, 18446744073709551615u);
  EXPECT_FALSE(p.options.lunch_after.has_value());
  // Here the empty list was given, so the optional is set and empty. The assertion has to come
  // first, since the next line dereferences it.
  ASSERT_TRUE(p.options.movable_events.has_value());
  EXPECT_TRUE(p.options.movable_events->empty());
  // The rule was written without `ordered`, so a rule applies in the direction first then second
  // unless the text says otherwise.
  EXPECT_TRUE(p.options.adjacency[0].ordered);
  EXPECT_EQ(p.options.pullouts[0].sources[0].resource, "c");
}

// The same minimal request is read twice, without and with the two optional members, so the
// defaults 0 and 2 are seen to give way to given values.
TEST(ReadMoveRequest, SessionAndDepthDefault) {
  const Read<MoveRequest> r = read_move_request(R"({"problem":{"days":[],"resources":[],"events":[]},"eventId":"e"})");
  ASSERT_TRUE(r.ok()) << r.fault;
  EXPECT_EQ(r.value.event_id, "e");
  EXPECT_EQ(r.value.session, 0u);
  EXPECT_EQ(r.value.depth, 2u);
  const Read<MoveRequest> given =
      read_move_request(R"({"problem":{"days":[],"resources":[],"events":[]},"eventId":"e","session":3,"depth":9})");
  ASSERT_TRUE(given.ok()) << given.fault;
  EXPECT_EQ(given.value.session, 3u);
  EXPECT_EQ(given.value.depth, 9u);  // clamped to 4 by the move search, not by reading
}

// A problem with one of everything, with `{X}` replaced by a member under test.
std::string with(const std::string& at, const std::string& replacement) {
  // Searches match this text character for character, so `at` must repeat its spacing exactly.
  // Events a, b and c have indexes 0, 1 and 2, which the expected paths rely on.
  std::string text = R"({"days":[{"id":"mon","periods":6}],
    "resources":[{"id":"t","kind":"teacher","unavailable":[{"day":"mon","period":1}]}],
    "events":[{"id":"a","resources":["t"],"sessions":[1]},{"id":"b","resources":[],"sessions":[1]},
              {"id":"c","resources":["t"],"sessions":[2,1]}],
    "placements":[{"eventId":"a","session":0,"day":"mon","period":1}],
    "options":{"adjacency":[{"kind":"avoid","first":["a"],"second":["b"]}],
               "pullouts":[{"event":"a","sources":[{"resource":"t","allowed":["b"]}]}]}})";
  // Only the first match is replaced, so `at` must be long enough to pick its spot.
  // `"sessions":[1]` occurs in both a and b, for example, which is why cases aimed at event a
  // search on into `},{"id":"b"`.
  size_t pos = text.find(at);
  // A search text that is not found is named here before `replace` throws `std::out_of_range` for
  // the position `npos`.
  EXPECT_NE(pos, std::string::npos) << at;
  return text.replace(pos, at.size(), replacement);
}

// A fault reads as path, colon, rule. The path gives list positions from 0, as in
// `events[2].sessions[1]`, and is left out when the fault is in the outermost object.
TEST(ReadProblem, FaultsNameTheRuleAndThePlace) {
  struct Case {
    std::string text;
    std::string fault;
  };
  // Integers are judged by how they are written: 6.0 and 1e2 are refused although their values are
  // whole, and 1e2 is reported as 100.0. Limits are tested one step outside, such as
  // 9223372036854775808, which is 2^63, for a signed weight. Cases that replace `"options":{`
  // insert a member before the existing ones, so the text stays valid JSON. The last case sets
  // options to null and lets the old object live on under the unknown name `x`.
  const Case cases[] = {
      {"[]", "expected an object, found a list"},
      {R"({"resources":[],"events":[]})", "missing field `days`"},
      {R"({"days":[],"resources":[]})", "missing field `events`"},
      {R"({"days":{},"resources":[],"events":[]})", "days: expected a list, found an object"},
      {with(R"("periods":6)", R"("periods":-1)"), "days[0].periods: expected an unsigned 32-bit integer, found -1"},
      {with(R"("periods":6)", R"("periods":4294967296)"),
       "days[0].periods: expected an unsigned 32-bit integer, found 4294967296"},
      {with(R"("periods":6)", R"("periods":6.5)"), "days[0].periods: expected an unsigned 32-bit integer, found 6.5"},
      {with(R"("periods":6)", R"("periods":6.0)"), "days[0].periods: expected an unsigned 32-bit integer, found 6.0"},
      {with(R"("periods":6)", R"("periods":1e2)"), "days[0].periods: expected an unsigned 32-bit integer, found 100.0"},
      {with(R"("periods":6)", R"("periods":"6")"), "days[0].periods: expected an unsigned 32-bit integer, found a string"},
      {with(R"("periods":6)", R"("periods":null)"), "days[0].periods: expected an unsigned 32-bit integer, found null"},
      {with(R"({"id":"mon","periods":6})", R"({"periods":6})"), "days[0]: missing field `id`"},
      {with(R"({"id":"mon","periods":6})", R"(["mon",6])"), "days[0]: expected an object, found a list"},
      {with(R"("kind":"teacher")", R"("kind":"teacher","group":5)"), "resources[0].group: expected a string, found 5"},
      {with(R"("unavailable":[{"day":"mon","period":1}])", R"("unavailable":[{"day":"mon"}])"),
       "resources[0].unavailable[0]: missing field `period`"},
      {with(R"("sessions":[2,1])", R"("sessions":[2,-1])"),
       "events[2].sessions[1]: expected an unsigned 32-bit integer, found -1"},
      {with(R"("sessions":[1]},{"id":"b")", R"("sessions":[1],"allowSameDay":null},{"id":"b")"),
       "events[0].allowSameDay: expected a boolean, found null"},
      {with(R"("sessions":[1]},{"id":"b")", R"("sessions":[1],"label":1},{"id":"b")"),
       "events[0].label: expected a string, found 1"},
      {with(R"("resources":[],"sessions")", R"("resources":[true],"sessions")"),
       "events[1].resources[0]: expected a string, found true"},
      {with(R"("session":0)", R"("session":-1)"), "placements[0].session: expected an unsigned 64-bit integer, found -1"},
      {with(R"("session":0,"day":"mon","period":1)", R"("session":0,"day":"mon","period":1,"fixed":null)"),
       "placements[0].fixed: expected a boolean, found null"},
      {with(R"("options":{)", R"("version":1.5,"options":{)"), "version: expected a signed 64-bit integer, found 1.5"},
      {with(R"("options":{)", R"("notes":[1],"options":{)"), "notes[0]: expected a string, found 1"},
      {with(R"("options":{)", R"("options":{"seed":-1,)"), "options.seed: expected an unsigned 64-bit integer, found -1"},
      {with(R"("options":{)", R"("options":{"keepPlacements":null,)"),
       "options.keepPlacements: expected a boolean, found null"},
      {with(R"("options":{)", R"("options":{"lunchAfter":-4,)"),
       "options.lunchAfter: expected an unsigned 32-bit integer, found -4"},
      {with(R"("options":{)", R"("options":{"historyLength":0.5,)"),
       "options.historyLength: expected an unsigned 64-bit integer, found 0.5"},
      {with(R"("options":{)", R"("options":{"weights":null,)"), "options.weights: expected an object, found null"},
      {with(R"("options":{)", R"("options":{"weights":{"sameDay":9223372036854775808},)"),
       "options.weights.sameDay: expected a signed 64-bit integer, found 9223372036854775808"},
      {with(R"("second":["b"])", R"("second":["b"],"ordered":null)"),
       "options.adjacency[0].ordered: expected a boolean, found null"},
      {with(R"("allowed":["b"])", R"("allowed":"b")"), "options.pullouts[0].sources[0].allowed: expected a list, found a string"},
      {with(R"({"resource":"t","allowed":["b"]})", R"({"allowed":["b"]})"),
       "options.pullouts[0].sources[0]: missing field `resource`"},
      {with(R"("options":{)", R"("options":null,"x":{)"), "options: expected an object, found null"},
  };
  for (const Case& c : cases) {
    const Read<Problem> r = read_problem(c.text);
    // The whole fault is compared, so path, wording and the value found are all fixed by the
    // table; the text is printed to identify the case.
    EXPECT_EQ(r.fault, c.fault) << c.text;
  }
}

TEST(ReadProblem, TextFaultsComeFromTheJsonReader) {
  const std::string texts[] = {"", "not json", "{\"days\":[]", std::string(empty_problem) + " x",
                               R"({"days":[],"days":[],"resources":[],"events":[]})"};
  for (const std::string& text : texts) {
    const Read<Problem> r = read_problem(text);
    // The reader must pass the parser's message on unchanged, with no path or prefix added.
    EXPECT_EQ(r.fault, json::parse(text).error) << text;
    EXPECT_NE(r.fault.find("line 1, column"), std::string::npos) << r.fault;
  }
  // `rfind` with position 0 can match only at the start, so this tests a prefix; the place that
  // follows the message is not compared.
  EXPECT_EQ(read_problem(R"({"days":[],"days":[],"resources":[],"events":[]})").fault.rfind("duplicate field `days`", 0),
            0u);
}

TEST(ReadMoveRequest, Faults) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // A fault inside the embedded problem gets `problem` as the start of its path, while the
  // request's own members stand without a prefix. A null `session` is a fault, not a request for
  // the default.
  const Case cases[] = {
      {R"({"eventId":"e"})", "missing field `problem`"},
      {R"({"problem":{"days":[],"resources":[],"events":[]}})", "missing field `eventId`"},
      {R"({"problem":{"days":[],"resources":[]},"eventId":"e"})", "problem: missing field `events`"},
      {R"({"problem":{"days":[],"resources":[],"events":[]},"eventId":"e","depth":-1})",
       "depth: expected an unsigned 32-bit integer, found -1"},
      {R"({"problem":{"days":[],"resources":[],"events":[]},"eventId":"e","session":null})",
       "session: expected an unsigned 64-bit integer, found null"},
  };
  for (const Case& c : cases) EXPECT_EQ(read_move_request(c.text).fault, c.fault) << c.text;
}

}  // namespace
}  // namespace tt::solve
