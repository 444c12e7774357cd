// "/setup/rooms": rooms added, renamed, retyped and deleted. The room edits and their
// one-step undo are the ones the room view uses; the timetable is kept.

import { createLazyRoute } from "@tanstack/react-router";
import { useRef, useState } from "react";
import { addRoomEdit, renameRoomEdit, roomTexts, useRoomEdits } from "../../../app/rooms";
import { useAppState } from "../../../app/state/AppStateProvider";
import type { Room, RoomType } from "../../../model";
import { SetupStepBar } from "../../progress/SetupStepBar";
import { PageFrame } from "../../shell/PageFrame";
import { RoomUndoBar } from "../../timetable/rooms/RoomUndoBar";
import { RecordList, EditButtons } from "../RecordList";
import { RecordRow } from "../RecordRow";
import { SetupField } from "../SetupField";
import "../setup.css";

export function RoomsPage() {
  const state = useAppState();
  const edits = useRoomEdits();
  const [name, setName] = useState("");
  const [type, setType] = useState<RoomType>("normal");
  const [editedId, setEditedId] = useState<string | null>(null);
  const nameField = useRef<HTMLInputElement>(null);
  const editing = editedId !== null && state.rooms.some((room) => room.id === editedId);

  const clear = () => {
    setName("");
    setType("normal");
    setEditedId(null);
  };
  const save = () => {
    const trimmed = name.trim();
    const edit = editing ? renameRoomEdit(state, editedId, name, type) : addRoomEdit(state, name, type);
    if (edit === null) return;
    edits.apply(edit, editing ? `「${trimmed}」に直しました。` : roomTexts.addRoomMessage(trimmed));
    clear();
  };
  const edit = (room: Room) => {
    setName(room.name);
    setType(room.type === "special" ? "special" : "normal");
    setEditedId(room.id);
    nameField.current?.focus();
  };
  const remove = (room: Room) => {
    if (room.id === editedId) clear();
    void edits.removeRoom(room.id);
  };

  return (
    <PageFrame
      setup
      title="教室"
      lead="ふつうの教室と特別教室を登録します。授業割り当てで、授業に使う教室として選べるようになります。教室ごとの1週間や、教室の授業をまとめて移すのは、「3 見る・印刷する」の教室別でできます。"
    >
      <RoomUndoBar edits={edits} />
      <div className="setup-columns">
        <section className="setup-panel" aria-labelledby="rooms-form-title">
          <h2 id="rooms-form-title">{editing ? "教室を編集" : "教室を追加"}</h2>
          <form
            className="setup-fields"
            onSubmit={(event) => {
              event.preventDefault();
              save();
            }}
          >
            <SetupField label="教室名">
              {(control) => (
                <input {...control} ref={nameField} type="text" value={name} onChange={(event) => setName(event.target.value)} />
              )}
            </SetupField>
            <SetupField label="種別">
              {(control) => (
                <select {...control} value={type} onChange={(event) => setType(event.target.value as RoomType)}>
                  <option value="normal">通常</option>
                  <option value="special">特別</option>
                </select>
              )}
            </SetupField>
            <EditButtons editing={editing} onCancel={clear} />
          </form>
        </section>
        {/* The undo bar takes the focus from a deleted row, so the list keeps none itself. */}
        <RecordList id="rooms-list-title" title="登録済み教室" emptyText="まだ教室がありません。" count={state.rooms.length} headingRef={() => {}}>
          {state.rooms.map((room) => (
            <RecordRow
              key={room.id}
              title={room.name}
              details={room.type === "special" ? "特別教室" : "通常教室"}
              editing={room.id === editedId}
              onEdit={() => edit(room)}
              onDelete={() => remove(room)}
            />
          ))}
        </RecordList>
      </div>
      <SetupStepBar previous="/setup/classes" next="/setup/teachers" />
    </PageFrame>
  );
}

export const Route = createLazyRoute("/setup/rooms")({ component: RoomsPage });
