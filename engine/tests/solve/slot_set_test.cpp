/*
 * Pins down SlotSet at the edges of its two 64-bit words, slots 0 to 63 and 64 to 127, and run,
 * which is built on such sets. Expected sets are spelled out slot by slot through of, except where
 * the raw words themselves are the point.
 */
#include <gtest/gtest.h>

#include "solve/slot_set.hpp"

namespace tt::solve {
namespace {

SlotSet of(std::initializer_list<int> slots) {
  SlotSet s;
  for (int x : slots) s.set(x);
  return s;
}

TEST(SlotSet, RangesCrossTheWordBoundary) {
  constexpr uint64_t all = ~uint64_t{0};
  const struct {
    int n;
    SlotSet below;
  } cases[] = {{-3, {}},       {0, {}},           {1, {1, 0}},        {63, {all >> 1, 0}}, {64, {all, 0}},
               {65, {all, 1}}, {127, {all, all >> 1}}, {128, {all, all}}, {500, {all, all}}};
  for (const auto& c : cases) EXPECT_EQ(SlotSet::below(c.n), c.below) << c.n;
  EXPECT_EQ(SlotSet::range(62, 4), of({62, 63, 64, 65}));
  EXPECT_EQ(SlotSet::range(126, 10), of({126, 127}));  // cut at the end of the week
  EXPECT_EQ(SlotSet::range(128, 1), SlotSet{});
  // 128 - 5 = 123 slots remain. The length exceeds INT32_MAX, so narrowing it to a signed int
  // would turn it negative.
  EXPECT_EQ(SlotSet::range(5, 4000000000u).count(), 123);
}

TEST(SlotSet, ShiftCountLowestHighest) {
  const SlotSet s = of({0, 63, 64, 100, 127});
  EXPECT_EQ(s.shifted_down(1), of({62, 63, 99, 126}));
  EXPECT_EQ(s.shifted_down(64), of({0, 36, 63}));
  // Slots below the shift fall out: 100 becomes 0 and 127 becomes 27.
  EXPECT_EQ(s.shifted_down(100), of({0, 27}));
  EXPECT_EQ(s.shifted_down(128), SlotSet{});
  EXPECT_EQ(s.count(), 5);
  EXPECT_EQ(s.lowest(), 0);
  EXPECT_EQ(of({70}).lowest(), 70);
  EXPECT_EQ(SlotSet{}.lowest(), -1);
  EXPECT_EQ(s.highest(), 127);
  EXPECT_EQ(of({0, 63}).highest(), 63);
  EXPECT_EQ(of({64}).highest(), 64);
  EXPECT_EQ(SlotSet{}.highest(), -1);
  SlotSet t = s;
  t.reset(63);
  EXPECT_FALSE(t.test(63));
  EXPECT_TRUE(t.test(64));
  EXPECT_EQ(s.without(of({0, 64})), of({63, 100, 127}));
}

TEST(SlotSet, RunFindsStartsOfConsecutiveMembers) {
  const SlotSet m = of({1, 2, 3, 62, 63, 64, 65, 127});
  EXPECT_EQ(run(m, 1), m);
  // 65 and 127 drop out because 66 and 128 are not members.
  EXPECT_EQ(run(m, 2), of({1, 2, 62, 63, 64}));
  EXPECT_EQ(run(m, 4), of({62}));
  EXPECT_EQ(run(m, 5), SlotSet{});
  EXPECT_EQ(run(SlotSet::below(128), 128), of({0}));
  EXPECT_EQ(run(SlotSet::below(128), 129), SlotSet{});
  EXPECT_EQ(run(SlotSet::below(128), 4000000000u), SlotSet{});
}

}  // namespace
}  // namespace tt::solve
