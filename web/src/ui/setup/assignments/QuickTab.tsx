// The "クイック割り当て" tab: the chosen class's course program, one row per subject,
// where choosing the teachers writes the class's own lesson of that subject with the
// program's weekly periods.

import { useMemo } from "react";
import { assignFromProgram, programOf, programRows } from "../../../app/setup/programComparison";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import { ClassPicker, type ClassChoiceProps } from "./PickerPanel";
import { TeacherChoice } from "./TeacherChoice";

export function QuickTab({ selectedClass, onSelectClass }: ClassChoiceProps) {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const program = programOf(state, selectedClass);
  const rows = useMemo(() => (program === undefined ? [] : programRows(state, program, selectedClass.id)), [state, program, selectedClass.id]);

  return (
    <div className="assignments-columns">
      <ClassPicker selectedClass={selectedClass} onSelectClass={onSelectClass} />
      <section className="setup-panel" aria-labelledby="quick-title">
        <h2 id="quick-title">{selectedClass.label || "学級未選択"}</h2>
        <p className="setup-field-hint">カリキュラムの科目ごとに担当教員をすばやく割り当てられます。</p>
        {program === undefined ? (
          <p className="setup-empty">このクラスにはカリキュラムが設定されていません。</p>
        ) : rows.length === 0 ? (
          <p className="setup-empty">カリキュラムに科目が設定されていません。</p>
        ) : (
          <table className="setup-table quick-table" aria-labelledby="quick-title">
            <thead>
              <tr>
                <th scope="col">科目</th>
                <th scope="col">週コマ数</th>
                <th scope="col">担当教員</th>
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => {
                const subject = row.subject === undefined ? "不明" : `${row.subject.category} / ${row.subject.name}`;
                return (
                  <tr key={row.subjectId}>
                    <th scope="row">{subject}</th>
                    <td>{row.hours}コマ</td>
                    <td>
                      <TeacherChoice
                        label={`${row.subject?.name ?? "不明"}の担当教員`}
                        teachers={state.teachers}
                        chosen={row.lesson?.teacherIds ?? []}
                        onChange={(teacherIds) =>
                          dispatch({ type: "setAssignments", payload: assignFromProgram(state, selectedClass.id, row, teacherIds) })
                        }
                      />
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        )}
      </section>
    </div>
  );
}
