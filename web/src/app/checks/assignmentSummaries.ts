// Summaries of the assignments: whether their fixed slots hold their lessons, how many
// use what the older generator does not read, and how their weekly periods are split.

import { listOf, roomIdsOf, sessionLengthsOf, slotKey, type Assignment, type TimeSlot, type TimetableCell } from "../../model";

/** Whether the fixed slots of the assignments hold their lessons. */
export interface FixedPlacement {
  readonly total: number;
  readonly inPlace: number;
  readonly missing: readonly { readonly assignmentId: string; readonly slot: TimeSlot }[];
}

/** Repeated fixed slots count each time. */
export function fixedPlacement(assignments: readonly Assignment[], cells: readonly TimetableCell[]): FixedPlacement {
  const placed = new Set(cells.map((cell) => `${cell.assignmentId}|${slotKey(cell.slot)}`));
  let total = 0;
  const missing: { assignmentId: string; slot: TimeSlot }[] = [];
  for (const assignment of listOf(assignments)) {
    for (const slot of listOf(assignment.fixedSlots)) {
      total++;
      if (!placed.has(`${assignment.id}|${slotKey(slot)}`)) missing.push({ assignmentId: assignment.id, slot });
    }
  }
  return { total, inPlace: total - missing.length, missing };
}

/** How many assignments use what the older generator does not read. */
export interface FeatureCounts {
  /** Assignments with a session longer than one period. */
  readonly sessions: number;
  /** Assignments with no room or with several rooms. */
  readonly rooms: number;
  readonly links: number;
  /** Assignments with at least one pull-out source. */
  readonly pullouts: number;
  /** Assignments with any of the four. */
  readonly total: number;
}

export function featureCounts(assignments: readonly Assignment[]): FeatureCounts {
  const features = listOf(assignments).map((assignment) => ({
    sessions: sessionLengthsOf(assignment).some((length) => length > 1),
    rooms: roomIdsOf(assignment).length !== 1,
    links: Boolean(assignment.linkGroup),
    pullouts: listOf(assignment.pulloutSources).length > 0,
  }));
  const count = (has: (entry: (typeof features)[number]) => boolean) => features.filter(has).length;
  return {
    sessions: count((entry) => entry.sessions),
    rooms: count((entry) => entry.rooms),
    links: count((entry) => entry.links),
    pullouts: count((entry) => entry.pullouts),
    total: count((entry) => entry.sessions || entry.rooms || entry.links || entry.pullouts),
  };
}

/** How the weekly periods of a lesson are split, in words: "2コマ続き 1回 ＋ 1コマ 2回". */
export function sessionText(lengths: readonly number[]): string {
  if (lengths.every((length) => length === 1)) return `1コマずつ ${lengths.length}回`;
  const counts = new Map<number, number>();
  for (const length of lengths) counts.set(length, (counts.get(length) ?? 0) + 1);
  return [...counts]
    .sort(([a], [b]) => b - a)
    .map(([length, count]) => (length === 1 ? `1コマ ${count}回` : `${length}コマ続き ${count}回`))
    .join(" ＋ ");
}
