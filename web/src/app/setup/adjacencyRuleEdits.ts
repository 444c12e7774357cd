// Rules between two subject groups: their texts, the counts of the present timetable,
// adding a rule from two choices (a group, or a whole subject area that becomes one),
// changing its order setting and removing it.

import { listOf, newId, type AdjacencyKind, type Settings, type Store, type StoreAdjacencyRule, type SubjectGroup } from "../../model";
import { adjacencyCheck, adjacencyRuleText, MAX_ADJACENCY_RULES, resolveAdjacencyRules } from "../checks";
import { groupName, reuseOrAddGroup, type GroupContents, type RuleSettings } from "./subjectGroups";

/** The text of a stored rule; a group that is gone reads "消えたグループ". */
export function ruleText(settings: Settings, rule: StoreAdjacencyRule): string {
  const name = (id: string) => {
    const group = listOf(settings.subjectGroups).find((entry) => entry.id === id);
    return group === undefined ? "消えたグループ" : groupName(group);
  };
  return adjacencyRuleText(rule, name(rule.firstGroupId), name(rule.secondGroupId));
}

/** The same kind and order setting between the same groups (either way round when both orders count). */
export function sameRule(a: Omit<StoreAdjacencyRule, "id">, b: Omit<StoreAdjacencyRule, "id">): boolean {
  if (a.kind !== b.kind || a.ordered !== b.ordered) return false;
  if (a.firstGroupId === b.firstGroupId && a.secondGroupId === b.secondGroupId) return true;
  return !a.ordered && a.firstGroupId === b.secondGroupId && a.secondGroupId === b.firstGroupId;
}

export function atRuleLimit(settings: Settings): boolean {
  return listOf(settings.adjacencyRules).length >= MAX_ADJACENCY_RULES;
}

export interface RuleRow {
  readonly rule: StoreAdjacencyRule;
  readonly text: string;
  /** Both groups exist and have subjects, within the first 64 such rules. */
  readonly inEffect: boolean;
  /** What the present timetable does to the rule; absent without a timetable or out of effect. */
  readonly count?: string;
}

export function ruleRows(store: Store): RuleRow[] {
  const inEffect = new Set(resolveAdjacencyRules(store).map((rule) => rule.ruleId));
  const counts =
    store.timetable.length > 0 ? new Map(adjacencyCheck(store, store.timetable).byRule.map((entry) => [entry.ruleId, entry.count])) : undefined;
  return listOf(store.settings.adjacencyRules).map((rule) => {
    const count = inEffect.has(rule.id) ? counts?.get(rule.id) : undefined;
    const what = rule.kind === "avoid" ? `当たっている所が ${count} か所` : `離れている組が ${count} 組`;
    return {
      rule,
      text: ruleText(store.settings, rule),
      inEffect: inEffect.has(rule.id),
      ...(count !== undefined && { count: `いまの時間割では、${what}あります。` }),
    };
  });
}

export function withBothOrders(settings: Settings, ruleId: string, bothOrders: boolean): RuleSettings {
  return {
    subjectGroups: [...listOf(settings.subjectGroups)],
    adjacencyRules: listOf(settings.adjacencyRules).map((rule) => (rule.id === ruleId ? { ...rule, ordered: !bothOrders } : rule)),
  };
}

export function removeRule(settings: Settings, rule: StoreAdjacencyRule): { settings: RuleSettings; message: string } {
  return {
    settings: { subjectGroups: [...listOf(settings.subjectGroups)], adjacencyRules: listOf(settings.adjacencyRules).filter((entry) => entry !== rule) },
    message: `決まりを消しました: ${ruleText(settings, rule)}`,
  };
}

/** One side of a new rule: "" (nothing chosen), "group:{id}" or "area:{name}". */
export type GroupChoice = string;

export const groupChoice = (group: SubjectGroup): GroupChoice => `group:${group.id}`;
export const areaChoice = (area: string): GroupChoice => `area:${area}`;

export interface RuleDraft {
  readonly first: GroupChoice;
  readonly second: GroupChoice;
  readonly kind: AdjacencyKind;
  readonly bothOrders: boolean;
}

export const EMPTY_RULE_DRAFT: RuleDraft = { first: "", second: "", kind: "avoid", bothOrders: true };

export const DUPLICATE_RULE = "同じ決まりが、すでにあります。";
export const RULE_LIMIT = `決まりは ${MAX_ADJACENCY_RULES} 件までです。`;

/** What a choice stands for: a stored group, or the group an area becomes. */
function chosenGroup(settings: Settings, choice: GroupChoice): SubjectGroup | GroupContents | undefined {
  if (choice.startsWith("group:")) return listOf(settings.subjectGroups).find((group) => choice === groupChoice(group));
  if (choice.startsWith("area:")) {
    const area = choice.slice("area:".length);
    return { name: area, subjectIds: [], categories: [area] };
  }
  return undefined;
}

export interface RulePreview {
  /** The rule's text, once both sides are chosen. */
  readonly text?: string;
  /** The same rule is stored already. */
  readonly duplicate: boolean;
}

export function rulePreview(settings: Settings, draft: RuleDraft): RulePreview {
  const built = buildRule(settings, draft);
  if (built === undefined) return { duplicate: false };
  const text = adjacencyRuleText(built.rule, groupName(built.first), groupName(built.second));
  return { text, duplicate: listOf(settings.adjacencyRules).some((rule) => sameRule(rule, built.rule)) };
}

/**
 * The rule the draft makes, with its two groups: an area becomes a group named after it,
 * and each side reuses a stored group with the same name and contents.
 */
function buildRule(settings: Settings, draft: RuleDraft) {
  const first = chosenGroup(settings, draft.first);
  const second = chosenGroup(settings, draft.second);
  if (first === undefined || second === undefined) return undefined;
  const withFirst = reuseOrAddGroup(listOf(settings.subjectGroups), first);
  const withSecond = reuseOrAddGroup(withFirst.groups, second);
  const rule = { kind: draft.kind, firstGroupId: withFirst.group.id, secondGroupId: withSecond.group.id, ordered: !draft.bothOrders };
  return { groups: withSecond.groups, rule, first: withFirst.group, second: withSecond.group };
}

export type RuleAddition = { readonly settings: RuleSettings; readonly message: string } | { readonly refused: string };

export const NO_RULE_YET = "2つのグループを選ぶと、ここに決まりの文が出ます。";

export function addRule(settings: Settings, draft: RuleDraft): RuleAddition {
  const built = buildRule(settings, draft);
  if (built === undefined) return { refused: NO_RULE_YET };
  return addBuilt(settings, built.groups, built.rule);
}

/** Stores the groups and the rule, unless the list is full or the same rule is there already. */
export function addBuilt(settings: Settings, groups: SubjectGroup[], rule: Omit<StoreAdjacencyRule, "id">): RuleAddition {
  const rules = listOf(settings.adjacencyRules);
  if (atRuleLimit(settings)) return { refused: RULE_LIMIT };
  if (rules.some((existing) => sameRule(existing, rule))) return { refused: DUPLICATE_RULE };
  const stored: StoreAdjacencyRule = { id: newId("adjacency"), ...rule };
  const next = { ...settings, subjectGroups: groups, adjacencyRules: [...rules, stored] };
  return { settings: { subjectGroups: groups, adjacencyRules: next.adjacencyRules }, message: `決まりを足しました: ${ruleText(next, stored)}` };
}
