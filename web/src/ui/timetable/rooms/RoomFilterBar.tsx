// 表に出す教室: which rooms get a block, each choice with its count.

import { filterRooms, ROOM_FILTERS, type RoomFilter, type RoomUsage } from "../../../app/rooms";

export function RoomFilterBar({
  rows,
  filter,
  onChange,
}: {
  rows: readonly RoomUsage[];
  filter: RoomFilter;
  onChange: (filter: RoomFilter) => void;
}) {
  return (
    <fieldset className="room-filter no-print">
      <legend>表に出す教室</legend>
      {ROOM_FILTERS.map(({ key, label }) => (
        <label key={key}>
          <input type="radio" name="room-filter" checked={filter === key} onChange={() => onChange(key)} />
          {label}（{filterRooms(rows, key).length}）
        </label>
      ))}
    </fieldset>
  );
}
