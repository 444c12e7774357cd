// The whole picture of the rooms: every room's usage, the overlaps, unused rooms
// and lessons without rooms; and the filters of the room view.

import { listOf, roomIdsOf, type Assignment, type Room, type Store } from "../../model";
import { roomUsages, type RoomUsage } from "./roomUsage";

export interface RoomSummary {
  readonly rows: readonly RoomUsage[];
  readonly overlapTotal: number;
  readonly unusedRooms: readonly Room[];
  readonly roomlessAssignments: readonly Assignment[];
}

export function roomSummary(store: Store): RoomSummary {
  const rows = roomUsages(store);
  return {
    rows,
    overlapTotal: rows.reduce((sum, row) => sum + row.overlapSlots, 0),
    unusedRooms: rows.filter((row) => row.assignmentCount === 0).map((row) => row.room),
    roomlessAssignments: listOf(store.assignments).filter((a) => roomIdsOf(a).length === 0),
  };
}

export type RoomFilter = "all" | "special" | "normal" | "overlap" | "unused";

export const ROOM_FILTERS: readonly { readonly key: RoomFilter; readonly label: string }[] = [
  { key: "all", label: "すべて" },
  { key: "special", label: "特別教室だけ" },
  { key: "normal", label: "ふつうの教室だけ" },
  { key: "overlap", label: "重なりのある教室だけ" },
  { key: "unused", label: "使われていない教室だけ" },
];

const FILTER_TESTS: Readonly<Record<RoomFilter, (row: RoomUsage) => boolean>> = {
  all: () => true,
  special: (row) => row.room.type === "special",
  normal: (row) => row.room.type !== "special",
  overlap: (row) => row.overlapSlots > 0,
  unused: (row) => row.assignmentCount === 0,
};

export function filterRooms(rows: readonly RoomUsage[], filter: RoomFilter): RoomUsage[] {
  return rows.filter(FILTER_TESTS[filter]);
}

export function roomTypeLabel(type: string): string {
  return type === "special" ? "特別教室" : "ふつうの教室";
}
