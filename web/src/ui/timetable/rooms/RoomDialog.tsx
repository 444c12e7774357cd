// Renaming, retyping or deleting one room.

import { useState } from "react";
import type { Room, RoomType } from "../../../model";
import { Dialog } from "../frame/Dialog";
import { RoomFields } from "./RoomFields";

export interface RoomDialogProps {
  readonly room: Room;
  readonly onSave: (name: string, type: RoomType) => void;
  readonly onRemove: () => void;
  readonly onClose: () => void;
}

export function RoomDialog({ room, onSave, onRemove, onClose }: RoomDialogProps) {
  const [name, setName] = useState(room.name);
  const [type, setType] = useState<RoomType>(room.type === "special" ? "special" : "normal");
  const changed = name.trim() !== room.name || type !== room.type;
  return (
    <Dialog title={`「${room.name}」を直す`} onClose={onClose}>
      <form
        onSubmit={(event) => {
          event.preventDefault();
          if (name.trim() !== "" && changed) onSave(name, type);
        }}
      >
        <RoomFields name={name} type={type} onName={setName} onType={setType} />
        <p className="note">名前と種類を変えても、授業と時間割はそのままです。</p>
        <div className="dialog-buttons">
          <button type="button" className="button-danger" onClick={onRemove}>
            この教室を消す
          </button>
          <span className="dialog-buttons-gap" />
          <button type="button" onClick={onClose}>
            やめる
          </button>
          <button type="submit" className="button-primary" disabled={name.trim() === "" || !changed}>
            保存する
          </button>
        </div>
      </form>
    </Dialog>
  );
}
