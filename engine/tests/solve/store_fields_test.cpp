/*
 * Checks the readers that turn loosely typed stored JSON into session lengths, counts, slots and
 * id lists. In these cases bad input raises no error: wrong types and out-of-range numbers are
 * skipped, replaced by a default or cut to the range.
 */
#include <gtest/gtest.h>

#include "solve/store_fields.hpp"

namespace tt::solve {
namespace {

json::Ordered value(const char* text) { return json::parse(text).value; }

// List entries are taken in order and cut so that the sum does not pass the weekly count, then the
// periods left over become sessions of 1: [2, 2, 2] with 3 gives 2 and 1, and [2] with 5 gives 2,
// 1, 1, 1. Huge numbers are cut the same way instead of wrapping.
TEST(StoreFields, SessionLengthsAlwaysSumToTheWeeklyPeriods) {
  struct Case {
    const char* list;  // nullptr: no sessionLengths member
    uint32_t weekly;
    std::vector<uint32_t> lengths;
  } cases[] = {
      {"[3]", 2, {2}},
      {"[2, 2, 2]", 3, {2, 1}},
      {nullptr, 3, {1, 1, 1}},
      {"[2]", 5, {2, 1, 1, 1}},
      {"[0, \"2\", 1.5, -2, null, 2.0, 3]", 4, {2, 2}},  // only integral numbers of at least 1
      {"[1e30]", 2, {2}},
      {"[18446744073709551615]", 1, {1}},
      {"[2]", 0, {}},
      {"{\"0\": 2}", 2, {1, 1}},  // not a list
  };
  for (const Case& c : cases) {
    json::Ordered list = c.list != nullptr ? value(c.list) : json::Ordered();
    EXPECT_EQ(session_lengths(c.list != nullptr ? &list : nullptr, c.weekly), c.lengths) << c.list;
  }
}

// Numbers too large for the result stop at 4294967295; negatives, values that are not numbers and
// a missing member give 0.
TEST(StoreFields, CountsAreFlooredPositiveNumbersUpToU32) {
  struct Case {
    const char* number;
    uint32_t count;
  } cases[] = {
      {"6", 6},     {"3.9", 3},  {"0.5", 0}, {"0", 0}, {"-4", 0}, {"\"6\"", 0}, {"true", 0}, {"null", 0},
      {"1e12", 4294967295u}, {"18446744073709551615", 4294967295u},
  };
  for (const Case& c : cases) {
    json::Ordered v = value(c.number);
    EXPECT_EQ(count(&v), c.count) << c.number;
  }
  EXPECT_EQ(count(nullptr), 0u);
}

TEST(StoreFields, SlotsKeepOnlyWellFormedEntries) {
  json::Ordered teacher = value(R"({"slots": [
      {"day": "mon", "period": 1}, {"day": "xyz", "period": 2.0}, {"day": "tue", "period": 0},
      {"day": "tue", "period": 1.5}, {"day": 3, "period": 1}, {"period": 1}, {"day": "wed"},
      {"day": "wed", "period": "2"}, [1, 2], {"day": "thu", "period": 1e30}]})");
  std::vector<StoreSlot> read = slots(teacher, "slots");
  // Ends the test on a wrong count, since the lines below index the vector.
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].day, "mon");
  EXPECT_EQ(read[0].period, 1);
  EXPECT_EQ(read[1].day, "xyz");  // unknown days are the problem's business
  EXPECT_EQ(read[1].period, 2);
  EXPECT_EQ(read[2].period, 1e30);
  EXPECT_TRUE(slots(value(R"({"slots": {"day": "mon", "period": 1}})"), "slots").empty());
}

TEST(StoreFields, StringListsDropRepeatsAndRoomListsDropEmptyIds) {
  // strings() skips the number 5 but keeps the empty string, which room_list() drops. roomId
  // counts only when roomIds is not a list.
  json::Ordered a = value(R"({"teacherIds": ["T1", 5, "T2", "T1", ""], "roomIds": ["A", "", "A", "B"], "roomId": "Z"})");
  EXPECT_EQ(strings(a, "teacherIds"), (std::vector<std::string>{"T1", "T2", ""}));
  EXPECT_EQ(room_list(a), (std::vector<std::string>{"A", "B"}));

  struct Case {
    const char* assignment;
    std::vector<std::string> rooms;
  } cases[] = {
      {R"({"roomIds": [], "roomId": "Z"})", {}},  // a list wins even when empty
      {R"({"roomIds": "A", "roomId": "Z"})", {"Z"}},
      {R"({"roomId": ""})", {}},
      {R"({"roomId": 3})", {}},
      {R"({})", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(room_list(value(c.assignment)), c.rooms) << c.assignment;
}

}  // namespace
}  // namespace tt::solve
