// The right column: the subjects not in the chosen program, to add by choice, by a
// press or by dragging; where program rows are dropped back; and the ways to make new
// subjects (paste, presets, the small form).

import { useRef, useState, type DragEvent } from "react";
import { categoryGroups } from "../../../app/curriculum/categories";
import { teaches } from "../../../app/setup/coursePrograms";
import type { CourseProgram, Subject } from "../../../model";
import { useListFocus } from "../useListFocus";
import { NewSubjectForm } from "./NewSubjectForm";
import { PaletteResizer } from "./PaletteResizer";
import { PasteSubjectsDialog } from "./PasteSubjectsDialog";
import { PresetButtons } from "./PresetButtons";
import type { SubjectDrag } from "./subjectDrag";

interface SubjectPaletteProps {
  program: CourseProgram | undefined;
  subjects: readonly Subject[];
  drag: SubjectDrag | null;
  onDragStart(event: DragEvent, subjectId: string): void;
  onDragEnd(): void;
  /** Puts the subject into the program (hours 1) or takes it out (0). */
  onHours(subjectId: string, hours: number): void;
  onNewSubjects(subjects: Subject[]): void;
  width: number;
  onWidth(width: number): void;
}

export function SubjectPalette(props: SubjectPaletteProps) {
  const { program, subjects, drag } = props;
  const [pasting, setPasting] = useState(false);
  const [over, setOver] = useState(false);
  const heading = useRef<HTMLHeadingElement>(null);
  const fromProgram = drag?.from === "program";
  const choices = program === undefined ? subjects : subjects.filter((subject) => !teaches(program, subject.id));

  return (
    <section
      className={`setup-panel subject-palette ${fromProgram ? "drop-ready" : ""} ${over ? "drop-over" : ""}`}
      aria-labelledby="palette-title"
      onDragOver={(event) => {
        if (!fromProgram) return;
        event.preventDefault();
        event.dataTransfer.dropEffect = "move";
        setOver(true);
      }}
      onDragLeave={() => setOver(false)}
      onDrop={(event) => {
        setOver(false);
        if (!fromProgram || drag === null) return;
        event.preventDefault();
        props.onHours(drag.subjectId, 0);
        props.onDragEnd();
      }}
    >
      <PaletteResizer width={props.width} onWidth={props.onWidth} />
      <h2 id="palette-title" tabIndex={-1} ref={heading}>
        科目パレット{fromProgram && <span className="palette-back"> ← 戻す</span>}
      </h2>
      <div className="palette-body">
        <AddByChoice
          program={program}
          choices={choices}
          onAdd={(id) => {
            // The last choice added disables the choice and its button, which would drop the focus.
            if (choices.length === 1) heading.current?.focus();
            props.onHours(id, 1);
          }}
        />
        {fromProgram ? (
          <p className="drop-area">ここにドロップして削除</p>
        ) : (
          <PaletteList {...props} choices={choices} />
        )}
        <button type="button" className="button button-small palette-paste" onClick={() => setPasting(true)}>
          📋 貼り付けで一括追加
        </button>
        <PresetButtons subjects={subjects} onAdd={props.onNewSubjects} />
        <NewSubjectForm subjects={subjects} onAdd={(subject) => props.onNewSubjects([subject])} />
      </div>
      {pasting && (
        <PasteSubjectsDialog
          subjects={subjects}
          onAdd={props.onNewSubjects}
          onClose={() => setPasting(false)}
        />
      )}
    </section>
  );
}

function AddByChoice({
  program,
  choices,
  onAdd,
}: {
  program: CourseProgram | undefined;
  choices: readonly Subject[];
  onAdd(subjectId: string): void;
}) {
  const [chosen, setChosen] = useState("");
  const disabled = program === undefined || choices.length === 0;
  // A choice that was added meanwhile falls back to the first one left.
  const value = choices.some((subject) => subject.id === chosen) ? chosen : (choices[0]?.id ?? "");
  return (
    <div className="palette-choice">
      <label htmlFor="palette-choice" className="setup-field-label">
        教科選択で追加
      </label>
      <select id="palette-choice" disabled={disabled} value={value} onChange={(event) => setChosen(event.target.value)}>
        {choices.length === 0 ? (
          <option value="">追加できる科目がありません</option>
        ) : (
          choices.map((subject) => (
            <option key={subject.id} value={subject.id}>
              {subject.category} / {subject.name}
            </option>
          ))
        )}
      </select>
      <button type="button" className="button button-small" disabled={disabled} onClick={() => value !== "" && onAdd(value)}>
        選択した科目を追加
      </button>
    </div>
  );
}

function PaletteList({
  program,
  subjects,
  choices,
  onDragStart,
  onDragEnd,
  onHours,
}: SubjectPaletteProps & { choices: readonly Subject[] }) {
  const listFocus = useListFocus();
  if (subjects.length === 0) return <p className="setup-empty">下のフォームから科目を追加してください。</p>;
  if (choices.length === 0) return <p className="setup-empty">すべての科目が追加済みです。</p>;
  const groups = categoryGroups(choices);
  const shown = groups.flatMap((group) => group.rows);
  return (
    <div className="palette-list" tabIndex={-1} ref={listFocus.heading} aria-label="追加できる科目">
      {groups.map((group) => (
        <div key={group.category} className="palette-group">
          <span className="palette-category">{group.category}</span>
          <ul>
            {group.rows.map((subject) => (
              <li key={subject.id}>
                <button
                  ref={listFocus.item(subject.id)}
                  type="button"
                  className="palette-subject"
                  draggable={program !== undefined}
                  disabled={program === undefined}
                  aria-label={`${subject.name}を課程に追加`}
                  onDragStart={(event) => onDragStart(event, subject.id)}
                  onDragEnd={onDragEnd}
                  onClick={() => {
                    listFocus.afterRemoving(shown, shown.indexOf(subject));
                    onHours(subject.id, 1);
                  }}
                >
                  {subject.name}
                </button>
              </li>
            ))}
          </ul>
        </div>
      ))}
    </div>
  );
}
