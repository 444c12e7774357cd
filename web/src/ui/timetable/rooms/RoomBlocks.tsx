// The rooms' weeks as the filter shows them, one block (and one printed page) each.

import { compactSlotLabel, type WeekLayout } from "../../../app/lessons";
import { EmptyState } from "../../shell/PageFrame";
import { filterRooms, type RoomFilter, type RoomUsage } from "../../../app/rooms";
import { RoomBlock } from "./RoomBlock";
import { RoomFilterBar } from "./RoomFilterBar";

const OVERLAP_NOTE =
  "このコマは、別の授業どうしが同じ教室で重なっています。どちらかの教室を変えるか、「2 組む」でコマを動かします。";

export interface LessonDialogRequest {
  readonly title: string;
  readonly note?: string;
  readonly lessonIds: readonly string[];
}

export interface RoomBlocksProps {
  readonly rows: readonly RoomUsage[];
  readonly layout: WeekLayout;
  readonly filter: RoomFilter;
  readonly onFilter: (filter: RoomFilter) => void;
  readonly onOpenLessons: (request: LessonDialogRequest) => void;
}

export function RoomBlocks({ rows, layout, filter, onFilter, onOpenLessons }: RoomBlocksProps) {
  const shown = filterRooms(rows, filter);
  return (
    <>
      <RoomFilterBar rows={rows} filter={filter} onChange={onFilter} />
      {shown.length === 0 && (
        <div className="no-print">
          <EmptyState text="この絞り込みに当てはまる教室はありません。" />
        </div>
      )}
      {shown.map((usage) => (
        <RoomBlock
          key={usage.room.id}
          usage={usage}
          layout={layout}
          onOpen={(slot, cell) =>
            onOpenLessons({
              title: `${usage.room.name}　${compactSlotLabel(slot)}`,
              ...(cell.overlap ? { note: OVERLAP_NOTE } : {}),
              lessonIds: cell.lessons.map((lesson) => lesson.assignmentId),
            })
          }
        />
      ))}
    </>
  );
}
