import { describe, expect, it } from "vitest";
import { indexRecords } from "../../../../src/app/checks";
import { comparisonRows, orderedRows, pairDifferences, scoreWithoutMoves, teacherSummaries } from "../../../../src/app/timetable/proposals/comparison";
import type { BuildOption } from "../../../../src/app/timetable/proposals/optionList";
import { teacherFigures, teacherSummary } from "../../../../src/app/timetable/proposals/teacherFigures";
import { teacherWeek } from "../../../../src/app/timetable/proposals/teacherWeek";
import { differingClassPeriods, sameTimetable, timetableDifference } from "../../../../src/app/timetable/proposals/timetableDifference";
import type { ScoreItemKey } from "../../../../src/app/solve";
import type { TimetableCell } from "../../../../src/model";
import { assignment, cell, cells, gradeClass, slot, store, subject, teacher } from "../../../helpers/storeFixtures";
import { report } from "./optionFixtures";

const school = store({
  classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2")],
  subjects: [subject("ma", "数学"), { ...subject("en", "英語"), shortName: "英" }, { ...subject("pe", "体育"), shortName: "" }],
  teachers: [teacher("t1", "佐藤", ["mon-3"]), teacher("t2", "鈴木")],
  assignments: [
    assignment("a", { classIds: ["c1"], subjectId: "ma", teacherIds: ["t1"], weeklyPeriods: 3 }),
    assignment("b", { classIds: ["c2"], subjectId: "en", teacherIds: ["t1", "t2"], weeklyPeriods: 2 }),
    assignment("j", { classIds: ["c1", "c2"], subjectId: "pe", teacherIds: ["t2"], weeklyPeriods: 1 }),
  ],
});
const index = indexRecords(school);

describe("equality and difference of timetables", () => {
  const base = [...cells("a", "mon-1", "tue-1"), cell("b", "mon-2")];
  it.each([
    ["the same pairs in another order", [...base].reverse(), true, 0],
    ["one cell moved", [...cells("a", "mon-1", "tue-2"), cell("b", "mon-2")], false, 1],
    ["one cell more", [...base, cell("j", "wed-1")], false, 1],
    ["a repeated pair: same set, not the same count", [...base, cell("b", "mon-2")], false, 0],
    ["two cells fewer", [cell("a", "mon-1")], false, 2],
  ])("%s", (_, other, same, difference) => {
    expect(sameTimetable(base, other)).toBe(same);
    expect(timetableDifference(base, other)).toBe(difference);
    expect(timetableDifference(other, base)).toBe(difference);
  });

  it("marks the class periods whose lessons differ or exist in one timetable only", () => {
    const first = [...cells("a", "mon-1", "tue-1"), cell("j", "wed-1"), cell("b", "mon-1")];
    const second = [...cells("a", "mon-1", "tue-2"), cell("j", "wed-2"), cell("b", "mon-1"), cell("gone", "fri-1")];
    expect([...differingClassPeriods(index, first, second)].sort()).toEqual(
      ["c1:tue-1", "c1:tue-2", "c1:wed-1", "c1:wed-2", "c2:wed-1", "c2:wed-2"].sort(),
    );
    expect(differingClassPeriods(index, first, [...first].reverse()).size).toBe(0);
  });
});

describe("teacher figures", () => {
  it.each([
    // mon: 1, 2, 5 taught, 3 unavailable → one gap (4); tue: 1 alone.
    ["gaps skip unavailable periods", [...cells("a", "mon-1", "mon-5", "tue-1"), cell("b", "mon-2")], { gaps: 1, firstPeriods: 2, maxPerDay: 3, heavyDays: 0, periods: 4 }],
    ["five lessons make a heavy day", cells("a", "wed-1", "wed-2", "wed-3", "wed-4", "wed-6"), { gaps: 1, firstPeriods: 1, maxPerDay: 5, heavyDays: 1, periods: 5 }],
    ["no lessons", [cell("j", "mon-1")], { gaps: 0, firstPeriods: 0, maxPerDay: 0, heavyDays: 0, periods: 0 }],
  ])("%s", (_, timetable, figures) => {
    expect(teacherFigures(index, "t1", timetable)).toEqual(figures);
  });

  it("counts teachers with 8 gaps or 4 first periods and sums the heavy days", () => {
    const days = ["mon", "tue", "wed", "thu"];
    // t1 (b): the first period on four days; t2 (b, j): the first and sixth, 4 gaps a day.
    const spread: TimetableCell[] = days.flatMap((day) => [cell("b", `${day}-1`), cell("j", `${day}-6`)]);
    const heavy = cells("a", "fri-1", "fri-2", "fri-3", "fri-4", "fri-5");
    expect(teacherSummary(index, [...spread, ...heavy])).toEqual({ gapTotal: 16, manyGapTeachers: 1, manyFirstTeachers: 2, heavyDays: 1 });
  });
});

function option(id: number, counts: Partial<Record<ScoreItemKey, number>>, timetable: TimetableCell[], fields: Parameters<typeof report>[1] = {}): BuildOption {
  return { id, seed: id, mode: "fresh", note: "はじめから組む", timetable, report: report(counts, fields), ms: 1234 };
}

describe("the comparison rows", () => {
  const first = option(1, { sameDay: 2, classHole: 1 }, cells("a", "mon-1"));
  const second = option(2, { sameDay: 1, classHole: 1, acrossLunch: 0 }, cells("a", "mon-2"), { adjacencyRules: { avoid: 1, prefer: 0 } });
  const third = option(3, { sameDay: 1, classHole: 1 }, cells("a", "mon-1"), { unplacedPeriods: 2 });

  it("puts the differing rows first, marks every smallest value and leaves out rows without their rules", () => {
    const options = [first, second, third];
    const rows = comparisonRows(options, teacherSummaries(index, options), cells("a", "mon-1"));
    const { differing, same } = orderedRows(rows);
    expect(differing.map((row) => [row.key, row.values, row.smallest])).toEqual([
      ["unplaced", [0, 0, 2], [true, true, false]],
      ["sameDay", [2, 1, 1], [false, true, true]],
      ["changed", [0, 1, 0], [true, false, true]],
    ]);
    expect(same.map((row) => row.key)).toEqual([
      "classHole",
      "adjacentAvoid",
      "teacherGapTotal",
      "manyGapTeachers",
      "manyFirstTeachers",
      "heavyDays",
      "teacherConsecutive",
      "teacherDayBalance",
      "groupDayBalance",
      "edgePeriod",
    ]);
    expect(rows.find((row) => row.key === "manyGapTeachers")?.label).toBe("空きコマが週 8 コマ以上の教員");
  });

  it("with one option marks nothing and calls nothing all-same; without a current timetable there is no changed row", () => {
    const rows = comparisonRows([third], teacherSummaries(index, [third]), []);
    expect(rows.some((row) => row.allSame || row.smallest.some(Boolean))).toBe(false);
    expect(rows.map((row) => row.key)).not.toContain("changed");
    expect(rows.map((row) => row.key)).not.toContain("acrossLunch");
  });

  it("shows the crossing of lunch only when some option has it, and the pairs' differences", () => {
    const crossing = option(4, { acrossLunch: 1 }, cells("a", "mon-1", "mon-3"));
    const rows = comparisonRows([first, crossing], teacherSummaries(index, [first, crossing]), []);
    expect(rows.find((row) => row.key === "acrossLunch")?.values).toEqual([0, 1]);
    expect(pairDifferences([first, second, crossing])).toEqual([
      { a: 1, b: 2, difference: 1 },
      { a: 1, b: 4, difference: 1 },
      { a: 2, b: 4, difference: 2 },
    ]);
  });

  it("takes the cost of moving out of the score", () => {
    const moved = option(5, {}, [], { scoreTotal: 120, score: [{ key: "moved", label: "", count: 3, cost: 30 }] });
    expect(scoreWithoutMoves(moved)).toBe(90);
  });
});

describe("one teacher's week across the options", () => {
  it("lists the lessons per period, marks the periods that differ and sums the figures", () => {
    const options = [option(1, {}, [...cells("b", "mon-1"), cell("j", "mon-2")]), option(2, {}, [...cells("b", "mon-1"), cell("j", "mon-4")])];
    const week = teacherWeek(index, "t2", [slot("mon-1"), slot("mon-2"), slot("mon-4")], cells("b", "mon-1"), options);
    expect(week.columns).toEqual(["いま", "案1", "案2"]);
    expect(week.rows).toEqual([
      { label: "月 1限", differs: false, cells: ["1-2 英", "1-2 英", "1-2 英"] },
      { label: "月 2限", differs: true, cells: ["—", "1-1・1-2 体育", "—"] },
      { label: "月 4限", differs: true, cells: ["—", "—", "1-1・1-2 体育"] },
    ]);
    expect(week.footer.map((line) => [line.label, line.values])).toEqual([
      ["空きコマ", [0, 0, 2]],
      ["1限の授業", [1, 1, 1]],
      ["1日の最大コマ数", [1, 2, 2]],
      ["週のコマ数", [1, 2, 2]],
    ]);
    expect(teacherWeek(index, "t2", [slot("mon-1")], [], options).columns).toEqual(["案1", "案2"]);
  });
});
