// The column editor: grades, their departments and the courses within, as the editor page
// and the new-document page show it. The caller owns the columns and applies the edits.

import { useRef } from "react";
import { canRemoveColumns, columnGroups, highestGrade, newDepartmentName, type ColumnPatch } from "../../app/curriculum/columns";
import type { GradeColumn } from "../../app/curriculum/types";

export interface ColumnEdits {
  add(request: ColumnPatch): void;
  update(columnId: string, patch: ColumnPatch): void;
  remove(columnIds: readonly string[]): void;
}

interface ColumnEditorProps {
  columns: readonly GradeColumn[];
  edits: ColumnEdits;
  /** The editor page shows the number of courses beside "コースを追加"; the new-document page does not. */
  courseCounts: boolean;
}

export function ColumnEditor({ columns, edits, courseCounts }: ColumnEditorProps) {
  const root = useRef<HTMLDivElement>(null);
  /** The pressed button goes with its columns: the focus moves to the grade's first field, else to the start. */
  const remove = (ids: readonly string[], grade: number) => {
    edits.remove(ids);
    requestAnimationFrame(() => {
      const field = root.current?.querySelector<HTMLElement>(`[data-grade="${grade}"] input`);
      (field ?? root.current?.querySelector<HTMLElement>("button"))?.focus();
    });
  };
  return (
    <div className="column-editor" ref={root}>
      <button type="button" className="button button-small" onClick={() => edits.add({ grade: highestGrade(columns) + 1 })}>
        学年を追加
      </button>
      <div className="grade-groups">
        {columnGroups(columns).map(({ grade, departments }) => (
          <section key={grade} className="grade-group" aria-label={`${grade}年`} data-grade={grade}>
            <div className="grade-head">
              <h3>{grade}年</h3>
              <span className="muted">{departments.length}学科</span>
              <button
                type="button"
                className="button button-small"
                onClick={() => edits.add({ grade, department: newDepartmentName(columns, grade) })}
              >
                学科を追加
              </button>
            </div>
            {departments.map((group) => {
              const first = group.columns[0]!;
              const ids = group.columns.map((column) => column.id);
              return (
                <div key={first.id} className="department-group">
                  <label className="column-field">
                    <span>学科</span>
                    <input
                      value={first.department}
                      placeholder="例: 普通科"
                      onChange={(event) => {
                        const department = event.currentTarget.value;
                        for (const id of ids) edits.update(id, { department });
                      }}
                    />
                  </label>
                  <button
                    type="button"
                    className="icon-button"
                    title="この学科を削除"
                    aria-label="この学科を削除"
                    disabled={!canRemoveColumns(columns, ids)}
                    onClick={() => remove(ids, grade)}
                  >
                    ×
                  </button>
                  <ul className="course-list">
                    {group.columns.map((column, at) => (
                      <li key={column.id}>
                        <label className="column-field">
                          <span>{at === 0 ? "コース" : `コース ${at + 1}`}</span>
                          <input
                            value={column.course}
                            placeholder="例: 特進コース"
                            onChange={(event) => edits.update(column.id, { course: event.currentTarget.value })}
                          />
                        </label>
                        <button
                          type="button"
                          className="icon-button"
                          title="このコースを削除"
                          aria-label="このコースを削除"
                          disabled={!canRemoveColumns(columns, [column.id])}
                          onClick={() => remove([column.id], grade)}
                        >
                          ×
                        </button>
                      </li>
                    ))}
                  </ul>
                  <div className="course-add">
                    <button
                      type="button"
                      className="button button-small"
                      onClick={() => edits.add({ grade, department: first.department })}
                    >
                      コースを追加
                    </button>
                    {courseCounts && <span className="muted">{group.columns.length}コース</span>}
                  </div>
                </div>
              );
            })}
          </section>
        ))}
      </div>
      <p className="column-summary">
        最大 {highestGrade(columns)} 学年 / 合計 {columns.length} 列
      </p>
    </div>
  );
}
