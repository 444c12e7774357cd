// The store's pull-out lessons as the solver's entries: per source class, the events
// the class's students may miss.

import { allowedSubjects, pulloutsOf, type RecordIndex } from "../checks";
import { listOf, type Store } from "../../model";
import type { Problem, PulloutEntry } from "./problem";

export function pulloutEntries(problem: Problem, store: Store, index: RecordIndex): PulloutEntry[] {
  const events = listOf(problem.events);
  const members = new Map(
    events.map((event) => [event.id, listOf(event.members).flatMap((id) => index.assignments.get(id) ?? [])]),
  );
  const membersOf = (eventId: string) => members.get(eventId) ?? [];
  // event → class → allowed subjects, both in order of first recording
  const recorded = new Map<string, Map<string, string[]>>();
  for (const pullout of pulloutsOf(store)) {
    const event = events.find((candidate) => listOf(candidate.members).includes(pullout.id));
    if (event === undefined) continue;
    const eventClasses = new Set(membersOf(event.id).flatMap((member) => listOf(member.classIds)));
    for (const source of listOf(pullout.pulloutSources)) {
      const { classId } = source;
      if (!index.classes.has(classId) || listOf(pullout.classIds).includes(classId) || eventClasses.has(classId)) continue;
      const classes = recorded.get(event.id) ?? new Map<string, string[]>();
      const earlier = classes.get(classId);
      const allowed = allowedSubjects(source);
      classes.set(classId, earlier === undefined ? allowed : earlier.filter((id) => allowed.includes(id)));
      recorded.set(event.id, classes);
    }
  }
  return [...recorded].map(([eventId, classes]) => ({
    event: eventId,
    sources: [...classes].map(([classId, allowed]) => ({
      resource: `c:${classId}`,
      allowed: events
        .filter((other) => other.id !== eventId)
        .filter((other) => {
          const withClass = membersOf(other.id).filter((member) => listOf(member.classIds).includes(classId));
          return withClass.length > 0 && withClass.every((member) => allowed.includes(member.subjectId));
        })
        .map((other) => other.id),
    })),
  }));
}
