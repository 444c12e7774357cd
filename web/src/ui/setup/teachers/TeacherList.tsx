// The registered teachers: pressing a row loads it into the form; "削除" removes the
// teacher, asking first when lessons name the teacher or a timetable is placed (lesson
// assignments that name the teacher keep the id).

import { useMemo } from "react";
import { teacherSubjectText } from "../../../app/setup/teacherForm";
import { useAppState } from "../../../app/state/AppStateProvider";
import { dayLabel, slotKey, type Teacher } from "../../../model";
import { RecordList } from "../RecordList";
import { useListFocus } from "../useListFocus";

interface TeacherListProps {
  editingId: string | undefined;
  onEdit(teacher: Teacher): void;
  /** Deletes the teacher unless the question is declined; `removing` runs just before. */
  onDelete(teacher: Teacher, removing: () => void): void;
}

export function TeacherList({ editingId, onEdit, onDelete }: TeacherListProps) {
  const { teachers, subjects } = useAppState();
  const subjectsById = useMemo(() => new Map(subjects.map((subject) => [subject.id, subject])), [subjects]);
  const listFocus = useListFocus();
  return (
    <RecordList
      id="teachers-list-title"
      title="登録済み教員"
      emptyText="まだ教員がありません。"
      count={teachers.length}
      headingRef={listFocus.heading}
    >
      {teachers.map((teacher, at) => (
        <li key={teacher.id} className={`setup-row ${teacher.id === editingId ? "setup-row-marked" : ""}`}>
          <button
            type="button"
            className="setup-row-main teacher-row-button"
            aria-pressed={teacher.id === editingId}
            onClick={() => onEdit(teacher)}
          >
            <span className="setup-row-title">{teacher.name}</span>
            <span className="setup-row-detail">{teacherSubjectText(teacher, subjectsById)}</span>
            <span className="setup-row-detail">連続上限: {teacher.maxConsecutiveLessons}コマ以上禁止</span>
            {teacher.unavailableSlots.length > 0 && (
              <span className="setup-chips">
                {teacher.unavailableSlots.map((slot, index) => (
                  <span key={`${slotKey(slot)}-${index}`} className="setup-chip">
                    {dayLabel(slot.day)}
                    {slot.period}
                  </span>
                ))}
              </span>
            )}
          </button>
          <button
            ref={listFocus.item(teacher.id)}
            type="button"
            className="button button-small"
            aria-label={`${teacher.name}を削除`}
            onClick={() => onDelete(teacher, () => listFocus.afterRemoving(teachers, at))}
          >
            削除
          </button>
        </li>
      ))}
    </RecordList>
  );
}
