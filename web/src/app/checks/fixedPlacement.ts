// Whether the fixed slots of the assignments hold their lessons.

import { slotKey, type Assignment, type TimeSlot, type TimetableCell } from "../../model";
import { listOf } from "./storeIndex";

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
