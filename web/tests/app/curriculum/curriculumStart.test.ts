import { describe, expect, it } from "vitest";
import { readCurriculumAnswer, type ReadTable } from "../../../src/app/curriculum/curriculumAnswer";
import { curriculumSamples } from "../../../src/app/curriculum/curriculumSamples";
import {
  checkColumns,
  columnPlans,
  combineTables,
  defaultBaseYear,
  entranceYear,
  gradeChoice,
  type PlanOptions,
} from "../../../src/app/curriculum/startColumns";
import { buildStartStore, reportLines } from "../../../src/app/curriculum/startStore";
import { NOW, sequentialIds } from "./documents";

const WEEK = { mon: 6, tue: 6, wed: 6, thu: 6, fri: 6, sat: 0, sun: 0 };

function read(value: unknown): ReadTable[] {
  const reading = readCurriculumAnswer(JSON.stringify(value), { now: NOW, newId: sequentialIds() });
  if (!reading.ok) throw new Error(reading.errors.join("\n"));
  return reading.tables;
}

/** A one-column high-school table with the given rows ([category, subject, units, group?]). */
function oneColumn(rows: [string, string, number, string?][], fields: Record<string, unknown> = {}) {
  return {
    name: "表",
    schoolType: "highschool_general",
    gradeColumns: [{ grade: 1, department: "普通科" }],
    rows: rows.map(([category, subject, units, group]) => ({ category, subject, units: [units], ...(group && { groups: [group] }) })),
    ...fields,
  };
}

function plan(tables: ReadTable[], options: Partial<PlanOptions> = {}) {
  const combined = combineTables(tables, gradeChoice(tables, defaultBaseYear(tables)))!;
  return columnPlans(combined, { periodsPerDay: WEEK, homeroomPeriods: 1, classCounts: {}, ...options });
}

function build(tables: ReadTable[], options: Partial<PlanOptions> = {}, loadTarget = 16) {
  const juniorHigh = tables.every((table) => table.document.schoolType === "juniorhigh");
  return buildStartStore(plan(tables, options), { schoolName: " ", periodsPerDay: options.periodsPerDay ?? WEEK, loadTarget, juniorHigh });
}

describe("choosing the tables' grades", () => {
  it.each([
    ["令和8年度入学生", 2026],
    ["Ｒ元年度", 2019],
    ["平成30年度", 2018],
    ["s50", 1975],
    ["２０２５年度入学生", 2025],
    ["第3期", undefined],
  ])("reads the entrance year of %s as %s", (text, year) => {
    expect(entranceYear(text)).toBe(year);
  });

  it("uses grade 1 of the 2026 table, grade 2 of the 2025 table and grade 3 of the 2024 table", () => {
    const [sample] = curriculumSamples(2026).filter((each) => each.label === "高校・専門学科（表3枚）");
    const tables = readCurriculumAnswer(sample!.json, { now: NOW, newId: sequentialIds() });
    if (!tables.ok) throw new Error("unread");
    expect(defaultBaseYear(tables.tables)).toBe(2026);
    expect(gradeChoice(tables.tables, 2026)).toEqual([[1], [2], [3]]);
    const plans = plan(tables.tables);
    expect(plans.map((each) => [each.label, each.classCount, each.total])).toEqual([
      ["1年 普通科", 6, 30],
      ["1年 商業科", 2, 30],
      ["2年 普通科", 6, 30],
      ["2年 商業科", 2, 30],
      ["3年 普通科", 6, 30],
      ["3年 商業科", 2, 30],
    ]);
  });

  it("keeps the first table's column when two tables give the same grade and department", () => {
    const tables = read({ documents: [oneColumn([["国語", "現代の国語", 2]], { name: "A" }), oneColumn([["国語", "言語文化", 2]], { name: "B" })] });
    const combined = combineTables(tables, [[1], [1]])!;
    expect(combined.collisions).toEqual([{ label: "1年 普通科", used: "A", dropped: ["B"] }]);
    expect(combined.document.rows.map((row) => row.subject)).toEqual(["現代の国語"]);
    expect(combined.document.name).toBe("A ほか1枚");
  });

  it("uses only the high-school tables when junior-high ones are mixed in", () => {
    const tables = read({ documents: [oneColumn([["国語", "現代の国語", 2]]), { ...oneColumn([]), schoolType: "juniorhigh", rows: [{ category: "国語", hours: [140] }] }] });
    const combined = combineTables(tables, [[1], [1]])!;
    expect(combined.mixed).toBe(true);
    expect(combined.document.schoolType).toBe("highschool_general");
    expect(combined.document.jhRows).toEqual([]);
  });
});

describe("a column's weekly periods", () => {
  it("divides junior-high yearly hours by 35 and records the fractions", () => {
    const tables = read({
      name: "中",
      schoolType: "juniorhigh",
      gradeColumns: [{ grade: 1 }],
      rows: [140, 105, 50, 10].map((hours, at) => ({ category: ["国語", "社会", "総合的な学習の時間", "音楽"][at], hours: [hours] })),
    });
    const [only] = plan(tables);
    expect(only!.items.map((item) => [item.name, item.weekly, item.homeroom])).toEqual([
      ["国語", 4, false],
      ["社会", 3, false],
      ["総合的な学習の時間", 1, true],
      ["学級活動", 1, true],
    ]);
    expect(only!.fractions).toEqual(["1年 総合的な学習の時間: 年50時間 → 週1.43コマ → 週1コマ", "1年 音楽: 年10時間 → 週0.29コマ → 作らない（週0コマ）"]);
  });

  it("counts a group once, and keeps members of different credits apart as an issue", () => {
    const [held] = plan(read(oneColumn([["数学", "数学A", 2, "ア"], ["外国語", "論理・表現I", 2, "ア"]])), { homeroomPeriods: 0 });
    expect([held!.total, held!.groups]).toEqual([2, [{ name: "ア", members: 2, weekly: 2 }]]);
    const [split] = plan(read(oneColumn([["数学", "数学A", 2, "ア"], ["外国語", "論理・表現I", 3, "ア"]])), { homeroomPeriods: 0 });
    expect([split!.total, split!.groups, split!.items.some((item) => item.group)]).toEqual([5, [], false]);
    expect(split!.issues).toEqual([{ label: "1年 普通科", group: "ア", members: [{ name: "数学A", weekly: 2 }, { name: "論理・表現I", weekly: 3 }] }]);
  });

  it("replaces the special-activities row by the homeroom count, none when it is 0", () => {
    const table = oneColumn([["国語", "現代の国語", 2]], { specialRows: [{ label: "特別活動（ホームルーム活動）", units: [1] }, { label: "総合的な探究の時間", units: [1] }] });
    expect(plan(read(table), { homeroomPeriods: 2 })[0]!.items.map((item) => [item.name, item.weekly])).toEqual([
      ["現代の国語", 2],
      ["総合的な探究の時間", 1],
      ["LHR", 2],
    ]);
    expect(plan(read(table), { homeroomPeriods: 0 })[0]!.items.map((item) => item.name)).toEqual(["現代の国語", "総合的な探究の時間"]);
  });

  it("checks a read table against its printed totals, a group once", () => {
    const [table] = read(oneColumn([["数学", "数学A", 2, "ア"], ["外国語", "論理・表現I", 2, "ア"], ["国語", "現代の国語", 3]], { columnTotals: [5] }));
    expect(checkColumns(table!.document)).toEqual([{ label: "1年 普通科", computed: 5, stated: 5, matches: true }]);
  });
});

describe("building the store", () => {
  it("makes one 体育館 for 24 periods of use in a week of 30, two for 25", () => {
    const gym = (weekly: number, classes: number) =>
      build(read(oneColumn([["保健体育", "体育", weekly]])), { classCounts: { "1年 普通科": classes }, homeroomPeriods: 0 }).store.rooms.filter((room) => room.type === "special").map((room) => room.name);
    expect(gym(3, 8)).toEqual(["体育館"]);
    expect(gym(5, 5)).toEqual(["体育館1", "体育館2"]);
  });

  it("makes 国語1 to 国語4 for 50 weekly periods with a load target of 16", () => {
    const made = build(read(oneColumn([["国語", "現代の国語", 5]])), { classCounts: { "1年 普通科": 10 }, homeroomPeriods: 0 }, 16);
    expect(made.store.teachers.filter((teacher) => teacher.subject === "国語").map((teacher) => teacher.name)).toEqual(["国語1", "国語2", "国語3", "国語4"]);
  });

  it("adds 担任1, 担任2 when every teacher already has a class, and gives them the homeroom lessons", () => {
    const made = build(read(oneColumn([["国語", "現代の国語", 2]])), { classCounts: { "1年 普通科": 3 } });
    const { teachers, classes, assignments, subjects } = made.store;
    expect(teachers.map((teacher) => [teacher.name, classes.find((each) => each.id === teacher.homeroomClassId)?.label])).toEqual([
      ["国語1", "1-1"],
      ["担任1", "1-2"],
      ["担任2", "1-3"],
    ]);
    const lhr = subjects.find((subject) => subject.name === "LHR")!;
    expect(lhr.shortName).toBe("LHR");
    expect(assignments.filter((assignment) => assignment.subjectId === lhr.id).map((assignment) => teachers.find((t) => t.id === assignment.teacherIds[0])!.name)).toEqual(["国語1", "担任1", "担任2"]);
    expect(made.store.settings.schoolName).toBe("わたしの学校");
    expect(reportLines(made, false)).toContain("担任になる教員が足りなかったので、担任用の教員を 2 人足します（「担任1」など）。");
  });

  it("links a group's lessons per class, with their own teachers and an elective room for the second", () => {
    const made = build(read(oneColumn([["数学", "数学A", 2, "ア"], ["数学", "数学B", 2, "ア"], ["国語", "現代の国語", 4]])), { classCounts: { "1年 普通科": 2 }, homeroomPeriods: 0 });
    const { assignments, rooms, teachers } = made.store;
    const grouped = assignments.filter((assignment) => assignment.linkGroup !== undefined);
    expect(grouped.map((assignment) => [assignment.linkGroup, rooms.find((room) => room.id === assignment.roomId)!.name])).toEqual([
      ["1-1 ア", "1-1教室"],
      ["1-1 ア", "選択教室1"],
      ["1-2 ア", "1-2教室"],
      ["1-2 ア", "選択教室1"],
    ]);
    expect(new Set(grouped.slice(0, 2).map((assignment) => assignment.teacherIds[0])).size).toBe(2);
    expect(teachers.filter((teacher) => teacher.subject === "数学")).toHaveLength(2);
    expect(reportLines(made, true)).toEqual([
      "学級 2、科目 3、仮の教員 3 人、教室 3 室、授業 6 件（週 16 コマ）を作りました。",
      "教員は仮の名前（「国語1」など）です。1人の持ちコマ数は週 4〜8 コマです（目安 16 コマ。担任は HR や総合の分だけ増えます）。",
      "選択の群（その中から1科目を選ぶ科目のまとまり）が 1 あります。同じ群の科目は、クラスごとに「同時に動かす授業」（2 組）として作りました。週コマ数は群で1回だけ数え、科目ごとに別の仮の教員を付けます。学科や学年でまとめて開く群は、作った後に準備の「科目ごとの決まり」でまとめてください。",
      "同じ時間に分かれて受ける授業のために、「選択教室」を 1 室作りました（群の中の1科目は学級の教室、ほかの科目は特別教室か選択教室を使います）。",
    ]);
  });

  it("builds the three-table sample into 24 classes whose weeks are full", () => {
    const [sample] = curriculumSamples(2026).filter((each) => each.label === "高校・専門学科（表3枚）");
    const reading = readCurriculumAnswer(sample!.json, { now: NOW, newId: sequentialIds() });
    if (!reading.ok) throw new Error("unread");
    const { store, over } = build(reading.tables);
    expect(store.classes).toHaveLength(24);
    expect(over).toEqual([]);
    for (const gradeClass of store.classes) {
      const lessons = store.assignments.filter((assignment) => assignment.classIds.includes(gradeClass.id));
      const groups = new Set(lessons.flatMap((lesson) => (lesson.linkGroup ? [lesson.linkGroup] : [])));
      const periods = lessons.filter((lesson) => !lesson.linkGroup).reduce((sum, lesson) => sum + lesson.weeklyPeriods, 0) +
        [...groups].reduce((sum, group) => sum + lessons.find((lesson) => lesson.linkGroup === group)!.weeklyPeriods, 0);
      expect(periods, gradeClass.label).toBe(30);
    }
  });
});
