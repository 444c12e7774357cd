// Common rules offered from the subjects' names. Nothing is added unasked: each example
// is shown with its two groups and added only when the user chooses it.

import { listOf, type AdjacencyKind, type Settings, type Store, type Subject } from "../../model";
import { adjacencyRuleText, resolveAdjacencyRules } from "../checks";
import { addBuilt, type RuleAddition } from "./adjacencyRuleEdits";
import { reuseOrAddGroup } from "./subjectGroups";

interface Side {
  readonly name: string;
  readonly matches: (subjectName: string) => boolean;
}

interface Pattern {
  readonly key: string;
  readonly kind: AdjacencyKind;
  readonly first: Side;
  readonly second: Side;
  readonly reason: string;
}

const containsAny =
  (...words: string[]) =>
  (name: string) =>
    words.some((word) => name.includes(word));

const PE: Side = { name: "体育", matches: containsAny("体育") };

// Every pattern counts both orders.
const PATTERNS: readonly Pattern[] = [
  {
    key: "practice-pe",
    kind: "avoid",
    first: { name: "実習", matches: containsAny("実習", "製図", "課題研究", "工業技術基礎") },
    second: PE,
    reason: "着替えや移動に時間がかかる授業が続かないようにします。",
  },
  {
    key: "inquiry-hr",
    kind: "prefer",
    first: {
      name: "探究",
      matches: (name) => containsAny("総合的な探究", "総合的な学習", "総合探究")(name) || name.startsWith("探究"),
    },
    second: { name: "HR", matches: (name) => /hr/i.test(name) || containsAny("ホームルーム", "学活", "学級活動")(name) },
    reason: "探究と HR を続けて、まとまった時間として使えるようにします。",
  },
  {
    key: "pe-art",
    kind: "avoid",
    first: PE,
    second: { name: "芸術", matches: containsAny("音楽", "美術", "書道", "工芸") },
    reason: "教室を移る授業が続かないようにします。",
  },
];

export interface Suggestion {
  readonly key: string;
  readonly kind: AdjacencyKind;
  readonly text: string;
  readonly reason: string;
  readonly first: { readonly name: string; readonly subjects: readonly Subject[] };
  readonly second: { readonly name: string; readonly subjects: readonly Subject[] };
}

/** The examples whose two sides find subjects and that no rule in effect covers already. */
export function adjacencySuggestions(store: Store): Suggestion[] {
  const subjects = listOf(store.subjects);
  const resolved = resolveAdjacencyRules(store);
  const sameSet = (set: ReadonlySet<string>, list: readonly Subject[]) => set.size === list.length && list.every((subject) => set.has(subject.id));
  return PATTERNS.flatMap((pattern) => {
    const first = subjects.filter((subject) => pattern.first.matches(subject.name));
    const second = subjects.filter((subject) => pattern.second.matches(subject.name) && !first.includes(subject));
    if (first.length === 0 || second.length === 0) return [];
    const covered = resolved.some(
      (rule) =>
        rule.kind === pattern.kind &&
        ((sameSet(rule.firstSubjects, first) && sameSet(rule.secondSubjects, second)) ||
          (sameSet(rule.firstSubjects, second) && sameSet(rule.secondSubjects, first))),
    );
    if (covered) return [];
    return [
      {
        key: pattern.key,
        kind: pattern.kind,
        text: adjacencyRuleText({ kind: pattern.kind, ordered: false }, pattern.first.name, pattern.second.name),
        reason: pattern.reason,
        first: { name: pattern.first.name, subjects: first },
        second: { name: pattern.second.name, subjects: second },
      },
    ];
  });
}

/** "［実習］= 実習、製図 ／ ［体育］= 体育": what the two groups hold. */
export function suggestionGroupsText(suggestion: Suggestion): string {
  const side = ({ name, subjects }: Suggestion["first"]) => `［${name}］= ${subjects.map((subject) => subject.name).join("、")}`;
  return `${side(suggestion.first)} ／ ${side(suggestion.second)}`;
}

/** The two groups (listed subjects, no areas; equal stored groups reused) and the rule. */
export function addSuggestion(settings: Settings, suggestion: Suggestion): RuleAddition {
  const contents = (side: Suggestion["first"]) => ({ name: side.name, subjectIds: side.subjects.map((subject) => subject.id) });
  const withFirst = reuseOrAddGroup(listOf(settings.subjectGroups), contents(suggestion.first));
  const withSecond = reuseOrAddGroup(withFirst.groups, contents(suggestion.second));
  return addBuilt(settings, withSecond.groups, {
    kind: suggestion.kind,
    firstGroupId: withFirst.group.id,
    secondGroupId: withSecond.group.id,
    ordered: false,
  });
}
