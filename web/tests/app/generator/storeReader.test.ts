import { describe, expect, it } from "vitest";
import { readStore } from "../../../src/app/generator/storeReader";
import { lesson, storeWith, week } from "./fixtures";

function periodsOf(periodsPerDay: Record<string, unknown>) {
  const read = readStore({ ...storeWith([]), ...week(periodsPerDay) }, "$");
  return read.ok ? read.value.periodsPerDay : read.error;
}

describe("readStore", () => {
  it.each([
    [{ mon: "5", tue: 5.9, wed: -1, thu: null }, [5, 5, 0, 0, 0, 0, 0]],
    [{ mon: " 4\n", tue: "1e1", wed: ".5e1", thu: "5.", fri: "+3" }, [4, 10, 5, 5, 3, 0, 0]],
    [{ mon: "0x10", tue: "Infinity", wed: "", thu: "3 periods", fri: [6] }, [0, 0, 0, 0, 0, 0, 0]],
    [{ mon: true, tue: false, sat: 1000 }, [1, 0, 0, 0, 0, 1000, 0]],
  ])("converts the periods of %j", (periodsPerDay, counts) => {
    expect(periodsOf(periodsPerDay)).toEqual(counts);
  });

  it.each([
    [{ tue: 1001 }, "1日の時限数が多すぎます（1000 まで）: tue 1001"],
    [{ sun: 1e300 }, "1日の時限数が多すぎます（1000 まで）: sun 2147483647"],
  ])("refuses more periods a day than a week can hold (%j)", (periodsPerDay, error) => {
    expect(periodsOf(periodsPerDay)).toBe(error);
  });

  it.each([
    [1.5, "時限が整数ではありません: 1.5"],
    [2 ** 53, "時限が整数ではありません: 9007199254740992"],
    ["1", "型が正しくありません: $.assignments[0].fixedSlots[0].period（数値が必要です）"],
  ])("refuses the period %j of a time slot", (period, error) => {
    expect(readStore(storeWith([lesson("a", { fixedSlots: [{ day: "mon", period }] })]), "$")).toEqual({ ok: false, error });
  });

  it("reads flags by truthiness and absent numbers as unset", () => {
    const read = readStore(
      storeWith([lesson("a", { avoidSameDay: "x", weeklyPeriods: null })], {
        teachers: [{ id: "t", maxConsecutiveLessons: null }],
      }),
      "$",
    );
    expect(read).toMatchObject({
      ok: true,
      value: {
        balanceWeeklyLoad: true,
        teachers: [{ id: "t", unavailableSlots: [], maxConsecutiveLessons: undefined }],
        assignments: [{ avoidSameDay: true, weeklyPeriods: 0 }],
      },
    });
  });
});
