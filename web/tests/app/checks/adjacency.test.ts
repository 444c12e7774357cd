import { describe, expect, it } from "vitest";
import { adjacencyCheck, adjacencyHitIndex, adjacencyRuleText, resolveAdjacencyRules } from "../../../src/app/checks";
import type { StoreAdjacencyRule, TimetableCell } from "../../../src/model";
import { assignment, cell, gradeClass, store, subject } from "../../helpers/storeFixtures";

const subjects = [subject("jp", "国語"), subject("jp2", "古典", "国語"), subject("math", "数学"), subject("art", "美術")];
const subjectGroups = [
  { id: "gA", name: "A", subjectIds: ["jp"] },
  { id: "gB", name: "B", subjectIds: [], categories: ["数学"] },
  { id: "gEmpty", name: "", subjectIds: ["missing"] },
];
const assignments = [
  assignment("a", { classIds: ["c1"], subjectId: "jp" }),
  assignment("b", { classIds: ["c1"], subjectId: "math" }),
  assignment("x", { classIds: ["c1"], subjectId: "art" }),
  assignment("a2", { classIds: ["c2"], subjectId: "jp" }),
  assignment("lb", { classIds: ["c2"], subjectId: "math", linkGroup: "L" }),
  assignment("lx", { classIds: ["zz"], subjectId: "art", linkGroup: "L" }),
  assignment("za", { classIds: ["zz"], subjectId: "jp" }),
  assignment("ya", { classIds: ["yy"], subjectId: "jp" }),
  assignment("yb", { classIds: ["yy"], subjectId: "math" }),
];

function rule(kind: "avoid" | "prefer", ordered: boolean, id = "r"): StoreAdjacencyRule {
  return { id, kind, firstGroupId: "gA", secondGroupId: "gB", ordered };
}

function check(rules: StoreAdjacencyRule[], timetable: TimetableCell[], lunchAfter?: number) {
  const school = store({
    classes: [gradeClass("c2", "1-2"), gradeClass("c1", "1-1")],
    subjects,
    assignments,
    settings: { ...store().settings, subjectGroups, adjacencyRules: rules },
  });
  return adjacencyCheck(school, timetable, lunchAfter);
}

const messages = (result: ReturnType<typeof check>) => result.hits.map((hit) => hit.message);

describe("adjacency check", () => {
  it.each([
    ["ordered avoid, B before A", rule("avoid", true), [cell("b", "mon-2"), cell("a", "mon-3")], []],
    [
      "unordered avoid, B before A",
      rule("avoid", false),
      [cell("b", "mon-2"), cell("a", "mon-3")],
      ["1-1 月2限→3限: ［A］と［B］を続けない（どちらの順でも）"],
    ],
    [
      "ordered avoid after a double period of A",
      rule("avoid", true),
      [cell("a", "tue-1"), cell("a", "tue-2"), cell("b", "tue-3")],
      ["1-1 火2限→3限: ［A］のあとに［B］を続けない"],
    ],
    ["a free period between", rule("avoid", false), [cell("a", "mon-1"), cell("b", "mon-3")], []],
    ["different days", rule("avoid", false), [cell("a", "mon-6"), cell("b", "tue-1")], []],
    [
      "a linked lesson counts for every class of its group; store classes first, then the others by id",
      rule("avoid", true),
      [cell("za", "wed-1"), cell("lx", "wed-2"), cell("ya", "wed-3"), cell("yb", "wed-4"), cell("a2", "wed-1"), cell("a", "wed-1"), cell("b", "wed-2")],
      [
        "1-2 水1限→2限: ［A］のあとに［B］を続けない",
        "1-1 水1限→2限: ［A］のあとに［B］を続けない",
        "yy 水3限→4限: ［A］のあとに［B］を続けない",
        "zz 水1限→2限: ［A］のあとに［B］を続けない",
      ],
    ],
  ])("%s", (_case, theRule, timetable, expected) => {
    const result = check([theRule], timetable);
    expect(messages(result)).toEqual(expected);
    expect(result.avoid).toBe(expected.length);
  });

  it("never joins runs across the lunch break", () => {
    const timetable = [cell("a", "mon-4"), cell("b", "mon-5")];
    expect(check([rule("avoid", true)], timetable).avoid).toBe(1);
    expect(check([rule("avoid", true)], timetable, 4).avoid).toBe(0);
  });

  it("records the two periods of an avoid hit and indexes it under both", () => {
    const { hits } = check([rule("avoid", true)], [cell("a", "mon-1"), cell("b", "mon-2")]);
    expect(hits).toEqual([
      { ruleId: "r", kind: "avoid", classId: "c1", day: "mon", periods: [1, 2], message: "1-1 月1限→2限: ［A］のあとに［B］を続けない" },
    ]);
    expect([...adjacencyHitIndex(hits)]).toEqual([
      ["c1:mon-1", hits],
      ["c1:mon-2", hits],
    ]);
  });

  it.each([
    ["two A runs and one B run, one pair adjacent", [cell("a", "mon-1"), cell("b", "mon-2"), cell("a", "tue-1")], []],
    [
      "A and B apart: the A run lacks its partner",
      [cell("a", "mon-1"), cell("a", "mon-2"), cell("b", "tue-3")],
      [{ periods: [1, 2], message: "1-1 月1限: ［A］のすぐあとに［B］を続けたい（となりに相手がありません）" }],
    ],
    [
      "three A runs and two lone B runs: the B side is smaller",
      [cell("a", "mon-1"), cell("a", "tue-1"), cell("a", "wed-1"), cell("b", "thu-3"), cell("x", "thu-4"), cell("b", "thu-5")],
      [
        { periods: [3], message: "1-1 木3限: ［A］のすぐあとに［B］を続けたい（となりに相手がありません）" },
        { periods: [5], message: "1-1 木5限: ［A］のすぐあとに［B］を続けたい（となりに相手がありません）" },
      ],
    ],
    ["B before A does not pair an ordered rule", [cell("b", "fri-1"), cell("a", "fri-2")], [{ periods: [2], message: "1-1 金2限: ［A］のすぐあとに［B］を続けたい（となりに相手がありません）" }]],
  ])("prefer: %s", (_case, timetable, expected) => {
    const result = check([rule("prefer", true)], timetable);
    expect(result.hits.map(({ periods, message }) => ({ periods, message }))).toEqual(expected);
    expect(result.prefer).toBe(expected.length);
  });

  it("counts per rule and leaves out rules it cannot resolve", () => {
    const rules = [
      rule("avoid", false, "r1"),
      { ...rule("avoid", true, "r2"), secondGroupId: "gone" },
      { ...rule("avoid", true, "r3"), secondGroupId: "gEmpty" },
      rule("prefer", false, "r4"),
    ];
    const result = check(rules, [cell("a", "mon-1"), cell("b", "mon-2"), cell("a", "mon-3")]);
    expect(result.byRule).toEqual([
      { ruleId: "r1", kind: "avoid", text: "［A］と［B］を続けない（どちらの順でも）", count: 2 },
      { ruleId: "r4", kind: "prefer", text: "［A］と［B］は続けたい（どちらの順でも）", count: 0 },
    ]);
    expect([result.avoid, result.prefer]).toEqual([2, 0]);
    expect(check([], [cell("a", "mon-1")])).toEqual({ avoid: 0, prefer: 0, byRule: [], hits: [] });
  });
});

describe("adjacency rules", () => {
  it("resolves groups by subject id and by category, at most 64 rules", () => {
    const rules = Array.from({ length: 70 }, (_, i) => ({ ...rule("avoid", true, `r${i}`), firstGroupId: "gB", secondGroupId: "gCat" }));
    const school = store({
      subjects,
      settings: { ...store().settings, subjectGroups: [...subjectGroups, { id: "gCat", name: "C", subjectIds: ["art"], categories: ["国語"] }], adjacencyRules: rules },
    });
    const resolved = resolveAdjacencyRules(school);
    expect(resolved).toHaveLength(64);
    expect(resolved[0]).toMatchObject({ ruleId: "r0", firstSubjects: new Set(["math"]), secondSubjects: new Set(["jp", "jp2", "art"]) });
  });

  it.each([
    ["avoid", true, "A", "B", "［A］のあとに［B］を続けない"],
    ["avoid", false, "A", "", "［A］と［名前なし］を続けない（どちらの順でも）"],
    ["prefer", true, "", "B", "［名前なし］のすぐあとに［B］を続けたい"],
    ["prefer", false, "A", "B", "［A］と［B］は続けたい（どちらの順でも）"],
  ] as const)("text of %s, ordered %s", (kind, ordered, first, second, text) => {
    expect(adjacencyRuleText({ kind, ordered }, first, second)).toBe(text);
  });
});
