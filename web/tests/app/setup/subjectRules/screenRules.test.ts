import { describe, expect, it } from "vitest";
import {
  choosesNothing,
  defaultPairs,
  memberLines,
  memberPicks,
  rowBeside,
  rowStatus,
  ruleGroups,
  rulesFrom,
  rulesName,
  schoolFacts,
  shownRows,
  UNCHANGED,
  type RuleChoices,
} from "../../../../src/app/setup/subjectRules";
import type { Store } from "../../../../src/model";
import { classOf } from "../classOf";
import { lesson, placeholder, realTeacher, ruleSchool } from "./ruleSchool";

const rowsOf = (store: Store) => ruleGroups(schoolFacts(store), store.assignments);

describe("row texts and filters", () => {
  it("shows plain rows as count, 1コマずつ, クラスごと and 教員1人, and none under the rules filter", () => {
    const store = ruleSchool({
      assignments: [lesson("a", ["c1-1"], "math", ["t"]), lesson("b", ["c1-2"], "math", ["t"], { weeklyPeriods: 3 }), lesson("c", ["c1-1"], "pe", ["u"])],
    });
    const rows = rowsOf(store);
    expect(rows.map(rowStatus)).toEqual(["1件・1コマずつ・クラスごと・教員1人（週2コマ 1件）", "2件・1コマずつ・クラスごと・教員1人（週2コマ 1件、週3コマ 1件）"]);
    expect(shownRows(rows, null, "ruled")).toEqual([]);
    expect(shownRows(rows, "数学", "all").map((row) => row.label)).toEqual(["数学I"]);
    expect(shownRows(rows, null, "elective")).toEqual([]);
  });

  it("breaks mixed rows down by session pattern and by teachers", () => {
    const rows = rowsOf(
      ruleSchool({
        assignments: [
          lesson("a", ["c1-1"], "math", ["t"], { weeklyPeriods: 3, sessionLengths: [2, 1] }),
          lesson("b", ["c1-2"], "math", [], { weeklyPeriods: 3, allowSameDay: true }),
          lesson("c", ["c1-3"], "math", ["t", "u"], { weeklyPeriods: 3, sessionLengths: [2, 1] }),
        ],
      }),
    );
    expect(rowStatus(rows[0]!)).toBe(
      "3件・1コマずつが1件、2+1 が2件・クラスごと・教員なしが1件、1人が1件、2人が1件・同じ日に2回あってよい 1件（週3コマ 3件）",
    );
    expect(shownRows(rows, null, "ruled")).toHaveLength(1);
  });

  it.each([
    [["music", "art"], "音楽I・美術I"],
    [["music", "art", "calli", "lab", "math"], "音楽I・美術I・書道I・工業実習 ほか1科目"],
  ] as const)("names an elective row's subjects: %j", (subjects, text) => {
    const rows = rowsOf(ruleSchool({ assignments: subjects.map((subject) => lesson(subject, ["c1-1"], subject, [], { linkGroup: "1-1 選択" })) }));
    expect(rowBeside(rows.find((row) => row.kind === "elective")!)).toBe(text);
  });
});

describe("choosing a row's lessons", () => {
  const store = ruleSchool({
    teachers: [realTeacher("t10", "講師10"), realTeacher("t2", "講師2"), placeholder("p", "保健体育", 1)],
    assignments: [
      lesson("b", ["c2-1"], "pe", ["t10"]),
      lesson("a", ["c1-2", "c1-1"], "pe", ["t2", "p"], { sessionLengths: [2] }),
      lesson("c", [], "pe", []),
    ],
  });
  const facts = schoolFacts(store);
  const [row] = rowsOf(store);

  it("offers picks by sessions, grade, program (its grade left out) and teacher, names in Japanese order with numbers by value", () => {
    store.coursePrograms = [
      { id: "cp1", name: "1年 普通科", subjectHours: {} },
      { id: "cp2", name: "2年　理数科", subjectHours: {} },
    ];
    expect(memberPicks(schoolFacts(store), row!).map(({ label, group, ids }) => [label, group, ids])).toEqual([
      ["すべての授業（3 件）", null, ["b", "a", "c"]],
      ["下の一覧から自分で選ぶ", null, null],
      ["続きコマのある授業だけ", null, ["a"]],
      ["1年だけ", "学年で選ぶ", ["a"]],
      ["2年だけ", "学年で選ぶ", ["b"]],
      ["理数科だけ", "学科で選ぶ", ["b"]],
      ["普通科だけ", "学科で選ぶ", ["a"]],
      ["講師2 の授業だけ", "教員で選ぶ", ["a"]],
      ["講師10 の授業だけ", "教員で選ぶ", ["b"]],
      ["保健体育1 の授業だけ", "教員で選ぶ", ["a"]],
    ]);
  });

  it("lists the lessons by their first class, a lesson without classes last", () => {
    expect(memberLines(facts, row!)).toEqual([
      { id: "a", label: "1-2・1-1 週2・2", detail: "教員2人：講師2、保健体育1" },
      { id: "b", label: "2-1 週2・1コマずつ", detail: "教員1人：講師10" },
      { id: "c", label: "クラスなし 週2・1コマずつ", detail: "教員なし" },
    ]);
  });
});

describe("rules from the editor's choices", () => {
  const store = ruleSchool({
    classes: [...[1, 2, 3].map((n) => classOf(1, n)), ...[1, 2].map((n) => classOf(2, n))],
    assignments: [
      ...["c1-1", "c1-2", "c1-3", "c2-1", "c2-2"].map((id) => lesson(`pe-${id}`, [id], "pe", [])),
      lesson("m", ["c1-1"], "music", [], { linkGroup: "1-1 選択" }),
      lesson("a", ["c1-1"], "art", [], { linkGroup: "1-1 選択" }),
    ],
  });
  const rows = rowsOf(store);
  const [pe, elective] = rows as [(typeof rows)[number], (typeof rows)[number]];
  const choose = (choices: Partial<RuleChoices>): RuleChoices => ({ ...UNCHANGED, ...choices });

  it("builds a rule per checked row with only the same-day choice", () => {
    expect(rulesFrom(rows, choose({ sameDay: "allow" }), null)).toEqual([
      { targetKey: pe.key, sameDay: "allow" },
      { targetKey: elective.key, sameDay: "allow" },
    ]);
    expect(rulesName(rows, null)).toBe("2 行の決まり");
  });

  it("pairs each grade's classes two by two, a class left alone at 0, numbers counted over the row", () => {
    const pairs = defaultPairs(schoolFacts(store), pe);
    expect(pairs).toEqual({ "c1-1": 1, "c1-2": 1, "c1-3": 0, "c2-1": 3, "c2-2": 3 });
    expect(rulesFrom([pe], choose({ join: "pairs", pairs: { ...pairs, "c1-3": 3 } }), null)).toEqual([
      { targetKey: pe.key, join: "custom", joinGroups: [["c1-1", "c1-2"], ["c1-3", "c2-1", "c2-2"]] },
    ]);
    expect(rulesFrom(rows, choose({ join: "pairs", merge: "grade" }), null)).toEqual([
      { targetKey: pe.key, join: "pairs" },
      { targetKey: elective.key, merge: "grade" },
    ]);
  });

  it("limits the rule to chosen lessons and leaves joints out", () => {
    const choices = choose({ join: "grade", sessions: "prefer3", teacherCount: 2, addTeachers: true });
    expect(rulesFrom([pe], choices, ["pe-c1-1"])).toEqual([
      { targetKey: pe.key, assignmentIds: ["pe-c1-1"], sessions: "prefer3", fourAs: "2+2", teacherCount: 2, addTeachers: true },
    ]);
    expect(rulesName([pe], 1)).toBe("「体育」の 1件の授業の決まり");
    expect(rulesName([pe], null)).toBe("「体育」の決まり");
  });

  it.each<[string, Partial<RuleChoices>, boolean, boolean]>([
    ["every choice kept", {}, false, true],
    ["only making placeholders", { addTeachers: true }, false, true],
    ["a shape without a choice", { sessions: "shape", shapes: { "2": "" } }, false, true],
    ["a shape chosen", { sessions: "shape", shapes: { "2": "2" } }, false, false],
    ["a join on a whole row", { join: "perClass" }, false, false],
    ["a join on chosen lessons", { join: "perClass" }, true, true],
    ["a teacher count", { teacherCount: 1 }, true, false],
  ])("%s: nothing to apply is %s", (_case, choices, subset, nothing) => {
    expect(choosesNothing(choose(choices), subset)).toBe(nothing);
  });

  it("turns chosen shapes into session lengths by weekly count", () => {
    const [rule] = rulesFrom([pe], choose({ sessions: "shape", shapes: { "2": "2", "3": "" } }), null);
    expect(rule).toEqual({ targetKey: pe.key, sessionsByWeekly: { "2": [2] } });
  });
});
