// The rooms of one lesson: a main room, the rooms used together with it, and where
// the lesson would then share a room with another lesson.

import { useId, useMemo, useState } from "react";
import { assignmentLabel, indexRecords } from "../../../app/checks";
import { placedLessons } from "../../../app/lessons";
import {
  chooseExtraRoom,
  chooseMainRoom,
  chosenOverlaps,
  chosenRoomName,
  DELETED_ROOM,
  lessonRoomsMessage,
  lessonRoomsNote,
  occupancyText,
  overlapWarning,
  roomOccupancy,
  sameRooms,
  setLessonRooms,
  type RoomEdits,
} from "../../../app/rooms";
import { useAppState } from "../../../app/state/AppStateProvider";
import { roomIdsOf, type Assignment } from "../../../model";

export interface RoomEditorProps {
  readonly assignment: Assignment;
  readonly apply: RoomEdits["apply"];
}

/** Starts from the lesson's rooms again whenever they change. */
export function RoomEditor({ assignment, apply }: RoomEditorProps) {
  const current = roomIdsOf(assignment);
  return <RoomChoice key={`${assignment.id}|${current.join("|")}`} assignment={assignment} current={current} apply={apply} />;
}

function RoomChoice({ assignment, current, apply }: RoomEditorProps & { current: readonly string[] }) {
  const state = useAppState();
  const rooms = state.rooms;
  const [chosen, setChosen] = useState<readonly string[]>(current);
  const [extrasOpen, setExtrasOpen] = useState(current.length > 1);
  const label = useMemo(() => assignmentLabel(indexRecords(state), assignment), [state, assignment]);
  const { occupancy, placed } = useMemo(() => {
    const lessons = placedLessons(state);
    return { occupancy: roomOccupancy(lessons, assignment), placed: lessons.slotsOf(assignment.id).length };
  }, [state, assignment]);
  const withOccupancy = (roomId: string, name: string) =>
    placed > 0 ? `${name}（${occupancyText(occupancy.get(roomId) ?? [])}）` : name;
  const main = chosen[0] ?? "";
  const overlaps = chosenOverlaps(rooms, chosen, occupancy);
  const extraNames = chosen.slice(1).map((id) => chosenRoomName(rooms, id));
  const headingId = useId();

  function change() {
    const names = chosen.map((id) => chosenRoomName(rooms, id));
    apply(setLessonRooms(state, assignment.id, chosen), lessonRoomsMessage(label, names, overlaps));
  }

  return (
    <div className="room-editor">
      <h3 id={headingId}>「{label}」の教室</h3>
      <select aria-labelledby={headingId} value={main} onChange={(event) => setChosen(chooseMainRoom(chosen, event.target.value))}>
        <option value="">教室なし</option>
        {main !== "" && !rooms.some((room) => room.id === main) && <option value={main}>{DELETED_ROOM}</option>}
        {rooms.map((room) => (
          <option key={room.id} value={room.id}>
            {withOccupancy(room.id, room.name)}
          </option>
        ))}
      </select>
      {main !== "" && rooms.length > 1 && (
        <details open={extrasOpen} onToggle={(event) => setExtrasOpen(event.currentTarget.open)}>
          <summary>いっしょに使う教室（{extraNames.length > 0 ? extraNames.join("・") : "なし"}）</summary>
          <div className="room-editor-extras">
            {rooms
              .filter((room) => room.id !== main)
              .map((room) => (
                <label key={room.id}>
                  <input
                    type="checkbox"
                    checked={chosen.includes(room.id)}
                    onChange={(event) => setChosen(chooseExtraRoom(chosen, room.id, event.target.checked))}
                  />
                  {withOccupancy(room.id, room.name)}
                </label>
              ))}
          </div>
        </details>
      )}
      {overlaps.length > 0 && <p className="warning">{overlapWarning(overlaps)}</p>}
      <p className="note">{lessonRoomsNote(assignment.weeklyPeriods, placed)}</p>
      <button type="button" className="button" disabled={sameRooms(chosen, current)} onClick={change}>
        教室を変える
      </button>
    </div>
  );
}
