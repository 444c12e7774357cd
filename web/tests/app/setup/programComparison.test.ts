import { describe, expect, it } from "vitest";
import { assignFromProgram, classTotals, programRows } from "../../../src/app/setup/programComparison";
import type { CourseProgram, GradeClass } from "../../../src/model";
import { assignment, room, store, subject } from "../../helpers/storeFixtures";

const program: CourseProgram = { id: "p", name: "1年普通科", subjectHours: { math: 4, eng: 3, art: 0, gone: 2 } };
const c1: GradeClass = { id: "c1", grade: 1, classNum: 1, label: "1-1", courseProgramId: "p" };
const c2: GradeClass = { id: "c2", grade: 1, classNum: 2, label: "1-2" };
const school = store({
  classes: [c1, c2],
  subjects: [subject("math", "数学I", "数学"), subject("eng", "英語コミュニケーションI", "外国語"), subject("art", "美術I", "芸術")],
  rooms: [room("r1", "1-1教室"), room("r2", "理科室")],
  coursePrograms: [program],
  assignments: [
    assignment("joint", { classIds: ["c1", "c2"], subjectId: "math", weeklyPeriods: 2 }),
    assignment("m1", { classIds: ["c1"], subjectId: "math", weeklyPeriods: 3, teacherIds: ["t1"], roomId: "r2", fixedSlots: [{ day: "mon", period: 1 }] }),
    assignment("other", { classIds: ["c2"], subjectId: "eng", weeklyPeriods: 3 }),
  ],
});

describe("a class's lessons beside its program", () => {
  it.each([
    ["lessons of the class (joint ones too) against the program's total", c1, { lessons: 5, program: 9, matches: false }],
    ["a class without a program", c2, { lessons: 5, program: null, matches: false }],
    ["a program that names a missing record", { ...c2, courseProgramId: "nope" }, { lessons: 5, program: null, matches: false }],
  ])("%s", (_case, gradeClass, expected) => {
    expect(classTotals(school, gradeClass)).toEqual(expected);
  });

  it("matches when the totals are equal; damaged hours count as 0", () => {
    const damaged = { ...program, subjectHours: { math: 5, eng: "3" as unknown as number } };
    expect(classTotals({ ...school, coursePrograms: [damaged] }, c1)).toEqual({ lessons: 5, program: 5, matches: true });
  });

  it("gives one row per program entry in its order, with the class's own lesson", () => {
    const rows = programRows(school, program, "c1");
    expect(rows.map((row) => [row.subjectId, row.subject?.name, row.hours, row.lesson?.id])).toEqual([
      ["math", "数学I", 4, "m1"],
      ["eng", "英語コミュニケーションI", 3, undefined],
      ["art", "美術I", 0, undefined],
      ["gone", undefined, 2, undefined],
    ]);
  });
});

describe("choosing the teachers of a program row", () => {
  it("writes the class's own lesson with the program's periods, keeps the rest, and moves it last", () => {
    const after = assignFromProgram(school, "c1", { subjectId: "math", hours: 4 }, ["t2", "t3"]);
    expect(after.map((a) => a.id)).toEqual(["joint", "other", "m1"]);
    expect(after[2]).toEqual({ ...school.assignments[1], teacherIds: ["t2", "t3"], weeklyPeriods: 4 });
    expect(after[0]).toBe(school.assignments[0]);
  });

  it("makes a new lesson in the first room when the class has none of the subject", () => {
    const after = assignFromProgram(school, "c1", { subjectId: "eng", hours: 3 }, ["t1"]);
    expect(after).toHaveLength(4);
    expect(after[3]).toEqual({
      id: expect.stringMatching(/^assignment-/),
      classIds: ["c1"],
      subjectId: "eng",
      teacherIds: ["t1"],
      roomId: "r1",
      weeklyPeriods: 3,
      fixedSlots: [],
      avoidSameDay: true,
    });
    expect(assignFromProgram({ ...school, rooms: [] }, "c1", { subjectId: "eng", hours: 3 }, [])[3]!.roomId).toBe("");
  });
});
