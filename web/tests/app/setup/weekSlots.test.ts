import { describe, expect, it } from "vitest";
import { stepInWeek, toggleSlot, type GridDirection } from "../../../src/app/setup/weekSlots";
import { slot } from "../../helpers/storeFixtures";

// Monday 6, Tuesday 4, Wednesday to Friday none, Saturday 3, Sunday none.
const days = [
  { key: "mon", periods: 6 },
  { key: "tue", periods: 4 },
  { key: "wed", periods: 0 },
  { key: "thu", periods: 0 },
  { key: "fri", periods: 0 },
  { key: "sat", periods: 3 },
  { key: "sun", periods: 0 },
] as const;

describe("week slots", () => {
  it("toggle a slot in and out of a list without changing the list given", () => {
    const start = [slot("mon-1"), slot("tue-2")];
    const added = toggleSlot(start, slot("mon-2"));
    expect(added).toEqual([slot("mon-1"), slot("tue-2"), slot("mon-2")]);
    expect(toggleSlot(added, slot("mon-1"))).toEqual([slot("tue-2"), slot("mon-2")]);
    expect(start).toHaveLength(2);
  });

  it.each([
    ["mon-1", "down", "mon-2"],
    ["mon-6", "down", "mon-6"],
    ["mon-1", "up", "mon-1"],
    ["mon-6", "right", "tue-4"],
    ["tue-2", "right", "sat-2"],
    ["sat-3", "right", "sat-3"],
    ["sat-1", "left", "tue-1"],
    ["mon-3", "left", "mon-3"],
  ] as const)("from %s, %s goes to %s", (from, direction, to) => {
    expect(stepInWeek(days, slot(from), direction as GridDirection)).toEqual(slot(to));
  });
});
