import { describe, expect, it } from "vitest";
import { ruleGroups, schoolFacts } from "../../../../src/app/setup/subjectRules";
import type { Assignment } from "../../../../src/model";
import { lesson, ruleSchool } from "./ruleSchool";

const rowsOf = (assignments: Assignment[]) => {
  const store = ruleSchool({ assignments });
  return ruleGroups(schoolFacts(store), assignments);
};

describe("rule groups", () => {
  it("makes subject rows in subject order, then elective rows by grade and suffix, the name's prefix removed", () => {
    const rows = rowsOf([
      lesson("m2", ["c2-1"], "music", [], { linkGroup: "2-1 選択A" }),
      lesson("a2", ["c2-1"], "art", [], { linkGroup: "2-1 選択A" }),
      lesson("x", ["c1-1"], "math", []),
      lesson("m1", ["c1-1"], "music", [], { linkGroup: "1-1 選択B" }),
      lesson("a1", ["c1-2"], "art", [], { linkGroup: "普通科（1年） 選択B" }),
      lesson("c1", ["c1-3"], "calli", [], { linkGroup: "1年 選択A" }),
      lesson("c2", ["c1-4"], "calli", [], { linkGroup: "1年 選択A" }),
      lesson("y", ["c1-2"], "pe", []),
      // No blank after the prefix, or nothing after it: the whole name is the suffix.
      lesson("n1", ["c2-2"], "lab", [], { linkGroup: "2-2選択" }),
      lesson("n2", ["c2-2"], "art", [], { linkGroup: "2-2選択" }),
      lesson("n3", ["c2-2"], "lab", [], { linkGroup: "2年 " }),
      lesson("n4", ["c2-2"], "art", [], { linkGroup: "2年 " }),
    ]);
    expect(rows.map((row) => [row.key, row.label, row.members.map((member) => member.id).join(",")])).toEqual([
      ["subject:pe", "体育", "y"],
      ["subject:math", "数学I", "x"],
      ["elective:1:選択A", "1年 選択の群 選択A", "c1,c2"],
      ["elective:1:選択B", "1年 選択の群 選択B", "m1,a1"],
      ["elective:2:2-2選択", "2年 選択の群 2-2選択", "n1,n2"],
      ["elective:2:2年 ", "2年 選択の群 2年 ", "n3,n4"],
      ["elective:2:選択A", "2年 選択の群 選択A", "m2,a2"],
    ]);
  });

  it("summarises sessions, teachers, weekly counts and same-day members", () => {
    const [row] = rowsOf([
      lesson("a", ["c1-1"], "math", ["t1"], { weeklyPeriods: 3, sessionLengths: [2, 1] }),
      lesson("b", ["c1-2"], "math", ["t1", "t2"], { weeklyPeriods: 3 }),
      lesson("c", ["c1-3"], "math", [], { weeklyPeriods: 4, sessionLengths: [2, 2], allowSameDay: true }),
      lesson("d", ["c1-4"], "math", ["t3"], { weeklyPeriods: 3, sessionLengths: [2, 1] }),
    ]);
    expect(row).toMatchObject({
      categories: ["数学"],
      subjectNames: ["数学I"],
      classIds: ["c1-1", "c1-2", "c1-3", "c1-4"],
      weeklyCounts: [{ value: 3, count: 3 }, { value: 4, count: 1 }],
      sessionPattern: "1コマずつ／2+1／2+2",
      sessionBreakdown: [{ value: "1コマずつ", count: 1 }, { value: "2+1", count: 2 }, { value: "2+2", count: 1 }],
      teacherText: "教員まちまち",
      teacherCount: null,
      teacherBreakdown: [{ value: 0, count: 1 }, { value: 1, count: 2 }, { value: 2, count: 1 }],
      joinText: "クラスごと",
      sameDayCount: 1,
    });
  });

  it.each([
    [3, [[3], [2, 1], [1, 1], [2, 1]], "1コマずつ／2+1／3"],
    [4, [[2, 1], [2, 2], [3], [1]], "切り方まちまち"],
  ])("shows up to three session patterns: weekly %d split as %j", (weekly, splits, pattern) => {
    const [row] = rowsOf(splits.map((lengths, at) => lesson(`l${at}`, ["c1-1"], "math", [], { weeklyPeriods: weekly, sessionLengths: lengths })));
    expect(row!.sessionPattern).toBe(pattern);
  });

  it.each([
    ["no teachers", [[]], "教員なし", 0],
    ["two each", [["t1", "t2"], ["t2", "t3", "t3"]], "教員2人", 2],
  ])("names the teacher count: %s", (_case, teachers, text, count) => {
    const [row] = rowsOf(teachers.map((ids, at) => lesson(`l${at}`, [`c1-${at + 1}`], "pe", ids)));
    expect([row!.teacherText, row!.teacherCount]).toEqual([text, count]);
  });

  it.each([
    ["every lesson one class", [["c1-1"], ["c1-2"]], "クラスごと"],
    ["pairs", [["c1-1", "c1-2"], ["c1-3", "c1-4", "c1-3"]], "2クラス合同"],
    ["mixed", [["c1-1", "c1-2"], ["c1-3"]], "合同まちまち"],
  ])("words a subject row's joints: %s", (_case, classes, text) => {
    const [row] = rowsOf(classes.map((classIds, at) => lesson(`l${at}`, classIds, "pe", [])));
    expect(row!.joinText).toBe(text);
  });

  it.each([
    ["one class per group", { "1-1 選択": ["c1-1"], "1-2 選択": ["c1-2"] }, "クラスごと"],
    ["a group per program", { "普通科（1年） 選択": ["c1-1", "c1-2"], "工業科 選択": ["c1-3", "c1-4"] }, "同じ学科でまとめる"],
    ["a group per grade across programs", { "1年 選択": ["c1-1", "c1-2", "c1-3", "c1-4"] }, "学年でまとめる"],
    ["a part of a program", { "1-1 選択": ["c1-1"], "1-2 選択": ["c1-2", "c1-3", "c1-4"] }, "まとめ方まちまち"],
  ])("words an elective row's grouping: %s", (_case, groups, text) => {
    const lessons = Object.entries(groups).flatMap(([name, classIds], at) => [
      lesson(`m${at}`, classIds, "music", [], { linkGroup: name }),
      lesson(`a${at}`, classIds, "art", [], { linkGroup: name }),
    ]);
    // Grade 1 on two programs: 1-1 and 1-2 on one, 1-3 and 1-4 on the other.
    const store = ruleSchool({ assignments: lessons });
    store.classes = store.classes.map((entry) => (entry.grade === 1 && entry.classNum > 2 ? { ...entry, courseProgramId: "cp3" } : entry));
    store.coursePrograms = [...store.coursePrograms, { id: "cp3", name: "工業科", subjectHours: {} }];
    const electives = ruleGroups(schoolFacts(store), lessons).filter((row) => row.kind === "elective");
    expect(electives.map((row) => row.joinText)).toEqual([text]);
  });
});
