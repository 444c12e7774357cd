import { describe, expect, it } from "vitest";
import { verifyInput } from "../../../src/app/generator";
import { lesson, storeWith } from "./fixtures";

const cell = (assignmentId: string, day: string, period: number) => ({ assignmentId, slot: { day, period } });

describe("verifyInput", () => {
  it.each([
    ["an empty timetable", [], [], []],
    [
      "an unknown assignment, which takes part in no other check",
      [lesson("a")],
      [cell("x", "mon", 1), cell("x", "mon", 1)],
      [
        ["unknown-assignment", "存在しない授業ID: x（月1限）"],
        ["unknown-assignment", "存在しない授業ID: x（月1限）"],
      ],
    ],
    [
      "one assignment twice in a slot, counted twice toward its weekly periods",
      [lesson("a")],
      [cell("a", "tue", 2), cell("a", "tue", 2)],
      [
        ["duplicate-cell", "同じ授業が同じコマに2回あります: a（火2限）"],
        ["over-weekly", "週コマ数を超えて置かれています: a（週1コマに対して2コマ）"],
      ],
    ],
    [
      "two lessons without a room in one slot",
      [lesson("a", { roomId: "", classIds: ["c1"], teacherIds: [] }), lesson("b", { roomId: "", classIds: ["c2"], teacherIds: [] })],
      [cell("a", "wed", 1), cell("b", "wed", 1)],
      [
        ["unknown-room", "未登録の教室の授業が置かれています: （水1限）a"],
        ["unknown-room", "未登録の教室の授業が置かれています: （水1限）b"],
        ["room-overlap", "教室が重なっています: （水1限）a と b"],
      ],
    ],
    [
      "three periods in a row with the default limit, on a day that is no day key",
      [lesson("a", { weeklyPeriods: 3 })],
      [cell("a", "holiday", 2), cell("a", "holiday", 1), cell("a", "holiday", 3)],
      [["consecutive", "連続上限に達しています: a holiday（3連続、上限3）"]],
    ],
    ["two periods in a row with the default limit", [lesson("a", { weeklyPeriods: 2 })], [cell("a", "mon", 1), cell("a", "mon", 2)], []],
    [
      "an avoid-same-day lesson twice on Monday, with a weekly count that is no integer",
      [lesson("a", { avoidSameDay: true, weeklyPeriods: 1.5 })],
      [cell("a", "mon", 1), cell("a", "mon", 4)],
      [
        ["same-day", "同日重複回避の授業が同じ日に2回あります: c 月 a と a"],
        ["over-weekly", "週コマ数を超えて置かれています: a（週1.5コマに対して2コマ）"],
      ],
    ],
    [
      "class and teacher overlaps and an unavailable slot, with repeated ids counted once",
      [lesson("a", { classIds: ["c", "c"], roomId: "r1" }), lesson("b", { teacherIds: ["t", "t"], roomId: "r2" })],
      [cell("a", "fri", 5), cell("b", "fri", 5)],
      [
        ["teacher-unavailable", "教員の授業不可コマに置かれています: t（金5限）a"],
        ["unknown-room", "未登録の教室の授業が置かれています: r1（金5限）a"],
        ["class-overlap", "学級が重なっています: c（金5限）a と b"],
        ["teacher-overlap", "教員が重なっています: t（金5限）a と b"],
        ["teacher-unavailable", "教員の授業不可コマに置かれています: t（金5限）b"],
        ["unknown-room", "未登録の教室の授業が置かれています: r2（金5限）b"],
      ],
    ],
    [
      "two slots whose day and period would join into the same text",
      [lesson("a", { classIds: ["c"], teacherIds: [] }), lesson("b", { classIds: ["c"], teacherIds: [], roomId: "r2" })],
      [cell("a", "mon-", 1), cell("b", "mon", -1)],
      [["unknown-room", "未登録の教室の授業が置かれています: r2（月-1限）b"]],
    ],
  ])("checks %s", (_case, assignments, timetable, expected) => {
    const store = storeWith(assignments, { teachers: [{ id: "t", unavailableSlots: [{ day: "fri", period: 5 }] }] });
    const violations = verifyInput({ store, timetable });
    expect(violations).toEqual(expected.map(([kind, message]) => ({ kind, message })));
  });

  it("prints the strictest teacher's limit as it stands", () => {
    const store = storeWith([lesson("a", { weeklyPeriods: 3, teacherIds: ["t", "u"] })], {
      teachers: [{ id: "t", maxConsecutiveLessons: 2.5 }, { id: "u" }],
    });
    expect(verifyInput({ store, timetable: [cell("a", "mon", 1), cell("a", "mon", 2), cell("a", "mon", 3)] })).toEqual([
      { kind: "consecutive", message: "連続上限に達しています: a 月（3連続、上限2.5）" },
    ]);
  });

  it("refuses input of the wrong shape with the error envelope", () => {
    expect(verifyInput({ store: storeWith([]) })).toEqual({ error: "入力を読めません: 必須の項目がありません: $.timetable", ok: false });
  });
});
