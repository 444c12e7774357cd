// The "学級別" tab: the classes, the chosen class's lessons by subject area with the
// comparison against its course program, and the editor beside them.

import { useMemo, useRef, useState } from "react";
import { indexRecords } from "../../../app/checks";
import { useCommands } from "../../../app/commands";
import { REMOVE_ASSIGNMENT_REQUEST } from "../../../app/setup/assignmentForm";
import { classLessonBlocks } from "../../../app/setup/assignmentLists";
import { classTotals } from "../../../app/setup/programComparison";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import type { Assignment } from "../../../model";
import { AssignmentEditor } from "./AssignmentEditor";
import { ClassPicker, type ClassChoiceProps } from "./PickerPanel";
import { FILTER_TIMING, RENDER_TIMING, startTiming, useTimingEnd } from "./renderTiming";

/** The editor shows a new lesson or the lesson with this id. */
type Editing = { readonly id: string | null } | null;

export function ClassTab({ selectedClass, onSelectClass }: ClassChoiceProps) {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const { confirm } = useCommands();
  const [editing, setEditing] = useState<Editing>(null);
  const addButton = useRef<HTMLButtonElement>(null);
  const index = useMemo(() => indexRecords(state), [state]);
  const blocks = useMemo(() => classLessonBlocks(index, selectedClass.id), [index, selectedClass.id]);
  const totals = classTotals(state, selectedClass);
  useTimingEnd(RENDER_TIMING, null);
  useTimingEnd(FILTER_TIMING, selectedClass.id);

  // A lesson deleted or changed elsewhere closes the editor rather than editing nothing.
  const edited = editing?.id ? index.assignments.get(editing.id) : undefined;
  const open = editing !== null && (editing.id === null || edited !== undefined);

  const selectClass = (id: string) => {
    if (id === selectedClass.id) return;
    startTiming(FILTER_TIMING);
    if (edited !== undefined && !edited.classIds.includes(id)) setEditing(null);
    onSelectClass(id);
  };
  const close = () => {
    setEditing(null);
    addButton.current?.focus();
  };
  const remove = async (assignment: Assignment) => {
    if (!(await confirm(REMOVE_ASSIGNMENT_REQUEST))) return;
    if (editing?.id === assignment.id) setEditing(null);
    dispatch({ type: "setAssignments", payload: state.assignments.filter((a) => a.id !== assignment.id) });
    addButton.current?.focus();
  };

  return (
    <div className={`assignments-columns ${open ? "assignments-columns-editing" : ""}`}>
      <ClassPicker selectedClass={selectedClass} onSelectClass={selectClass} />
      <section className="setup-panel lesson-list" aria-labelledby="lesson-list-title">
        <div className="lesson-list-head">
          <h2 id="lesson-list-title">{selectedClass.label || "学級未選択"}</h2>
          <button ref={addButton} type="button" className="button button-primary" onClick={() => setEditing({ id: null })}>
            授業を追加
          </button>
        </div>
        <p className="setup-field-hint">教科カテゴリごとに週コマ数と担当を確認し、そのまま編集できます。</p>
        {blocks.length === 0 ? (
          <p className="setup-empty">この学級の授業はまだ登録されていません。</p>
        ) : (
          blocks.map((block) => (
            <div key={block.category} className="lesson-block">
              <h3>{block.category}</h3>
              <ul className="setup-list">
                {block.rows.map((row) => (
                  <li key={row.assignment.id} className={`setup-row ${row.assignment.id === editing?.id ? "setup-row-marked" : ""}`}>
                    <div className="setup-row-main">
                      <div className="setup-row-title">{row.subject}</div>
                      <p className="setup-row-detail">{row.line}</p>
                      {row.tags.length > 0 && (
                        <ul className="lesson-tags">
                          {row.tags.map((tag) => (
                            <li key={tag}>{tag}</li>
                          ))}
                        </ul>
                      )}
                    </div>
                    <div className="lesson-row-buttons">
                      <button
                        type="button"
                        className="button button-small"
                        aria-label={`${row.subject}を編集`}
                        onClick={() => setEditing({ id: row.assignment.id })}
                      >
                        編集
                      </button>
                      <button
                        type="button"
                        className="button button-small"
                        aria-label={`${row.subject}を削除`}
                        onClick={() => void remove(row.assignment)}
                      >
                        削除
                      </button>
                    </div>
                  </li>
                ))}
              </ul>
            </div>
          ))
        )}
        <p className="lesson-total">
          <span className={`step-mark ${totals.matches ? "step-mark-ready" : ""}`} aria-hidden="true">
            {totals.matches ? "✓" : "–"}
          </span>
          <span className="lesson-total-label">合計コマ数</span>
          <span>
            {totals.lessons} / {totals.program ?? "未設定"}コマ
          </span>
        </p>
      </section>
      {open && (
        <AssignmentEditor
          key={editing.id ?? "new"}
          assignment={edited}
          classId={selectedClass.id}
          onClose={close}
          onRemove={edited === undefined ? undefined : () => void remove(edited)}
        />
      )}
    </div>
  );
}
