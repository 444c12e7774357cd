// 教室を足す.

import { useState } from "react";
import type { RoomType } from "../../../model";
import { RoomFields } from "./RoomFields";

export function AddRoom({ onAdd }: { onAdd: (name: string, type: RoomType) => void }) {
  const [name, setName] = useState("");
  const [type, setType] = useState<RoomType>("normal");
  return (
    <details className="room-section no-print">
      <summary>教室を足す</summary>
      <form
        onSubmit={(event) => {
          event.preventDefault();
          if (name.trim() === "") return;
          onAdd(name, type);
          setName("");
        }}
      >
        <RoomFields name={name} type={type} onName={setName} onType={setType} />
        <button type="submit" className="button button-primary" disabled={name.trim() === ""}>
          足す
        </button>
      </form>
    </details>
  );
}
