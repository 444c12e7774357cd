// What merging rooms would do, computed before asking: how many lessons move, and
// the target's overlaps and needed periods afterwards.

import type { Store } from "../../model";
import { mergeRoomsEdit, type RoomEdit } from "./roomEdit";
import { roomUsage } from "./roomUsage";

export interface MergePreview {
  readonly edit: RoomEdit;
  readonly moved: number;
  readonly overlapNow: number;
  readonly overlapAfter: number;
  readonly requiredAfter: number;
  readonly totalPeriods: number;
}

export function mergePreview(store: Store, sources: readonly string[], target: string, removeSources: boolean): MergePreview {
  const { edit, moved } = mergeRoomsEdit(store, sources, target, removeSources);
  const now = roomUsage(store, target);
  const after = roomUsage({ ...store, ...edit }, target);
  return {
    edit,
    moved,
    overlapNow: now.overlapSlots,
    overlapAfter: after.overlapSlots,
    requiredAfter: after.requiredPeriods,
    totalPeriods: after.totalPeriods,
  };
}
