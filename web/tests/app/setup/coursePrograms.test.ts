import { describe, expect, it } from "vitest";
import {
  missingCommonPrograms,
  newProgram,
  programTotal,
  renameProgram,
  teaches,
  weekTotalWarning,
  withHours,
} from "../../../src/app/setup/coursePrograms";
import type { CourseProgram } from "../../../src/model";

const program = (id: string, name: string, subjectHours: Record<string, number> = {}): CourseProgram => ({
  id,
  name,
  subjectHours,
});

describe("course programs", () => {
  it("total every value; a subject belongs while its hours are above 0", () => {
    const general = program("cp-1", "1年普通科", { a: 4, b: 3, c: 2, d: 0 });
    expect(programTotal(general)).toBe(9);
    expect(["a", "d", "x"].map((id) => teaches(general, id))).toEqual([true, false, false]);
    expect(programTotal({ ...general, subjectHours: { a: "4" as unknown as number, b: 2 } })).toBe(2);
  });

  it("take a subject out by setting 0 and back in at 1, not its old hours", () => {
    const start = [program("cp-1", "普通科", { a: 4 })];
    const out = withHours(start, "cp-1", "a", 0);
    expect(out[0]!.subjectHours).toEqual({ a: 0 });
    expect(withHours(out, "cp-1", "a", 1)[0]!.subjectHours).toEqual({ a: 1 });
    expect(start[0]!.subjectHours).toEqual({ a: 4 });
  });

  it("are made with a trimmed name and never with a blank one", () => {
    expect(newProgram("  1年普通科 ")).toMatchObject({ name: "1年普通科", subjectHours: {} });
    expect(newProgram("  ")).toBeNull();
    expect(newProgram("理数科")!.id).toMatch(/^cp-/);
  });

  it.each([
    ["  2年普通科 ", "2年普通科"],
    ["", null],
    ["   ", null],
    ["1年普通科", null],
  ])("renamed with %j give %j", (text, name) => {
    const renamed = renameProgram([program("cp-1", "1年普通科"), program("cp-2", "理数科")], "cp-1", text);
    expect(renamed === null ? null : renamed[0]!.name).toBe(name);
  });

  it("offer the common departments not yet used as names", () => {
    expect(missingCommonPrograms([program("a", "普通科"), program("b", "商業科 ")])).toEqual([
      "理数科",
      "商業科",
      "工業科",
      "農業科",
      "福祉科",
      "総合学科",
    ]);
  });
});

describe("the week against a program's total", () => {
  it.each([
    [30, 28, "週あたりの授業数は 30 コマですが、この課程の合計は 28 時間です。課程表の合計が不足しています。"],
    [30, 32, "この課程の合計は 32 時間ですが、週あたりの授業数は 30 コマです。課程表の合計が週の授業数を上回っています。"],
    [30, 30, null],
  ])("week %d, total %d", (week, total, warning) => {
    expect(weekTotalWarning(week, total)).toBe(warning);
  });
});
