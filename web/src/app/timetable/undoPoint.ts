// Undoing an applied solver result: possible only while the timetable is still the one
// the result produced.

import type { TimetableCell } from "../../model";

export interface UndoPoint {
  readonly before: TimetableCell[];
  /** The timetable the result produced; the state holds this very list until it changes. */
  readonly after: TimetableCell[];
  /** The generation warnings before the result. */
  readonly warnings: string[];
}

export const UNDO_REFUSED = "組んだあとで時間割を直してあるので、戻しませんでした。";
export const UNDO_DONE = "組む前の時間割に戻しました。";

/** A result applied over an empty timetable leaves nothing to go back to. */
export function undoPointFor(current: TimetableCell[], applied: TimetableCell[], warnings: string[]): UndoPoint | null {
  return current.length > 0 ? { before: current, after: applied, warnings } : null;
}

export function canUndo(current: readonly TimetableCell[], undo: UndoPoint): boolean {
  return current === undo.after;
}
