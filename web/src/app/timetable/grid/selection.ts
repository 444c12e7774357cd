// The period chosen on the grid, and how it is named in texts.

import { slotLabel, type TimeSlot } from "../../../model";
import { classLabel, type RecordIndex } from "../../checks";

export interface GridSelection {
  readonly classId: string;
  readonly slot: TimeSlot;
  /** The lesson chosen in the selector; null for "空きにする". */
  readonly lessonId: string | null;
  /** The result text of the last edit. */
  readonly resultText: string;
}

/** "月 1限 / 1-1". */
export function selectionLabel(index: RecordIndex, classId: string, slot: TimeSlot): string {
  return `${slotLabel(slot)} / ${classLabel(index, classId)}`;
}
