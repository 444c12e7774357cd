// Units: the lessons that are placed as one. A link group is one unit ("link:" + group),
// every other assignment is a unit of its own (its id).

import { addToList, type Assignment } from "../../model";

export function unitKey(assignment: Assignment): string {
  return assignment.linkGroup ? `link:${assignment.linkGroup}` : assignment.id;
}

/** Assignments grouped by unit, units in order of first appearance. */
export function groupByUnit(assignments: readonly Assignment[]): Map<string, Assignment[]> {
  const units = new Map<string, Assignment[]>();
  for (const assignment of assignments) addToList(units, unitKey(assignment), assignment);
  return units;
}
