// Pull-out lessons (取り出し): an assignment with a pulloutSources list, whose sources
// name the classes the students come from and what those classes may be doing meanwhile.

import type { Assignment, Store, StorePulloutSource } from "../../model";
import { distinct, listOf, type StoreIndex } from "./storeIndex";

export function isPullout(assignment: Assignment): boolean {
  return Array.isArray(assignment.pulloutSources);
}

export function pulloutsOf(store: Store): Assignment[] {
  return listOf(store.assignments).filter(isPullout);
}

/** Sources whose class exists and is not one of the pull-out's own classes. */
export function effectiveSources(index: StoreIndex, pullout: Assignment): StorePulloutSource[] {
  const own = listOf(pullout.classIds);
  return listOf(pullout.pulloutSources).filter(
    (source) => index.classes.has(source.classId) && !own.includes(source.classId),
  );
}

/** Allowed subjects of a source, each once. */
export function allowedSubjects(source: StorePulloutSource): string[] {
  return distinct(source.subjectIds);
}
