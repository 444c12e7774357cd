// One room's week: its facts, its overlaps, and a table whose lessons open the
// room editor of that period. One printed page per room.

import { compactSlotLabel, type WeekLayout } from "../../../app/lessons";
import { roomTypeLabel, type RoomCell, type RoomUsage } from "../../../app/rooms";
import { LessonCell } from "../frame/LessonCell";
import { WeekTable } from "../frame/WeekTable";
import type { SlotLike } from "../../../model";

export interface RoomBlockProps {
  readonly usage: RoomUsage;
  readonly layout: WeekLayout;
  readonly onOpen: (slot: SlotLike, cell: RoomCell) => void;
}

export function roomBlockId(roomId: string): string {
  return `room-block-${roomId}`;
}

export function RoomBlock({ usage, layout, onOpen }: RoomBlockProps) {
  const { room } = usage;
  return (
    <section className="sheet room-block" aria-labelledby={roomBlockId(room.id)}>
      <h2 className="sheet-title" id={roomBlockId(room.id)} tabIndex={-1}>
        {room.name}
      </h2>
      <p className="sheet-facts">
        {roomTypeLabel(room.type)}・週 {usage.usedPeriods} コマ／全 {usage.totalPeriods} コマ
        {usage.assignmentCount === 0 && "・使われていません"}
      </p>
      {usage.overlapSlots > 0 && (
        <p className="warning">
          重なり {usage.overlapSlots} コマ（{usage.overlaps.map(compactSlotLabel).join("・")}）
        </p>
      )}
      <WeekTable
        layout={layout}
        label={room.name}
        cell={(slot) => {
          const cell = usage.grid.get(slot.key);
          if (cell === undefined) return null;
          return (
            <button
              type="button"
              className={cell.overlap ? "cell-button cell-overlap" : "cell-button"}
              aria-label={cellName(slot, cell)}
              onClick={() => onOpen(slot, cell)}
            >
              <LessonCell lines={[cell.subject, cell.classes, cell.overlap ? "重なり" : cell.teachers]} title={cell.detail} />
            </button>
          );
        }}
      />
    </section>
  );
}

/** "月3限 体育 1-1・1-2、音楽I 2-1（重なり）。教室を変える" */
function cellName(slot: SlotLike, cell: RoomCell): string {
  const lessons = cell.lessons.map((lesson) => [lesson.subjectName, lesson.classLabels.join("・")].filter(Boolean).join(" "));
  return `${compactSlotLabel(slot)} ${lessons.join("、")}${cell.overlap ? "（重なり）" : ""}。教室を変える`;
}
