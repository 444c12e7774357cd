// The name and type of a room, as the add section and the room dialog ask for them.

import { useId } from "react";
import type { RoomType } from "../../../model";

export interface RoomFieldsProps {
  readonly name: string;
  readonly type: RoomType;
  readonly onName: (name: string) => void;
  readonly onType: (type: RoomType) => void;
}

export function RoomFields({ name, type, onName, onType }: RoomFieldsProps) {
  const id = useId();
  return (
    <div className="room-fields">
      <label htmlFor={`${id}-name`}>教室名</label>
      <input id={`${id}-name`} type="text" value={name} onChange={(event) => onName(event.target.value)} />
      <label htmlFor={`${id}-type`}>種類</label>
      <select id={`${id}-type`} value={type} onChange={(event) => onType(event.target.value as RoomType)}>
        <option value="normal">ふつうの教室</option>
        <option value="special">特別教室</option>
      </select>
    </div>
  );
}
