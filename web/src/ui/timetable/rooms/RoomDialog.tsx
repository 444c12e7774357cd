// 「{name}」を直す: rename or retype one room, or delete it.

import { useState } from "react";
import { renameRoomEdit, roomTexts, roomTypeLabel, type RoomEdits } from "../../../app/rooms";
import { useAppState } from "../../../app/state/AppStateProvider";
import { Modal } from "../../shell/Modal";
import type { Room, RoomType } from "../../../model";
import { RoomFields } from "./RoomFields";

export interface RoomDialogProps {
  readonly room: Room;
  readonly edits: RoomEdits;
  readonly onClose: () => void;
}

export function RoomDialog({ room, edits, onClose }: RoomDialogProps) {
  const state = useAppState();
  const [name, setName] = useState(room.name);
  const [type, setType] = useState<RoomType>(room.type === "special" ? "special" : "normal");
  const changed = name.trim() !== room.name || type !== room.type;
  const canSave = name.trim() !== "" && changed;

  function save() {
    const edit = renameRoomEdit(state, room.id, name, type);
    if (edit === null) return;
    edits.apply(edit, roomTexts.renameRoomMessage(room.name, name.trim(), roomTypeLabel(type)));
    onClose();
  }

  return (
    <Modal title={`「${room.name}」を直す`} onCancel={onClose}>
      <form
        onSubmit={(event) => {
          event.preventDefault();
          if (canSave) save();
        }}
      >
        <RoomFields name={name} type={type} onName={setName} onType={setType} />
        <p className="note">名前と種類を変えても、授業と時間割はそのままです。</p>
        <div className="modal-buttons">
          <button
            type="button"
            className="button button-danger"
            onClick={() => {
              onClose();
              void edits.removeRoom(room.id);
            }}
          >
            この教室を消す
          </button>
          <span className="modal-buttons-gap" />
          <button type="button" className="button" onClick={onClose}>
            やめる
          </button>
          <button type="submit" className="button button-primary" disabled={!canSave}>
            保存する
          </button>
        </div>
      </form>
    </Modal>
  );
}
