// Where the chosen lesson can go: the legend of the marks on the class's periods, and
// the periods it fits (as it is, or after other lessons move) to choose from.

import { useId, useState } from "react";
import { classLabel, subjectName } from "../../../app/checks";
import type { GridModel } from "../../../app/timetable/grid/gridCells";
import type { HintMark } from "../../../app/timetable/moves/moveMarks";
import { HINT_CHOICE, HINTS_LOADING, hintsLegend } from "../../../app/timetable/texts";
import { slotLabel } from "../../../model";
import type { HintsState } from "./useMoveHints";

export interface MoveHintsPanelProps {
  readonly model: GridModel;
  readonly classId: string;
  readonly lessonId: string;
  readonly hints: HintsState;
  readonly onMove: (mark: HintMark) => void;
}

export function MoveHintsPanel({ model, classId, lessonId, hints, onMove }: MoveHintsPanelProps) {
  if (hints.status === "off") return null;
  return (
    <section className="move-hints" aria-labelledby="move-hints-heading">
      <h3 id="move-hints-heading">{HINT_CHOICE.heading}</h3>
      {hints.status === "unavailable" && <p className="note">{hints.reason}</p>}
      {hints.status === "loading" && <p className="note">{HINTS_LOADING}</p>}
      {hints.status === "ready" && (
        <HintChoice model={model} classId={classId} lessonId={lessonId} marks={hints.marks} onMove={onMove} />
      )}
    </section>
  );
}

function HintChoice({ model, classId, lessonId, marks, onMove }: Omit<MoveHintsPanelProps, "hints"> & { marks: ReadonlyMap<string, HintMark> }) {
  const { index } = model;
  const subject = subjectName(index, index.assignments.get(lessonId)?.subjectId ?? "");
  const fitting = [...marks].filter(([, mark]) => mark.candidate !== undefined);
  const [picked, setChosenKey] = useState("");
  // A new answer keeps the period picked when it still fits, else offers the first.
  const chosenKey = fitting.some(([key]) => key === picked) ? picked : (fitting[0]?.[0] ?? "");
  const selectId = useId();
  const chosen = marks.get(chosenKey);
  return (
    <>
      <p className="note">{hintsLegend(classLabel(index, classId), subject)}</p>
      {fitting.length === 0 ? (
        <p>{HINT_CHOICE.none}</p>
      ) : (
        <div className="move-hints-choice">
          <label htmlFor={selectId}>{HINT_CHOICE.select(subject)}</label>
          <select id={selectId} value={chosenKey} onChange={(event) => setChosenKey(event.target.value)}>
            {fitting.map(([key, mark]) => (
              <option key={key} value={key}>
                {HINT_CHOICE.option(slotLabel(mark.candidate!), mark.others ?? 0, mark.cost ?? "")}
              </option>
            ))}
          </select>
          <button type="button" className="button" disabled={chosen?.candidate === undefined} onClick={() => chosen && onMove(chosen)}>
            {HINT_CHOICE.button}
          </button>
        </div>
      )}
    </>
  );
}
