// The side panel "コマの入れ替え": the chosen period's lessons with their fixing and
// rooms, what the checks say about it, the selector with its placement button, and the
// move hints of the chosen lesson.

import { useId } from "react";
import { adjacencyHitText, pulloutHitText, type GridModel } from "../../../app/timetable/grid/gridCells";
import { currentLesson, lessonChoices } from "../../../app/timetable/grid/sidePanel";
import { selectionLabel, type GridSelection } from "../../../app/timetable/grid/selection";
import type { RoomEdits } from "../../../app/rooms";
import type { AppState } from "../../../app/state/appState";
import { RoomEditor } from "../rooms/RoomEditor";
import { RoomUndoBar } from "../rooms/RoomUndoBar";
import "../views.css";
import { MoveHintsPanel } from "./MoveHintsPanel";
import type { HintMark } from "../../../app/timetable/moves/moveMarks";
import type { HintsState } from "./useMoveHints";

export interface SidePanelProps {
  readonly state: AppState;
  readonly model: GridModel;
  readonly selection: GridSelection | null;
  /** The lesson in the selector: the chosen one while it still belongs to the class. */
  readonly chosen: string | null;
  readonly conflictCount: number;
  readonly roomEdits: RoomEdits;
  readonly hints: HintsState;
  readonly onNextConflict: () => void;
  readonly onClose: () => void;
  readonly onChoose: (lessonId: string | null) => void;
  readonly onPlace: () => void;
  readonly onToggleFix: (lessonId: string) => void;
  readonly onMove: (mark: HintMark) => void;
}

export function SidePanel(props: SidePanelProps) {
  const { state, model, selection, conflictCount, onNextConflict } = props;
  return (
    <aside className="grid-side-panel" aria-labelledby="side-panel-heading">
      <h2 id="side-panel-heading">コマの入れ替え</h2>
      {selection === null ? (
        <>
          <h3>コマを入れ替える</h3>
          <p className="note">
            表のコマを押すと、ここにそのコマの授業が出て、別の授業に入れ替えたり、空きにしたり、そのコマを固定したりできます。
          </p>
          {conflictCount > 0 && (
            <button type="button" className="button" onClick={onNextConflict}>
              次の衝突へ
            </button>
          )}
        </>
      ) : (
        <ChosenPeriod {...props} selection={selection} state={state} model={model} />
      )}
    </aside>
  );
}

function ChosenPeriod({ state, model, selection, chosen, roomEdits, hints, onClose, onChoose, onPlace, onToggleFix, onMove }: SidePanelProps & { selection: GridSelection }) {
  const { index } = model;
  const cell = model.cellAt(selection.classId, selection.slot);
  const selectId = useId();
  const lessons = cell.lessonIds.flatMap((id) => {
    const lesson = index.assignments.get(id);
    return lesson === undefined ? [] : [lesson];
  });
  return (
    <>
      <div className="side-panel-chosen">
        <div>
          <h3>えらんだコマ</h3>
          <p className="side-panel-label">{selectionLabel(index, selection.classId, selection.slot)}</p>
        </div>
        <button type="button" className="button button-small" onClick={onClose}>
          コマの選択をやめる
        </button>
      </div>
      <h3>いまの授業</h3>
      {lessons.length === 0 ? (
        <p>空き</p>
      ) : (
        <ul className="side-panel-lessons">
          {lessons.map((lesson) => {
            const shown = currentLesson(index, lesson, selection.slot);
            return (
              <li key={lesson.id}>
                <p>
                  <strong>{shown.subject}</strong>
                  {shown.fixed && <span className="tag">固定</span>} {shown.details}
                </p>
                <button type="button" className="button button-small" onClick={() => onToggleFix(lesson.id)}>
                  {shown.fixed ? "このコマの固定を外す" : "このコマを固定する"}
                </button>
                <details className="timetable-view side-panel-rooms">
                  <summary>教室を変える</summary>
                  <RoomEditor assignment={lesson} apply={roomEdits.apply} />
                </details>
              </li>
            );
          })}
        </ul>
      )}
      <div className="timetable-view side-panel-rooms">
        <RoomUndoBar edits={roomEdits} />
      </div>
      {(cell.conflictTexts.length > 0 || cell.pulloutHits.length > 0 || cell.adjacencyHits.length > 0) && (
        <ul className="side-panel-checks">
          {cell.conflictTexts.map((text) => (
            <li key={`c${text}`} className="warning-text">
              衝突: {text}
            </li>
          ))}
          {cell.pulloutHits.map((hit) => (
            <li key={`p${hit.message}`}>{pulloutHitText(hit)}</li>
          ))}
          {cell.adjacencyHits.map((hit) => (
            <li key={`a${hit.ruleId}${hit.message}`}>{adjacencyHitText(hit)}</li>
          ))}
        </ul>
      )}
      <div className="side-panel-place">
        <label htmlFor={selectId}>このコマに入れる授業</label>
        <select id={selectId} value={chosen ?? ""} onChange={(event) => onChoose(event.target.value || null)}>
          <option value="">空きにする</option>
          {lessonChoices(state, index, selection.classId).map((choice) => (
            <option key={choice.id} value={choice.id}>
              {choice.text}
            </option>
          ))}
        </select>
        <button type="button" className="button button-primary" onClick={onPlace}>
          {chosen === null ? "このコマを空きにする" : "この授業を入れる"}
        </button>
        <p className="note">
          すでに置いてある授業を選ぶと、その授業のコマが1つ、ここへ移ります。このコマに元からあった授業は外れます。固定のコマが動くときは、先に確かめます。同時に動かす授業は一緒に動き、続きコマは続きごと動きます。
        </p>
      </div>
      {chosen !== null && <MoveHintsPanel model={model} classId={selection.classId} lessonId={chosen} hints={hints} onMove={onMove} />}
      <p className="side-panel-result" role="status" aria-live="polite">
        {selection.resultText}
      </p>
    </>
  );
}
