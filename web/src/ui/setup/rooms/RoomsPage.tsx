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
  // The undo bar takes the focus from the row that goes away.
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
            <div className="setup-buttons">
              <button type="submit" className="button button-primary">
                {editing ? "更新" : "追加"}
              </button>
              {editing && (
                <button type="button" className="button" onClick={clear}>
                  キャンセル
                </button>
              )}
            </div>
          </form>
        </section>
        <section className="setup-panel" aria-labelledby="rooms-list-title">
          <h2 id="rooms-list-title">
            登録済み教室
          </h2>
          {state.rooms.length === 0 ? (
            <p className="setup-empty">まだ教室がありません。</p>
          ) : (
            <ul className="setup-list">
              {state.rooms.map((room) => (
                <li key={room.id} className={`setup-row ${room.id === editedId ? "setup-row-marked" : ""}`}>
                  <button
                    type="button"
                    className="setup-row-main setup-row-button"
                    aria-pressed={room.id === editedId}
                    onClick={() => edit(room)}
                  >
                    <span className="setup-row-title">{room.name}</span>
                    <span className="setup-row-detail">{room.type === "special" ? "特別教室" : "通常教室"}</span>
                  </button>
                  <button
                    type="button"
                    className="button button-small"
                    aria-label={`${room.name}を削除`}
                    onClick={() => remove(room)}
                  >
                    削除
                  </button>
                </li>
              ))}
            </ul>
          )}
        </section>
      </div>
      <SetupStepBar previous="/setup/classes" next="/setup/teachers" />
    </PageFrame>
  );
}

export const Route = createLazyRoute("/setup/rooms")({ component: RoomsPage });
