// "/setup/classes": classes made in bulk per grade, renamed, attached to a course
// program, and deleted. Every change sends the whole class list.

import { createLazyRoute } from "@tanstack/react-router";
import { useState } from "react";
import { classesInOrder, settledClassLabel, withNewClasses } from "../../../app/setup/classNumbers";
import type { CountRange } from "../../../app/setup/countEntry";
import { programTotal } from "../../../app/setup/coursePrograms";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import type { CourseProgram, GradeClass } from "../../../model";
import { SetupStepBar } from "../../progress/SetupStepBar";
import { PageFrame } from "../../shell/PageFrame";
import { CountField } from "../CountInput";
import { SetupField } from "../SetupField";
import { RecordList } from "../RecordList";
import { useCountDraft } from "../useCountDraft";
import { useListFocus } from "../useListFocus";
import "../setup.css";

const CLASS_COUNT_RANGE: CountRange = { min: 1, max: 12, blank: 1 };

export function ClassesPage() {
  const { classes, coursePrograms } = useAppState();
  const dispatch = useAppDispatch();
  const setClasses = (next: GradeClass[]) => dispatch({ type: "setClasses", payload: next });
  const update = (id: string, change: (entry: GradeClass) => GradeClass) =>
    setClasses(classes.map((entry) => (entry.id === id ? change(entry) : entry)));
  const ordered = classesInOrder(classes);
  const listFocus = useListFocus();

  return (
    <PageFrame
      setup
      title="学級"
      lead="学年ごとに、クラス数をまとめて足します。ここで作った学級が、授業割り当てと時間割の表の列になります。"
    >
      <div className="setup-columns classes-columns">
        <BulkAdd programs={coursePrograms} onAdd={(grade, count, programId) => setClasses(withNewClasses(classes, grade, count, programId))} />
        <RecordList
          id="classes-list-title"
          title="登録済み学級"
          emptyText="まだ学級がありません。"
          count={ordered.length}
          headingRef={listFocus.heading}
        >
          {ordered.map((entry, at) => (
            <ClassRow
              key={entry.id}
              entry={entry}
              programs={coursePrograms}
              deleteRef={listFocus.item(entry.id)}
              onLabel={(label) => update(entry.id, (old) => ({ ...old, label }))}
              onProgram={(programId) =>
                update(entry.id, ({ courseProgramId: _old, ...rest }) => (programId === "" ? rest : { ...rest, courseProgramId: programId }))
              }
              onDelete={() => {
                listFocus.afterRemoving(ordered, at);
                setClasses(classes.filter((other) => other.id !== entry.id));
              }}
            />
          ))}
        </RecordList>
      </div>
      <SetupStepBar previous="/setup/curriculum" next="/setup/rooms" />
    </PageFrame>
  );
}

function BulkAdd({
  programs,
  onAdd,
}: {
  programs: readonly CourseProgram[];
  onAdd(grade: number, count: number, programId: string | undefined): void;
}) {
  const { settings } = useAppState();
  const grade = useCountDraft("1", { min: 1, max: Math.max(1, settings.grades), blank: 1 });
  const count = useCountDraft("3", CLASS_COUNT_RANGE);
  const [programId, setProgramId] = useState("");
  return (
    <section className="setup-panel" aria-labelledby="classes-bulk-title">
      <h2 id="classes-bulk-title">一括追加</h2>
      <form
        className="setup-fields"
        onSubmit={(event) => {
          event.preventDefault();
          const gradeValue = grade.settle();
          const countValue = count.settle();
          if (gradeValue === null) grade.ref.current?.focus();
          else if (countValue === null) count.ref.current?.focus();
          else onAdd(gradeValue, countValue, programs.some((program) => program.id === programId) ? programId : undefined);
        }}
      >
        <CountField label="学年" draft={grade} />
        <CountField label="クラス数" draft={count} />
        <SetupField label="課程">
          {(control) => (
            <select {...control} value={programId} onChange={(event) => setProgramId(event.target.value)}>
              <ProgramOptions programs={programs} />
            </select>
          )}
        </SetupField>
        <div>
          <button type="submit" className="button button-primary">
            追加
          </button>
        </div>
      </form>
    </section>
  );
}

interface ClassRowProps {
  entry: GradeClass;
  programs: readonly CourseProgram[];
  deleteRef(element: HTMLButtonElement | null): void;
  onLabel(label: string): void;
  onProgram(programId: string): void;
  onDelete(): void;
}

function ClassRow({ entry, programs, deleteRef, onLabel, onProgram, onDelete }: ClassRowProps) {
  const program = programs.find((candidate) => candidate.id === entry.courseProgramId);
  return (
    <li className="setup-row class-row">
      <div className="setup-row-main class-row-main">
        <div>
          <div className="setup-row-title">{entry.label}</div>
          <div className="setup-row-detail">
            {entry.grade}学年 {entry.classNum}組
          </div>
        </div>
        <SetupField label="クラス名">
          {(control) => (
            <input
              {...control}
              type="text"
              value={entry.label}
              onChange={(event) => onLabel(event.target.value)}
              onBlur={(event) => {
                const settled = settledClassLabel(entry, event.target.value);
                if (settled !== entry.label) onLabel(settled);
              }}
            />
          )}
        </SetupField>
        <div className="setup-field">
          <span className="setup-field-label">時間数</span>
          <span>{program ? `${programTotal(program)}コマ / 課程表で管理` : "課程未設定"}</span>
        </div>
        {programs.length > 0 && (
          <SetupField label="課程">
            {(control) => (
              <select {...control} value={program?.id ?? ""} onChange={(event) => onProgram(event.target.value)}>
                <ProgramOptions programs={programs} />
              </select>
            )}
          </SetupField>
        )}
      </div>
      <button
        ref={deleteRef}
        type="button"
        className="button button-small"
        aria-label={`${entry.label}を削除`}
        onClick={onDelete}
      >
        削除
      </button>
    </li>
  );
}

/** The choices of a program: none (""), or one program by name. */
function ProgramOptions({ programs }: { programs: readonly CourseProgram[] }) {
  return (
    <>
      <option value="">未設定</option>
      {programs.map((program) => (
        <option key={program.id} value={program.id}>
          {program.name}
        </option>
      ))}
    </>
  );
}

export const Route = createLazyRoute("/setup/classes")({ component: ClassesPage });
