import { describe, expect, it } from "vitest";
import { sessionChoices, splitKey } from "../../../src/app/setup/sessionChoices";
import type { PeriodsPerDay } from "../../../src/model";

const week = (periods: number, sat = 0): PeriodsPerDay => ({ mon: periods, tue: periods, wed: periods, thu: periods, fri: periods, sat, sun: 0 });

describe("session-split choices", () => {
  it.each([
    ["4 periods, 6 a day: every split, ascending", 4, week(6), ["1+1+1+1", "2+1+1", "2+2", "3+1", "4"]],
    ["3 periods, every day at 1", 3, week(1), ["1+1+1"]],
    ["sessions no longer than the longest day (Saturday)", 3, week(1, 2), ["1+1+1", "2+1"]],
    ["no day with periods still allows single periods", 2, week(0), ["1+1"]],
    ["a fraction is rounded down", 2.7, week(6), ["1+1", "2"]],
    ["zero", 0, week(6), []],
    ["a negative count", -3, week(6), []],
    ["not a number", Number.NaN, week(6), []],
    ["one period", 1, week(6), ["1"]],
  ])("%s", (_case, weekly, periods, expected) => {
    expect(sessionChoices(weekly, periods).map(splitKey)).toEqual(expected);
  });

  it.each([
    // p(10) = 42; without 9 and 10 exactly 40 are left, which is still shown.
    ["exactly 40 choices are kept", 10, 8, 40, [8, 2]],
    // p(11) = 56: sessions up to 8 give 52, up to 7 give 49, up to 6 give 44, up to 5 give 37.
    ["more than 40 shorten the longest session", 11, 8, 37, [5, 5, 1]],
  ])("%s", (_case, weekly, periods, count, last) => {
    const choices = sessionChoices(weekly, week(periods));
    expect(choices).toHaveLength(count);
    expect(choices[0]).toEqual(new Array(weekly).fill(1));
    expect(choices.at(-1)).toEqual(last);
    expect(choices.every((lengths) => lengths.reduce((a, b) => a + b) === weekly)).toBe(true);
  });

  it("stays quick and small for a damaged weekly count", () => {
    const choices = sessionChoices(100_000, week(6));
    expect(choices).toHaveLength(1);
    expect(choices[0]).toHaveLength(100_000);
  });
});
