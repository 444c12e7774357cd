import { describe, expect, it } from "vitest";
import { gridModel } from "../../../src/app/timetable/grid/gridCells";
import { shownChecks } from "../../../src/app/timetable/shownChecks";
import type { Store } from "../../../src/model";
import { assignment, cells, slot } from "../../helpers/storeFixtures";
import { gridSchool } from "./gridFixtures";

/** The grid school with a second linked lesson in 1-1, a clash, a room that is gone and an avoid rule. */
function markedSchool(): Store {
  const school = gridSchool();
  return {
    ...school,
    settings: {
      ...school.settings,
      subjectGroups: [
        { id: "g1", name: "数", subjectIds: ["数学"] },
        { id: "g2", name: "英", subjectIds: ["英語"] },
      ],
      adjacencyRules: [{ id: "rule", kind: "avoid", firstGroupId: "g1", secondGroupId: "g2", ordered: false }],
    },
    rooms: [...school.rooms],
    assignments: [
      ...school.assignments.map((entry) => (entry.id === "sc" ? { ...entry, roomId: "gone" } : entry)),
      assignment("cal", { classIds: ["c1"], subjectId: "書道", weeklyPeriods: 1, linkGroup: "芸術", roomIds: ["r1", "r2"], roomId: "r1" }),
    ],
    subjects: [...school.subjects, { id: "書道", category: "芸術", name: "書道", shortName: "書", requiresSpecialRoom: false }],
    timetable: [...school.timetable, ...cells("cal", "fri-1"), ...cells("hr", "thu-1")],
  };
}

const school = markedSchool();
const grid = gridModel(school, shownChecks(school, school.timetable), new Set(["c2:mon-4"]));
const at = (classId: string, key: string) => grid.cellAt(classId, slot(key));

describe("a period of the grid", () => {
  it.each([
    ["an empty period that differs", "c2", "mon-4", "月 4限 / 1-2 空き（違う所）"],
    ["two clashing lessons", "c1", "thu-1", "木 1限 / 1-1 国語（衝突）、HR（衝突）"],
    ["a fixed lesson", "c1", "tue-2", "火 2限 / 1-1 国語（固定）"],
    ["a lesson next to one it should not follow", "c1", "mon-3", "月 3限 / 1-1（続けない決まりに当たる所） 英語"],
    ["a linked pair", "c1", "fri-1", "金 1限 / 1-1 美術、書道"],
  ])("names %s", (_case, classId, key, name) => {
    expect(at(classId, key).name).toBe(name);
  });

  it("puts a link group into one chip with its partners counted and described", () => {
    expect(at("c1", "fri-1").chips).toEqual([
      {
        lessonIds: ["art", "cal"],
        shortName: "美術",
        rooms: "教室なし",
        fixed: false,
        others: 1,
        conflicting: false,
        tooltip: "同時に動かす授業（2つ）: 美術（教室なし）、書道（理科室 ほか1） ／ 教室: 理科室・体育館",
      },
    ]);
  });

  it("marks conflicting chips with their conflict texts, and rule hits on the period", () => {
    const clash = at("c1", "thu-1");
    expect(clash.chips.map((chip) => [chip.shortName, chip.conflicting, chip.tooltip])).toEqual([
      ["国語", true, "クラス重複: 1-1"],
      ["HR", true, "クラス重複: 1-1"],
    ]);
    expect(clash.lessonIds).toEqual(["jp", "hr"]);
    expect(at("c1", "mon-3").marks).toEqual({ differs: false, avoid: true, prefer: false, pullout: false });
    expect(at("c1", "mon-3").chips[0]!.tooltip).toBe("続けない決まりに当たっています: 1-1 月2限→3限: ［数］と［英］を続けない（どちらの順でも）");
  });

  it("shows the rooms of a lesson, a room that is gone as not set, and the lock of a fixed lesson", () => {
    expect(at("c2", "mon-2").chips[0]).toMatchObject({ shortName: "理科", rooms: "教室未設定", fixed: false });
    expect(at("c1", "wed-2").chips[0]).toMatchObject({ shortName: "体育", rooms: "体育館" });
    expect(at("c1", "tue-2").chips[0]).toMatchObject({ fixed: true });
  });
});
