import { describe, expect, it } from "vitest";
import { conflictMarks } from "../../../src/app/checks";
import { assignment, cell, gradeClass, room, store, teacher } from "../../helpers/storeFixtures";

const base = {
  classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2")],
  teachers: [teacher("t1", "山田", ["mon-1"]), teacher("t2", "佐藤")],
  rooms: [room("r1", "理科室")],
};

describe("conflict marks", () => {
  it.each([
    [
      "lessons of one link group sharing a class and a room",
      [
        assignment("a", { classIds: ["c1"], teacherIds: ["t2"], roomId: "r1", linkGroup: "L" }),
        assignment("b", { classIds: ["c1"], roomIds: ["r1"], roomId: "r1", linkGroup: "L" }),
      ],
      {},
    ],
    [
      "lessons of one link group sharing a teacher",
      [
        assignment("a", { classIds: ["c1"], teacherIds: ["t2"], linkGroup: "L" }),
        assignment("b", { classIds: ["c2"], teacherIds: ["t2"], linkGroup: "L" }),
      ],
      { "mon-2:a": "教員重複: 佐藤", "mon-2:b": "教員重複: 佐藤" },
    ],
    [
      "lessons of different link groups sharing a class",
      [
        assignment("a", { classIds: ["c1"], linkGroup: "L" }),
        assignment("b", { classIds: ["c1", "c2"], linkGroup: "M" }),
      ],
      { "mon-2:a": "クラス重複: 1-1", "mon-2:b": "クラス重複: 1-1" },
    ],
    [
      "a linked and an unlinked lesson sharing a room, one class unknown",
      [
        assignment("a", { classIds: ["gone"], roomId: "r1", linkGroup: "L" }),
        assignment("b", { classIds: ["gone", "c2"], roomId: "r1" }),
      ],
      { "mon-2:a": "クラス重複: gone / 教室重複: 理科室", "mon-2:b": "クラス重複: gone / 教室重複: 理科室" },
    ],
  ])("%s", (_case, assignments, expected) => {
    const timetable = [cell("a", "mon-2"), cell("b", "mon-2")];
    expect(Object.fromEntries(conflictMarks(store({ ...base, assignments, timetable })))).toEqual(expected);
  });

  it("puts the unavailable mark first and joins both texts on each cell", () => {
    const assignments = [
      assignment("a", { classIds: ["c1"], teacherIds: ["t1"] }),
      assignment("b", { classIds: ["c2"], teacherIds: ["t1", "t1"] }),
    ];
    const timetable = [cell("a", "mon-1"), cell("b", "mon-1"), cell("a", "tue-1")];
    expect([...conflictMarks(store({ ...base, assignments, timetable }))]).toEqual([
      ["mon-1:a", "授業不可スロット: 山田 / 教員重複: 山田"],
      ["mon-1:b", "授業不可スロット: 山田 / 教員重複: 山田"],
    ]);
  });

  it("marks a cell whose assignment is gone and checks the rest as usual", () => {
    const assignments = [assignment("a", { classIds: ["c1"], teacherIds: ["unknown-teacher"] })];
    const timetable = [cell("gone", "mon-3"), cell("a", "mon-3"), cell("a", "tue-3")];
    expect(Object.fromEntries(conflictMarks(store({ ...base, assignments, timetable })))).toEqual({
      "mon-3:gone": "授業データ不整合",
    });
  });

  it("names clashing teachers without a record by id, several joined by a comma", () => {
    const assignments = [
      assignment("a", { teacherIds: ["t2", "x"] }),
      assignment("b", { teacherIds: ["x", "t2"] }),
    ];
    const marks = conflictMarks(store({ ...base, assignments, timetable: [cell("a", "fri-6"), cell("b", "fri-6")] }));
    expect(marks.get("fri-6:a")).toBe("教員重複: 佐藤, x");
    expect(marks.get("fri-6:b")).toBe("教員重複: x, 佐藤");
  });
});
