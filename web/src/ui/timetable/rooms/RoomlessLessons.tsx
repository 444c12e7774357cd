// 教室の入っていない授業: each lesson without rooms, with a button to give it rooms.

import { assignmentLabel, type RecordIndex } from "../../../app/checks";
import type { Assignment } from "../../../model";

export interface RoomlessLessonsProps {
  readonly index: RecordIndex;
  readonly lessons: readonly Assignment[];
  readonly onOpen: (lesson: Assignment) => void;
}

export function RoomlessLessons({ index, lessons, onOpen }: RoomlessLessonsProps) {
  if (lessons.length === 0) return null;
  return (
    <details className="room-section no-print">
      <summary>教室の入っていない授業（{lessons.length} 件）</summary>
      <ul className="roomless-list">
        {lessons.map((lesson) => {
          const label = assignmentLabel(index, lesson);
          return (
            <li key={lesson.id}>
              <span>
                {label}（週 {lesson.weeklyPeriods} コマ）
              </span>
              <button type="button" className="button button-small" onClick={() => onOpen(lesson)} aria-label={`${label}に教室を入れる`}>
                教室を入れる
              </button>
            </li>
          );
        })}
      </ul>
    </details>
  );
}
