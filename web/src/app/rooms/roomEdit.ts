// Room edits: new room and lesson lists, sent together with "applyRoomEdit". The
// timetable is never touched. Lessons that an edit does not concern keep their identity.

import { listOf, newId, roomIdsOf, type Assignment, type Room, type RoomType, type Store } from "../../model";
import { usesRoom, withRooms } from "./roomLists";

export interface RoomEdit {
  readonly rooms: Room[];
  readonly assignments: Assignment[];
}

type Rooms = Pick<Store, "rooms" | "assignments">;

/** The rooms list is always a new array, so that the state shows which edit it came from. */
function edit(store: Rooms, rooms: readonly Room[], assignments: readonly Assignment[] = listOf(store.assignments)): RoomEdit {
  return { rooms: [...rooms], assignments: [...assignments] };
}

export function setLessonRooms(store: Rooms, assignmentId: string, roomIds: readonly string[]): RoomEdit {
  return edit(
    store,
    listOf(store.rooms),
    listOf(store.assignments).map((a) => (a.id === assignmentId ? withRooms(a, roomIds) : a)),
  );
}

/** Deletes the room and takes it out of every lesson; a lesson left without rooms has none. */
export function removeRoomEdit(store: Rooms, roomId: string): RoomEdit {
  return edit(
    store,
    listOf(store.rooms).filter((room) => room.id !== roomId),
    listOf(store.assignments).map((a) =>
      usesRoom(a, roomId) ? withRooms(a, roomIdsOf(a).filter((id) => id !== roomId)) : a,
    ),
  );
}

/**
 * Every lesson that uses a source room uses the target in its place. With `removeSources`
 * the source rooms, now empty, are deleted.
 */
export function mergeRoomsEdit(
  store: Rooms,
  sources: readonly string[],
  target: string,
  removeSources: boolean,
): { edit: RoomEdit; moved: number } {
  const from = new Set(sources.filter((id) => id !== target));
  let moved = 0;
  const assignments = listOf(store.assignments).map((a) => {
    const ids = roomIdsOf(a);
    if (!ids.some((id) => from.has(id))) return a;
    moved++;
    return withRooms(a, ids.map((id) => (from.has(id) ? target : id)));
  });
  const rooms = removeSources ? listOf(store.rooms).filter((room) => !from.has(room.id)) : listOf(store.rooms);
  return { edit: edit(store, rooms, assignments), moved };
}

/** A blank name adds nothing. */
export function addRoomEdit(store: Rooms, name: string, type: RoomType): RoomEdit | null {
  const trimmed = name.trim();
  if (trimmed === "") return null;
  return edit(store, [...listOf(store.rooms), { id: newId("room"), name: trimmed, type }]);
}

/** A blank name changes nothing; without a type the room keeps its own. */
export function renameRoomEdit(store: Rooms, roomId: string, name: string, type?: RoomType): RoomEdit | null {
  const trimmed = name.trim();
  if (trimmed === "") return null;
  return edit(
    store,
    listOf(store.rooms).map((room) => (room.id === roomId ? { ...room, name: trimmed, type: type ?? room.type } : room)),
  );
}
