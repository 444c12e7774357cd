// One teacher's week across the options, with the teacher's figures under it.

import { useId, useMemo, useState } from "react";
import type { RecordIndex } from "../../../../app/checks";
import type { BuildOption } from "../../../../app/timetable/proposals/optionList";
import { teacherWeek } from "../../../../app/timetable/proposals/teacherWeek";
import type { TimeSlot, TimetableCell } from "../../../../model";

export interface TeacherComparisonProps {
  readonly index: RecordIndex;
  readonly week: readonly TimeSlot[];
  readonly current: readonly TimetableCell[];
  readonly options: readonly BuildOption[];
}

export function TeacherComparison({ index, week, current, options }: TeacherComparisonProps) {
  const [teacherId, setTeacherId] = useState("");
  const selectId = useId();
  const known = index.teachers.has(teacherId) ? teacherId : "";
  const table = useMemo(() => (known === "" ? null : teacherWeek(index, known, week, current, options)), [index, known, week, current, options]);
  return (
    <details className="teacher-comparison" open={known !== "" || undefined}>
      <summary>教員1人の1週間を、案ごとに比べる</summary>
      <label htmlFor={selectId}>教員</label>{" "}
      <select id={selectId} value={known} onChange={(event) => setTeacherId(event.target.value)}>
        <option value="">選んでください</option>
        {[...index.teachers.values()].map((teacher) => (
          <option key={teacher.id} value={teacher.id}>
            {teacher.name}
          </option>
        ))}
      </select>
      {table !== null && (
        <>
          <p className="note">
            「＊」は、案によって中身が違うコマです。「—」は授業なし。表の下に、空きコマ（その日の最初と最後の授業のあいだの、授業のないコマ）・1限の回数・1日の最大コマ数を出しています。
          </p>
          <div className="option-scroll" role="region" aria-label="教員の1週間の比べの表（横に送れます）" tabIndex={0}>
            <table className="option-table teacher-week">
              <thead>
                <tr>
                  <th scope="col">コマ</th>
                  {table.columns.map((column) => (
                    <th key={column} scope="col">
                      {column}
                    </th>
                  ))}
                </tr>
              </thead>
              <tbody>
                {table.rows.map((row) => (
                  <tr key={row.label} className={row.differs ? "teacher-week-differs" : undefined}>
                    <th scope="row">
                      {row.label}
                      {row.differs && <span className="teacher-week-mark">＊違う</span>}
                    </th>
                    {row.cells.map((text, at) => (
                      <td key={at}>{text}</td>
                    ))}
                  </tr>
                ))}
              </tbody>
              <tfoot>
                {table.footer.map((line) => (
                  <tr key={line.label}>
                    <th scope="row">{line.label}</th>
                    {line.values.map((value, at) => (
                      <td key={at}>
                        {value} {line.unit}
                      </td>
                    ))}
                  </tr>
                ))}
              </tfoot>
            </table>
          </div>
        </>
      )}
    </details>
  );
}
