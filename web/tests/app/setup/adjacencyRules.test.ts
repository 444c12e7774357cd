import { describe, expect, it } from "vitest";
import {
  addRule,
  areaChoice,
  EMPTY_RULE_DRAFT,
  groupChoice,
  removeRule,
  rulePreview,
  ruleRows,
  sameRule,
  withBothOrders,
  type RuleAddition,
} from "../../../src/app/setup/adjacencyRuleEdits";
import { addSuggestion, adjacencySuggestions, suggestionGroupsText } from "../../../src/app/setup/adjacencySuggestions";
import { deleteGroup, groupContents, saveGroup, type RuleSettings } from "../../../src/app/setup/subjectGroups";
import type { Settings, Store, StoreAdjacencyRule, SubjectGroup } from "../../../src/model";
import { assignment, cells, gradeClass, store, subject } from "../../helpers/storeFixtures";

function school(groups: SubjectGroup[] = [], rules: StoreAdjacencyRule[] = [], fields: Partial<Store> = {}): Store {
  const base = store({
    classes: [gradeClass("c1", "1-1")],
    subjects: [
      subject("kiso", "工業技術基礎", "工業"),
      subject("jisshu", "実習", "工業"),
      subject("pe", "体育", "保健体育"),
      subject("hoken", "保健", "保健体育"),
      subject("chem", "化学基礎", "理科"),
      subject("bio", "生物基礎", "理科"),
      subject("music", "音楽I", "芸術"),
      subject("lhr", "LHR", "特別活動"),
      subject("inquiry", "総合的な探究の時間"),
      subject("koten", "古典探究", "国語"),
    ],
    ...fields,
  });
  return { ...base, settings: { ...base.settings, subjectGroups: groups, adjacencyRules: rules } };
}

const group = (id: string, name: string, subjectIds: string[], categories?: string[]): SubjectGroup => ({
  id,
  name,
  subjectIds,
  ...(categories && { categories }),
});
const rule = (id: string, firstGroupId: string, secondGroupId: string, fields: Partial<StoreAdjacencyRule> = {}): StoreAdjacencyRule => ({
  id,
  kind: "avoid",
  firstGroupId,
  secondGroupId,
  ordered: false,
  ...fields,
});

/** The settings after an addition that must succeed. */
function added(addition: RuleAddition): RuleSettings & { message: string } {
  if ("refused" in addition) throw new Error(addition.refused);
  return { ...addition.settings, message: addition.message };
}

const withSettings = (theStore: Store, settings: RuleSettings): Store => ({ ...theStore, settings: { ...theStore.settings, ...settings } });

describe("adding a rule", () => {
  it("turns a whole subject area into a group named after it, and reuses that group later", () => {
    const start = school([group("g-pe", "体育", ["pe"])]);
    const draft = { ...EMPTY_RULE_DRAFT, first: areaChoice("理科"), second: groupChoice(start.settings.subjectGroups![0]!) };
    expect(rulePreview(start.settings, draft)).toEqual({ text: "［理科］と［体育］を続けない（どちらの順でも）", duplicate: false });
    const first = added(addRule(start.settings, draft));
    expect(first.message).toBe("決まりを足しました: ［理科］と［体育］を続けない（どちらの順でも）");
    expect(first.subjectGroups.map(({ name, subjectIds, categories }) => ({ name, subjectIds, categories }))).toEqual([
      { name: "体育", subjectIds: ["pe"], categories: undefined },
      { name: "理科", subjectIds: [], categories: ["理科"] },
    ]);
    expect(first.adjacencyRules).toEqual([
      { id: expect.stringMatching(/^adjacency-/), kind: "avoid", firstGroupId: first.subjectGroups[1]!.id, secondGroupId: "g-pe", ordered: false },
    ]);

    const later = withSettings(start, first);
    const again = { ...draft, kind: "prefer" as const, bothOrders: false };
    const second = added(addRule(later.settings, again));
    expect(second.subjectGroups).toHaveLength(2);
    expect(second.adjacencyRules[1]).toMatchObject({ kind: "prefer", firstGroupId: first.subjectGroups[1]!.id, ordered: true });
    expect(second.message).toBe("決まりを足しました: ［理科］のすぐあとに［体育］を続けたい");
  });

  it("refuses the same rule, either way round when both orders count, and a 65th rule", () => {
    const groups = [group("a", "A", ["pe"]), group("b", "B", ["music"])];
    const theStore = school(groups, [rule("r", "a", "b")]);
    const swapped = { ...EMPTY_RULE_DRAFT, first: "group:b", second: "group:a" };
    expect(rulePreview(theStore.settings, swapped).duplicate).toBe(true);
    expect(addRule(theStore.settings, swapped)).toEqual({ refused: "同じ決まりが、すでにあります。" });
    expect(rulePreview(theStore.settings, { ...swapped, bothOrders: false }).duplicate).toBe(false);
    expect(sameRule(rule("x", "a", "b", { ordered: true }), rule("y", "b", "a", { ordered: true }))).toBe(false);

    const full = school(groups, Array.from({ length: 64 }, (_, at) => rule(`r${at}`, "a", "b", { kind: at % 2 ? "avoid" : "prefer" })));
    expect(addRule(full.settings, { ...swapped, kind: "prefer", bothOrders: false })).toEqual({ refused: "決まりは 64 件までです。" });
  });
});

describe("the rules as listed", () => {
  // 実習 in periods 3 and 4 (one session), then 体育 in period 5; LHR alone on Tuesday.
  const lessons = [
    assignment("jisshu", { classIds: ["c1"], subjectId: "jisshu", weeklyPeriods: 2, sessionLengths: [2] }),
    assignment("pe", { classIds: ["c1"], subjectId: "pe", weeklyPeriods: 1 }),
    assignment("lhr", { classIds: ["c1"], subjectId: "lhr", weeklyPeriods: 1 }),
  ];
  const timetable = [...cells("jisshu", "mon-3", "mon-4"), ...cells("pe", "mon-5"), ...cells("lhr", "tue-1")];

  it("counts what the present timetable breaks, and says which rules are not in effect", () => {
    const base = school([], [], { assignments: lessons, timetable });
    const suggestion = adjacencySuggestions(base).find((entry) => entry.key === "practice-pe")!;
    const withExample = withSettings(base, added(addSuggestion(base.settings, suggestion)));
    const groups = [
      ...withExample.settings.subjectGroups!,
      group("empty", "空", ["gone"]),
      group("hr", "HR", ["lhr"]),
      group("inq", "探究", ["inquiry"]),
    ];
    const rules = [
      ...withExample.settings.adjacencyRules!,
      rule("idle", "empty", "hr"),
      rule("lost", "missing", "hr"),
      rule("prefer", "hr", "inq", { kind: "prefer" }),
    ];
    const theStore = { ...withExample, settings: { ...withExample.settings, subjectGroups: groups, adjacencyRules: rules } };
    expect(ruleRows(theStore).map(({ text, inEffect, count }) => [text, inEffect, count])).toEqual([
      ["［実習］と［体育］を続けない（どちらの順でも）", true, "いまの時間割では、当たっている所が 1 か所あります。"],
      ["［空］と［HR］を続けない（どちらの順でも）", false, undefined],
      ["［消えたグループ］と［HR］を続けない（どちらの順でも）", false, undefined],
      // 探究 has no lessons, so no HR run lacks its partner.
      ["［HR］と［探究］は続けたい（どちらの順でも）", true, "いまの時間割では、離れている組が 0 組あります。"],
    ]);
    expect(ruleRows({ ...theStore, timetable: [] })[0]!.count).toBeUndefined();
  });

  it("rewrites the order setting and removes a rule", () => {
    const theStore = school([group("a", "A", ["pe"]), group("b", "", ["music"])], [rule("r1", "a", "b"), rule("r2", "b", "a")]);
    expect(withBothOrders(theStore.settings, "r1", false).adjacencyRules.map((entry) => entry.ordered)).toEqual([true, false]);
    const removed = removeRule(theStore.settings, theStore.settings.adjacencyRules![1]!);
    expect(removed.message).toBe("決まりを消しました: ［名前なし］と［A］を続けない（どちらの順でも）");
    expect(removed.settings.adjacencyRules.map((entry) => entry.id)).toEqual(["r1"]);
  });
});

describe("the examples", () => {
  it("are offered from the subject names until a rule in effect covers them", () => {
    const base = school();
    expect(adjacencySuggestions(base).map((entry) => [entry.key, entry.text, suggestionGroupsText(entry)])).toEqual([
      ["practice-pe", "［実習］と［体育］を続けない（どちらの順でも）", "［実習］= 工業技術基礎、実習 ／ ［体育］= 体育"],
      ["inquiry-hr", "［探究］と［HR］は続けたい（どちらの順でも）", "［探究］= 総合的な探究の時間 ／ ［HR］= LHR"],
      ["pe-art", "［体育］と［芸術］を続けない（どちらの順でも）", "［体育］= 体育 ／ ［芸術］= 音楽I"],
    ]);
    const [practice] = adjacencySuggestions(base);
    const after = withSettings(base, added(addSuggestion(base.settings, practice!)));
    expect(adjacencySuggestions(after).map((entry) => entry.key)).toEqual(["inquiry-hr", "pe-art"]);
    // The 体育 group of the first example is reused by the third.
    const pe = adjacencySuggestions(after).find((entry) => entry.key === "pe-art")!;
    const both = added(addSuggestion(after.settings, pe));
    expect(both.subjectGroups.map((entry) => entry.name)).toEqual(["実習", "体育", "芸術"]);
    expect(both.adjacencyRules[1]).toMatchObject({ firstGroupId: both.subjectGroups[1]!.id, secondGroupId: both.subjectGroups[2]!.id });
  });

  it("leave out of the second side what the first side holds", () => {
    const theStore = school([], [], { subjects: [subject("x", "体育実習"), subject("pe", "体育")] });
    const practice = adjacencySuggestions(theStore).find((entry) => entry.key === "practice-pe")!;
    expect(suggestionGroupsText(practice)).toBe("［実習］= 体育実習 ／ ［体育］= 体育");
  });
});

describe("subject groups", () => {
  it("save the trimmed name, subjects in list order and areas in area order", () => {
    const theStore = school([group("g", "old", ["pe"], ["芸術"])]);
    const edited = saveGroup(theStore, { name: " 実技 ", subjectIds: ["music", "kiso"], categories: ["理科", "工業"] }, "g");
    expect(edited.message).toBe("グループ「実技」を直しました。");
    expect(edited.subjectGroups).toEqual([{ id: "g", name: "実技", subjectIds: ["kiso", "music"], categories: ["工業", "理科"] }]);
    const created = saveGroup(theStore, { name: "体育", subjectIds: ["pe"], categories: [] });
    expect(created.message).toBe("グループ「体育」を作りました。");
    expect(created.subjectGroups[1]).toEqual({ id: expect.stringMatching(/^group-/), name: "体育", subjectIds: ["pe"] });
    expect(groupContents(theStore, group("x", "x", ["music", "chem"], ["芸術"]))).toBe("教科「芸術」まるごと、化学基礎");
    expect(groupContents(theStore, group("x", "x", []))).toBe("科目がありません");
  });

  it("deleting a group used by two rules removes both", () => {
    const settings: Settings = school([group("a", "A", ["pe"]), group("b", "B", ["music"]), group("c", "C", ["lhr"])], [
      rule("r1", "a", "b"),
      rule("r2", "c", "a"),
      rule("r3", "b", "c"),
    ]).settings;
    expect(deleteGroup(settings, "a")).toEqual({
      subjectGroups: [group("b", "B", ["music"]), group("c", "C", ["lhr"])],
      adjacencyRules: [rule("r3", "b", "c")],
    });
  });
});
