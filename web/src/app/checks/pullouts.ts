// Pull-out lessons (取り出し): an assignment with a pulloutSources list, whose sources
// name the classes the students come from and what those classes may be doing meanwhile.

import { distinct, listOf, type Assignment, type Store, type StorePulloutSource } from "../../model";
import type { RecordIndex } from "./recordIndex";

export function isPullout(assignment: Assignment): boolean {
  return Array.isArray(assignment.pulloutSources);
}

export function pulloutsOf(store: Store): Assignment[] {
  return listOf(store.assignments).filter(isPullout);
}

/** Sources whose class exists and is not one of the pull-out's own classes. */
export function effectiveSources(index: RecordIndex, pullout: Assignment): StorePulloutSource[] {
  const own = listOf(pullout.classIds);
  return listOf(pullout.pulloutSources).filter(
    (source) => index.classes.has(source.classId) && !own.includes(source.classId),
  );
}

/** Allowed subjects of a source, each once. */
export function allowedSubjects(source: StorePulloutSource): string[] {
  return distinct(source.subjectIds);
}
