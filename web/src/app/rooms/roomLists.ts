// Which rooms a lesson uses, which lessons use a room, and how a lesson's room fields are written.

import { listOf, roomIdsOf, type Assignment, type Store } from "../../model";

export function usesRoom(assignment: Assignment, roomId: string): boolean {
  return roomIdsOf(assignment).includes(roomId);
}

/** Lessons that use the room, by any of their room fields. */
export function lessonsUsingRoom(store: Pick<Store, "assignments">, roomId: string): Assignment[] {
  return listOf(store.assignments).filter((a) => usesRoom(a, roomId));
}

/**
 * Writes the lesson's rooms: the distinct non-empty ids; one room is `roomId` alone,
 * otherwise `roomId` is the first (or "") and `roomIds` the whole list.
 */
export function withRooms(assignment: Assignment, roomIds: readonly string[]): Assignment {
  const { roomIds: _old, ...rest } = assignment;
  const ids = [...new Set(roomIds.filter((id) => id !== ""))];
  if (ids.length === 1) return { ...rest, roomId: ids[0]! };
  return { ...rest, roomId: ids[0] ?? "", roomIds: ids };
}

/** Two room lists name the same rooms in the same order. */
export function sameRooms(a: readonly string[], b: readonly string[]): boolean {
  return a.length === b.length && a.every((id, at) => id === b[at]);
}

/** Lessons of one link group are taught as one, so they may share a room. */
export function sameLinkGroup(a: Assignment, b: Assignment): boolean {
  return Boolean(a.linkGroup) && a.linkGroup === b.linkGroup;
}
