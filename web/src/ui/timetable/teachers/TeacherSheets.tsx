// One week per teacher, each on its own page when printed.

import type { WeekLayout } from "../../../app/lessons";
import { LessonCell } from "../frame/LessonCell";
import { WeekTable } from "../frame/WeekTable";
import type { TeacherWeek } from "../grids/teacherGrid";

export function TeacherSheets({ rows, layout }: { rows: readonly TeacherWeek[]; layout: WeekLayout }) {
  return rows.map(({ teacher, cells }) => (
    <section key={teacher.id} className="sheet" aria-label={teacher.name}>
      <h2 className="sheet-title">{teacher.name}</h2>
      <WeekTable
        layout={layout}
        label={teacher.name}
        cell={({ key }) => {
          const cell = cells.get(key);
          return cell && <LessonCell lines={[cell.subject, cell.classLabels.join(" / ")]} />;
        }}
      />
    </section>
  ));
}
