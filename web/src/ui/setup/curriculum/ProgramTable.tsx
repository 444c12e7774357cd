// The middle column: the chosen program's name, its subjects by category with their
// weekly hours, and the place where palette subjects are dropped.

import { useState, type DragEvent } from "react";
import type { CountRange } from "../../../app/setup/countEntry";
import { categoryGroups } from "../../../app/curriculum/categories";
import { programTotal, subjectHours, teaches } from "../../../app/setup/coursePrograms";
import type { CourseProgram, Subject } from "../../../model";
import { CountInput } from "../CountInput";
import { FieldError } from "../SetupField";
import { useCountDraft } from "../useCountDraft";
import { useListFocus } from "../useListFocus";
import type { SubjectDrag } from "./subjectDrag";

const HOURS_RANGE: CountRange = { min: 1, max: 10, blank: 1 };

interface ProgramTableProps {
  program: CourseProgram | undefined;
  subjects: readonly Subject[];
  drag: SubjectDrag | null;
  onDragStart(event: DragEvent, subjectId: string): void;
  onDragEnd(): void;
  onRename(text: string): boolean;
  onDelete(): void;
  onHours(subjectId: string, hours: number): void;
}

export function ProgramTable(props: ProgramTableProps) {
  const { program, subjects, drag } = props;
  const [over, setOver] = useState(false);
  if (program === undefined) {
    return (
      <section className="setup-panel curriculum-program" aria-label="課程の科目">
        <p className="setup-empty">左から課程を選ぶか、新しい課程を追加してください。</p>
      </section>
    );
  }
  const fromPalette = drag?.from === "palette";
  const dropHandlers = {
    onDragOver: (event: DragEvent) => {
      if (!fromPalette) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = "copy";
      setOver(true);
    },
    onDragLeave: () => setOver(false),
    onDrop: (event: DragEvent) => {
      setOver(false);
      if (!fromPalette || drag === null) return;
      event.preventDefault();
      props.onHours(drag.subjectId, 1);
      props.onDragEnd();
    },
  };
  const inProgram = subjects.filter((subject) => teaches(program, subject.id));
  return (
    <section
      className={`setup-panel curriculum-program ${fromPalette ? "drop-ready" : ""} ${over ? "drop-over" : ""}`}
      aria-label="課程の科目"
      {...dropHandlers}
    >
      <ProgramName key={program.id} program={program} onRename={props.onRename} />
      <p className="setup-field-hint">右の科目パレットからドラッグして追加。行をドラッグして戻すこともできます。</p>
      <div className="setup-buttons program-actions">
        <button type="button" className="button button-small" onClick={props.onDelete}>
          課程を削除
        </button>
      </div>
      {subjects.length === 0 ? (
        <p className="setup-empty">右のパレットから科目を追加してください。</p>
      ) : inProgram.length === 0 ? (
        <div className="drop-area">
          <span className="drop-area-mark" aria-hidden="true">
            ＋
          </span>
          <span>右の科目パレットからドラッグしてください</span>
        </div>
      ) : (
        <HoursTable {...props} program={program} subjects={inProgram} />
      )}
      {fromPalette && <p className="drop-hint">ここにドロップして追加</p>}
    </section>
  );
}

function ProgramName({ program, onRename }: { program: CourseProgram; onRename(text: string): boolean }) {
  const [text, setText] = useState(program.name);
  const [shown, setShown] = useState(program.name);
  if (shown !== program.name) {
    setShown(program.name);
    setText(program.name);
  }
  return (
    <input
      className="program-name"
      type="text"
      aria-label="課程名"
      placeholder="例：1年普通科"
      title="教育課程表は学年ごとに作ることが多いため、学年を含めた名称にしてください"
      value={text}
      onChange={(event) => setText(event.target.value)}
      onBlur={() => {
        if (!onRename(text)) setText(program.name);
      }}
      onKeyDown={(event) => {
        if (event.key === "Enter" && !event.nativeEvent.isComposing) event.currentTarget.blur();
        else if (event.key === "Escape") setText(program.name);
      }}
    />
  );
}

function HoursTable({ program, subjects, onDragStart, onDragEnd, onHours }: ProgramTableProps & { program: CourseProgram }) {
  const listFocus = useListFocus();
  const groups = categoryGroups(subjects);
  const rows = groups.flatMap((group) => group.rows);
  return (
    <>
      <table className="hours-table">
        <thead>
          <tr>
            <th scope="col">科目名</th>
            <th scope="col">週時数</th>
          </tr>
        </thead>
        {groups.map((group) => (
          <tbody key={group.category}>
            <tr className="hours-category">
              <th scope="colgroup" colSpan={2}>
                {group.category}
              </th>
            </tr>
            {group.rows.map((subject) => (
              <tr key={subject.id} className="hours-row">
                <td>
                  <div className="hours-subject">
                    <button
                      ref={listFocus.item(subject.id)}
                      type="button"
                      className="drag-handle"
                      draggable
                      title="ドラッグして戻す"
                      aria-label={`${subject.name}をパレットに戻す`}
                      onDragStart={(event) => onDragStart(event, subject.id)}
                      onDragEnd={onDragEnd}
                      onClick={(event) => {
                        // The keyboard's way of dragging back; a pointer drags instead.
                        if (event.detail !== 0) return;
                        listFocus.afterRemoving(rows, rows.indexOf(subject));
                        onHours(subject.id, 0);
                      }}
                    >
                      ⠿
                    </button>
                    <span className="hours-name">{subject.name}</span>
                  </div>
                </td>
                <td>
                  <HoursField
                    label={`${subject.name}の週時数`}
                    hours={subjectHours(program, subject.id)}
                    onHours={(hours) => onHours(subject.id, hours)}
                  />
                </td>
              </tr>
            ))}
            <tr className="hours-subtotal">
              <td>小計</td>
              <td>{group.rows.reduce((sum, subject) => sum + subjectHours(program, subject.id), 0)}</td>
            </tr>
          </tbody>
        ))}
      </table>
      <p className="program-total" tabIndex={-1} ref={listFocus.heading}>
        この課程の合計: {programTotal(program)}時間
      </p>
    </>
  );
}

/** Weekly hours as typed, stored on leaving the field: 1 to 10, empty or 0 is 1. */
function HoursField({ label, hours, onHours }: { label: string; hours: number; onHours(hours: number): void }) {
  const draft = useCountDraft(String(hours), HOURS_RANGE);
  const [shown, setShown] = useState(hours);
  if (shown !== hours) {
    setShown(hours);
    draft.setText(String(hours));
  }
  const settle = () => {
    const value = draft.settle();
    if (value !== null && value !== hours) onHours(value);
  };
  return (
    <div className="hours-field">
      <CountInput
        aria-label={label}
        aria-invalid={draft.error !== undefined || undefined}
        text={draft.text}
        onText={draft.setText}
        range={HOURS_RANGE}
        onBlur={settle}
        onKeyDown={(event) => {
          if (event.key === "Enter" && !event.nativeEvent.isComposing) settle();
        }}
      />
      {draft.error !== undefined && <FieldError text={draft.error} />}
    </div>
  );
}
