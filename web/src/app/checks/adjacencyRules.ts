// Adjacency rules of the settings, resolved to the subjects of their two groups.

import { listOf, type AdjacencyKind, type Store, type SubjectGroup } from "../../model";

/** The solver reads at most this many rules, so the screens evaluate no more. */
export const MAX_ADJACENCY_RULES = 64;

export interface ResolvedAdjacencyRule {
  readonly ruleId: string;
  readonly kind: AdjacencyKind;
  readonly ordered: boolean;
  readonly firstGroupName: string;
  readonly secondGroupName: string;
  readonly firstSubjects: ReadonlySet<string>;
  readonly secondSubjects: ReadonlySet<string>;
}

/** Rules naming missing groups, or groups without subjects, are left out. */
export function resolveAdjacencyRules(store: Store): ResolvedAdjacencyRule[] {
  const groups = new Map(listOf(store.settings.subjectGroups).map((group) => [group.id, group]));
  const resolved: ResolvedAdjacencyRule[] = [];
  for (const rule of listOf(store.settings.adjacencyRules)) {
    if (resolved.length === MAX_ADJACENCY_RULES) break;
    const first = groups.get(rule.firstGroupId);
    const second = groups.get(rule.secondGroupId);
    if (first === undefined || second === undefined) continue;
    const firstSubjects = groupSubjects(store, first);
    const secondSubjects = groupSubjects(store, second);
    if (firstSubjects.size === 0 || secondSubjects.size === 0) continue;
    resolved.push({
      ruleId: rule.id,
      kind: rule.kind,
      ordered: rule.ordered,
      firstGroupName: first.name,
      secondGroupName: second.name,
      firstSubjects,
      secondSubjects,
    });
  }
  return resolved;
}

/** The store's subjects that the group lists by id or by category. */
export function groupSubjects(store: Store, group: SubjectGroup): Set<string> {
  const ids = listOf(group.subjectIds);
  const categories = listOf(group.categories);
  return new Set(
    listOf(store.subjects)
      .filter((subject) => ids.includes(subject.id) || categories.includes(subject.category))
      .map((subject) => subject.id),
  );
}

export function adjacencyRuleText(
  rule: Pick<ResolvedAdjacencyRule, "kind" | "ordered">,
  firstGroupName: string,
  secondGroupName: string,
): string {
  const a = `［${firstGroupName || "名前なし"}］`;
  const b = `［${secondGroupName || "名前なし"}］`;
  if (rule.kind === "avoid") return rule.ordered ? `${a}のあとに${b}を続けない` : `${a}と${b}を続けない（どちらの順でも）`;
  return rule.ordered ? `${a}のすぐあとに${b}を続けたい` : `${a}と${b}は続けたい（どちらの順でも）`;
}
