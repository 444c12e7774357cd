// The store's adjacency rules as the solver's entries: each group as the events
// holding one of its subjects.

import { resolveAdjacencyRules, type RecordIndex } from "../checks";
import { listOf, type Store } from "../../model";
import type { AdjacencyEntry, Problem } from "./problem";

export function adjacencyEntries(problem: Problem, store: Store, index: RecordIndex): AdjacencyEntry[] {
  const subjectsOf = new Map(
    listOf(problem.events).map((event) => [
      event.id,
      listOf(event.members).flatMap((member) => index.assignments.get(member)?.subjectId ?? []),
    ]),
  );
  const eventsWith = (subjects: ReadonlySet<string>) =>
    [...subjectsOf].filter(([, held]) => held.some((subject) => subjects.has(subject))).map(([id]) => id);
  return resolveAdjacencyRules(store).flatMap((rule) => {
    const first = eventsWith(rule.firstSubjects);
    const second = eventsWith(rule.secondSubjects);
    return first.length === 0 || second.length === 0 ? [] : [{ kind: rule.kind, first, second, ordered: rule.ordered }];
  });
}
