// 教員別授業配当表: one row per teacher, one column per period of the week.

import type { WeekLayout } from "../../../app/lessons";
import { slotKey } from "../../../model";
import type { TeacherRow } from "../grids/teacherGrid";

export function TeacherOverviewTable({ rows, layout }: { rows: readonly TeacherRow[]; layout: WeekLayout }) {
  const days = layout.days.filter((day) => day.periods > 0);
  const periodsOf = (periods: number) => Array.from({ length: periods }, (_, at) => at + 1);
  return (
    <div className="overview-scroll">
      <table className="teacher-overview" aria-label="教員別授業配当表">
        <thead>
          <tr>
            {["持時間", "教科", "主任等", "氏名"].map((title) => (
              <th key={title} scope="col" rowSpan={2}>
                {title}
              </th>
            ))}
            {days.map((day) => (
              <th key={day.key} scope="colgroup" colSpan={day.periods} className="overview-day">
                {day.label}
              </th>
            ))}
            {["氏名", "担任", "分掌", "年次", "残"].map((title) => (
              <th key={title} scope="col" rowSpan={2}>
                {title}
              </th>
            ))}
          </tr>
          <tr>
            {days.flatMap((day) =>
              periodsOf(day.periods).map((period) => (
                <th key={`${day.key}-${period}`} scope="col" className={period === 1 ? "overview-day-start" : undefined}>
                  {period}
                </th>
              )),
            )}
          </tr>
        </thead>
        <tbody>
          {rows.map(({ teacher, cells, usedPeriods, facts }) => (
            <tr key={teacher.id}>
              <td className="overview-number">{usedPeriods}</td>
              <td>{facts.subjects}</td>
              <td>{facts.committee}</td>
              <th scope="row" className="overview-name">
                {teacher.name}
              </th>
              {days.flatMap((day) =>
                periodsOf(day.periods).map((period) => {
                  const cell = cells.get(slotKey({ day: day.key, period }));
                  return (
                    <td key={`${day.key}-${period}`} className={period === 1 ? "overview-period overview-day-start" : "overview-period"}>
                      {cell && (
                        <>
                          <span className="lesson-subject">{cell.subject}</span>
                          <span className="lesson-line">{cell.classLabels.join(" ")}</span>
                        </>
                      )}
                    </td>
                  );
                }),
              )}
              <td className="overview-name">{teacher.name}</td>
              <td>{facts.homeroom}</td>
              <td>{facts.committee}</td>
              <td className="overview-number">{facts.years}</td>
              <td className="overview-number">{facts.remaining}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
