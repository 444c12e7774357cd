// Room edits of one screen with a one-step undo. The undo is offered until the rooms
// or the lessons change by any other means (another screen, another edit, a load).

import { useCallback, useEffect, useRef, useState } from "react";
import type { Assignment, Room } from "../../model";
import { useCommands } from "../commands";
import { useAppDispatch, useAppState } from "../state/AppStateProvider";
import { removeRoomEdit, type RoomEdit } from "./roomEdit";
import { lessonsUsingRoom } from "./roomLists";
import { removeRoomMessage, removeRoomRequest, UNDO_DONE } from "./roomTexts";

export interface RoomEdits {
  /** The last edit's message while its undo is offered, else null. */
  readonly undoMessage: string | null;
  apply(edit: RoomEdit, message: string): void;
  undo(): void;
  /** Asks first when lessons use the room. */
  removeRoom(roomId: string): Promise<void>;
}

interface LastEdit {
  readonly before: RoomEdit;
  readonly message: string;
  /** The edit's own rooms list: the state holds this very array until rooms change again. */
  readonly rooms: readonly Room[];
  /** The lessons as the state held them right after the edit; learnt on the next render. */
  readonly assignments: readonly Assignment[] | null;
}

export function useRoomEdits(): RoomEdits {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const { confirm, notify } = useCommands();
  const [last, setLast] = useState<LastEdit | null>(null);
  const latest = useRef(state);
  latest.current = state;

  const offered =
    last !== null &&
    state.rooms === last.rooms &&
    (last.assignments === null || state.assignments === last.assignments);

  useEffect(() => {
    if (last === null) return;
    if (!offered) setLast(null);
    else if (last.assignments === null) setLast({ ...last, assignments: state.assignments });
  }, [last, offered, state.assignments]);

  const apply = useCallback(
    (edit: RoomEdit, message: string) => {
      const { rooms, assignments } = latest.current;
      setLast({ before: { rooms, assignments }, message, rooms: edit.rooms, assignments: null });
      dispatch({ type: "applyRoomEdit", payload: edit });
      notify(message);
    },
    [dispatch, notify],
  );

  const undo = useCallback(() => {
    if (last === null) return;
    setLast(null);
    dispatch({ type: "applyRoomEdit", payload: last.before });
    notify(UNDO_DONE);
  }, [dispatch, notify, last]);

  const removeRoom = useCallback(
    async (roomId: string) => {
      const room = latest.current.rooms.find((r) => r.id === roomId);
      if (room === undefined) return;
      const lessons = lessonsUsingRoom(latest.current, roomId).length;
      if (lessons > 0 && !(await confirm(removeRoomRequest(room.name, lessons)))) return;
      apply(removeRoomEdit(latest.current, roomId), removeRoomMessage(room.name, lessons));
    },
    [apply, confirm],
  );

  return { undoMessage: offered ? last.message : null, apply, undo, removeRoom };
}
