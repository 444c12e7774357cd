import { describe, expect, it } from "vitest";
import { indexRecords } from "../../../src/app/checks";
import { classLessonBlocks, teacherLessonRows } from "../../../src/app/setup/assignmentLists";
import { assignment, gradeClass, room, store, subject, teacher } from "../../helpers/storeFixtures";

const school = store({
  classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2"), gradeClass("c10", "1-10")],
  subjects: [
    subject("math2", "数学II", "数学"),
    subject("math1", "数学I", "数学"),
    subject("eng", "英語コミュニケーションI", "外国語"),
    subject("pe", "体育", "保健体育"),
    subject("bio", "生物", "理科"),
  ],
  teachers: [teacher("t1", "山田"), teacher("t2", "佐藤")],
  rooms: [room("gym", "体育館"), room("field", "グラウンド")],
  assignments: [
    assignment("math2", { classIds: ["c1"], subjectId: "math2", weeklyPeriods: 2, teacherIds: ["t1"], roomId: "" }),
    assignment("pe", { classIds: ["c1", "c2"], subjectId: "pe", weeklyPeriods: 3, teacherIds: ["t1", "t2"], roomId: "gym", roomIds: ["gym", "field"], sessionLengths: [2, 1], allowSameDay: true }),
    assignment("math1", { classIds: ["c1"], subjectId: "math1", weeklyPeriods: 4, roomId: "gone" }),
    assignment("lost", { classIds: ["c1"], subjectId: "nope", weeklyPeriods: 1 }),
    assignment("bio", { classIds: ["c1"], subjectId: "bio", weeklyPeriods: 2, linkGroup: "組1", pulloutSources: [{ classId: "c2", subjectIds: [] }, { classId: "x", subjectIds: [] }] }),
    assignment("eng", { classIds: ["c10", "c2"], subjectId: "eng", weeklyPeriods: 3, teacherIds: ["t1"], linkGroup: "組1" }),
  ],
});
const index = indexRecords(school);

describe("a class's lessons by subject area", () => {
  it("sorts by area, then subject name, with what is special about each lesson", () => {
    const blocks = classLessonBlocks(index, "c1").map((block) => ({
      category: block.category,
      rows: block.rows.map((row) => [row.subject, row.line, ...row.tags]),
    }));
    expect(blocks).toEqual([
      { category: "カテゴリ未設定", rows: [["教科未設定", "1コマ · 担当未設定 · 教室なし"]] },
      { category: "数学", rows: [["数学I", "4コマ · 担当未設定 · 教室未設定"], ["数学II", "2コマ · 山田 · 教室なし"]] },
      {
        category: "保健体育",
        rows: [["体育", "3コマ · 山田 / 佐藤 · 体育館・グラウンド", "合同: 1-1, 1-2", "回の切り方: 2コマ続き 1回 ＋ 1コマ 1回", "同じ日に2回あってよい"]],
      },
      {
        category: "理科",
        rows: [["生物", "2コマ · 担当未設定 · 教室なし", "取り出し（対象: 1-2, ?。準備の「取り出し」で直します）", "同時に動かす: 1-10・1-2 英語コミュニケーションI"]],
      },
    ]);
  });

  it("has no blocks for a class without lessons", () => {
    expect(classLessonBlocks(index, "c10").map((block) => block.category)).toEqual(["外国語"]);
    expect(classLessonBlocks(index, "none")).toEqual([]);
  });
});

describe("a teacher's lessons", () => {
  it("orders by the first class label in Japanese order (1-2 before 1-10), then area and name", () => {
    expect(teacherLessonRows(index, "t1").map(({ classes, subject, weekly, rooms }) => [classes, subject, weekly, rooms])).toEqual([
      ["1-1", "数学II", 2, "教室なし"],
      ["1-1, 1-2", "体育", 3, "体育館・グラウンド"],
      ["1-10, 1-2", "英語コミュニケーションI", 3, "教室なし"],
    ]);
    expect(teacherLessonRows(index, "nobody")).toEqual([]);
  });
});
