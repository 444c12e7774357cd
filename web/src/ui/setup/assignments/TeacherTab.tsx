// The "教員別" tab, read only: the chosen teacher's lessons by class.

import { useMemo, useState } from "react";
import { indexRecords } from "../../../app/checks";
import { teacherLessonRows } from "../../../app/setup/assignmentLists";
import { weeklyTotal } from "../../../app/setup/programComparison";
import { useAppState } from "../../../app/state/AppStateProvider";
import { PickerPanel } from "./PickerPanel";

export function TeacherTab() {
  const state = useAppState();
  const [teacherId, setTeacherId] = useState<string | undefined>(undefined);
  const teacher = state.teachers.find((entry) => entry.id === teacherId) ?? state.teachers[0];
  const rows = useMemo(
    () => (teacher === undefined ? [] : teacherLessonRows(indexRecords(state), teacher.id)),
    [state, teacher],
  );

  return (
    <div className="assignments-columns">
      <PickerPanel
        title="教員"
        items={state.teachers.map((entry) => ({ id: entry.id, label: entry.name }))}
        selected={teacher?.id}
        onSelect={setTeacherId}
      />
      <section className="setup-panel" aria-labelledby="teacher-lessons-title">
        <h2 id="teacher-lessons-title">{teacher?.name || "教員未選択"}</h2>
        <p className="setup-field-hint">担当している授業を学級順に確認します。ここは閲覧専用です。</p>
        {rows.length === 0 ? (
          <p className="setup-empty">この教員に紐づく授業はまだ登録されていません。</p>
        ) : (
          <table className="setup-table" aria-labelledby="teacher-lessons-title">
            <thead>
              <tr>
                <th scope="col">学級</th>
                <th scope="col">教科</th>
                <th scope="col">コマ数</th>
                <th scope="col">教室</th>
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => (
                <tr key={row.assignment.id}>
                  <td>{row.classes}</td>
                  <td>{row.subject}</td>
                  <td>{row.weekly}</td>
                  <td>{row.rooms}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
        <p className="lesson-total">
          <span className="lesson-total-label">担当合計</span>
          <span>{weeklyTotal(rows.map((row) => row.assignment))}コマ</span>
        </p>
      </section>
    </div>
  );
}
