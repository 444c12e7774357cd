// The left column: the programs to choose from, adding a program by name, and the
// common departments as one-press programs.

import { useRef, useState, type RefObject } from "react";
import { missingCommonPrograms, newProgram, programTotal } from "../../../app/setup/coursePrograms";
import type { CourseProgram } from "../../../model";
import { FieldError } from "../SetupField";
import { useListFocus } from "../useListFocus";

interface ProgramListProps {
  programs: readonly CourseProgram[];
  selectedId: string | undefined;
  onSelect(id: string): void;
  /** Appends the program and selects it. */
  onAdd(program: CourseProgram): void;
  addButtonRef: RefObject<HTMLButtonElement | null>;
}

export function ProgramList({ programs, selectedId, onSelect, onAdd, addButtonRef }: ProgramListProps) {
  const [adding, setAdding] = useState(false);
  const close = () => {
    setAdding(false);
    // The area's button is back once the area has gone.
    setTimeout(() => addButtonRef.current?.focus());
  };
  const common = missingCommonPrograms(programs);
  const commonFocus = useListFocus();
  const add = (name: string) => {
    const program = newProgram(name);
    if (program) onAdd(program);
    return program !== null;
  };
  return (
    <div className="curriculum-programs">
      <section className="setup-panel" aria-labelledby="programs-title">
        <h2 id="programs-title" tabIndex={-1} ref={commonFocus.heading}>
          課程・学科
        </h2>
        {programs.length > 0 && (
          <ul className="program-list">
            {programs.map((program) => (
              <li key={program.id}>
                <button
                  type="button"
                  className="program-choice"
                  aria-pressed={program.id === selectedId}
                  onClick={() => onSelect(program.id)}
                >
                  <span className="program-choice-name">{program.name}</span>
                  <span className="program-choice-total">{programTotal(program)}h</span>
                </button>
              </li>
            ))}
          </ul>
        )}
        {programs.length === 0 && !adding && <p className="setup-empty">まだ課程がありません。</p>}
        {adding ? (
          <AddProgram
            onAdd={(name) => {
              if (!add(name)) return false;
              close();
              return true;
            }}
            onClose={close}
          />
        ) : (
          <button ref={addButtonRef} type="button" className="button program-add" onClick={() => setAdding(true)}>
            + 課程を追加
          </button>
        )}
      </section>
      {common.length > 0 && (
        <section className="setup-panel" aria-labelledby="common-programs-title">
          <h2 id="common-programs-title">よく使う学科</h2>
          <div className="common-programs">
            {common.map((name, at) => (
              <button
                key={name}
                ref={commonFocus.item(name)}
                type="button"
                className="button button-small"
                onClick={() => {
                  commonFocus.afterRemoving(
                    common.map((id) => ({ id })),
                    at,
                  );
                  add(name);
                }}
              >
                {name}
              </button>
            ))}
          </div>
        </section>
      )}
    </div>
  );
}

function AddProgram({ onAdd, onClose }: { onAdd(name: string): boolean; onClose(): void }) {
  const [name, setName] = useState("");
  const [error, setError] = useState<string>();
  const field = useRef<HTMLInputElement>(null);
  const submit = () => {
    if (!onAdd(name)) {
      setError("課程名を入れてください。");
      field.current?.focus();
    }
  };
  return (
    <div className="program-adding">
      <p id="program-adding-note" className="setup-field-hint">
        教育課程表は学年ごとに作ることが多いため、課程名には学年も入れてください。例: 1年普通科
      </p>
      <input
        ref={field}
        type="text"
        autoFocus
        aria-label="課程名"
        aria-describedby={error ? "program-adding-note program-adding-error" : "program-adding-note"}
        aria-invalid={error !== undefined || undefined}
        placeholder="課程名を入力（例：1年普通科）"
        value={name}
        onChange={(event) => {
          setName(event.target.value);
          setError(undefined);
        }}
        onKeyDown={(event) => {
          // Enter in the Japanese input method confirms the conversion, not the name.
          if (event.key === "Enter" && !event.nativeEvent.isComposing) {
            event.preventDefault();
            submit();
          } else if (event.key === "Escape") {
            event.preventDefault();
            onClose();
          }
        }}
      />
      {error !== undefined && <FieldError id="program-adding-error" text={error} />}
      <div className="setup-buttons">
        <button type="button" className="button button-primary" onClick={submit}>
          追加
        </button>
        <button type="button" className="button" aria-label="課程の追加をやめる" onClick={onClose}>
          ✕
        </button>
      </div>
    </div>
  );
}
