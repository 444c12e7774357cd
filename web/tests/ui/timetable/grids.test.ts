import { describe, expect, it } from "vitest";
import { classGrid } from "../../../src/ui/timetable/grids/classGrid";
import { teacherGrid, teacherOverview } from "../../../src/ui/timetable/grids/teacherGrid";
import { viewsSchool } from "../../helpers/viewsSchool";
import { assignment, cells, store, teacher } from "../../helpers/storeFixtures";

function cellOf(classLabel: string, key: string) {
  const week = classGrid(viewsSchool()).find((w) => w.gradeClass.label === classLabel)!;
  return week.cells.get(key);
}

describe("class grid", () => {
  it.each([
    ["one lesson", "1-1", "tue-1", { subject: "数I", teachers: "サトウ", room: "HR教室", detail: "" }],
    [
      "a joint lesson with two teachers and two rooms, teachers sorted",
      "1-2",
      "wed-2",
      { subject: "体育", teachers: "サトウ / タカハシ", room: "体育館・音楽室", detail: "" },
    ],
    [
      "two lessons in one period, a repeated cell counted once",
      "1-1",
      "mon-1",
      {
        subject: "数I ほか1",
        teachers: "サトウ ほか1",
        room: "HR教室 ほか1",
        detail: "このコマの授業（2つ）: 数I（サトウ、HR教室）、音I（スズキ、音楽室）",
      },
    ],
    ["a lesson whose subject, teacher and room are gone", "1-2", "thu-3", { subject: "?", teachers: "?", room: "?", detail: "" }],
    [
      "two lessons sharing a room name it once",
      "1-10",
      "fri-2",
      { subject: "音I ほか1", teachers: "スズキ ほか1", room: "理科室", detail: "このコマの授業（2つ）: 音I（スズキ、理科室）、現国（タカハシ、理科室）" },
    ],
  ])("%s", (_name, label, key, texts) => {
    expect(cellOf(label, key)).toEqual(texts);
  });

  it("leaves out empty periods and cells of deleted lessons", () => {
    const grid = classGrid(viewsSchool());
    expect(grid.map((w) => [w.gradeClass.label, [...w.cells.keys()]])).toEqual([
      ["1-1", ["mon-1", "tue-1", "wed-2"]],
      ["1-2", ["wed-2", "thu-3"]],
      ["1-10", ["tue-1", "wed-2", "fri-2"]],
    ]);
  });

  it("leaves out the brackets of a lesson with neither teachers nor rooms", () => {
    const school = store({
      ...viewsSchool(),
      assignments: [assignment("x", { classIds: ["c1"], subjectId: "math" }), assignment("y", { classIds: ["c1"], subjectId: "jp" })],
      timetable: [...cells("x", "mon-1"), ...cells("y", "mon-1")],
    });
    expect(classGrid(school)[0]!.cells.get("mon-1")?.detail).toBe("このコマの授業（2つ）: 数I、現国");
  });
});

describe("teacher grid", () => {
  it("shows the first lesson's subject with the classes of every lesson in the period, in label order", () => {
    const sato = teacherGrid(viewsSchool()).find((w) => w.teacher.id === "sato")!;
    expect(sato.cells.get("wed-2")).toEqual({ subject: "体育", classLabels: ["1-1", "1-2", "1-10"] });
    expect(sato.cells.get("mon-1")).toEqual({ subject: "数I", classLabels: ["1-1"] });
    expect(sato.usedPeriods).toBe(3);
  });

  it("counts the placed periods against the assigned ones", () => {
    const rows = teacherOverview(viewsSchool());
    expect(rows.map((row) => [row.teacher.name, row.usedPeriods, row.facts])).toEqual([
      // 3 + 2 + 1 assigned, mon-1, tue-1 and wed-2 placed.
      ["サトウ", 3, { subjects: "数I・?", committee: "教務部", homeroom: "1-1", years: "12", remaining: "3" }],
      // 2 + 2 assigned, mon-1 and fri-2 placed.
      ["スズキ", 2, { subjects: "—", committee: "", homeroom: "", years: "", remaining: "2" }],
      // 2 + 3 assigned, wed-2 and fri-2 placed.
      ["タカハシ", 2, { subjects: "—", committee: "", homeroom: "?", years: "", remaining: "3" }],
    ]);
  });

  it.each([
    ["placed as assigned", ["mon-1", "mon-2"], ""],
    ["placed more than assigned", ["mon-1", "mon-2", "mon-3"], "-1"],
  ])("leaves 残 blank or negative: %s", (_name, keys, remaining) => {
    const school = store({
      teachers: [teacher("t")],
      assignments: [assignment("a", { teacherIds: ["t"], weeklyPeriods: 2 })],
      timetable: cells("a", ...keys),
    });
    expect(teacherOverview(school)[0]!.facts.remaining).toBe(remaining);
  });
});
