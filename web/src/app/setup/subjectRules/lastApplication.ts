// The last application of subject rules and the lists from before it: the one step that
// can be undone. Kept outside the screen, so that it survives a visit to another screen;
// it counts only while the teachers, lessons and timetable are still the ones it made.

import type { Assignment, Store, Teacher, TimetableCell } from "../../../model";
import { createContainer, type Container } from "../../state/stateContainer";

type RuleLists = Pick<Store, "teachers" | "assignments" | "timetable">;

export interface LastApplication {
  readonly before: RuleLists;
  readonly message: string;
  readonly teachers: readonly Teacher[];
  readonly timetable: readonly TimetableCell[];
  /** The lessons as the state holds them after the application; learnt once the state has them. */
  readonly assignments: readonly Assignment[] | null;
}

/** Holds the last application; sending another (or null) replaces it. */
export const lastApplication: Container<LastApplication | null, LastApplication | null> = createContainer(
  (_last: LastApplication | null, next: LastApplication | null) => next,
  null,
);

/** Whether the state still holds what the application made; identity tells, since every other change replaces a list. */
export function stillApplied(state: RuleLists, last: LastApplication): boolean {
  return (
    state.teachers === last.teachers &&
    state.timetable === last.timetable &&
    (last.assignments === null || state.assignments === last.assignments)
  );
}
