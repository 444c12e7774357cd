// One teacher's week side by side: the current timetable (when it has cells) and every
// option, period by period, with the teacher's figures under it.

import { slotKey, slotLabel, type TimeSlot, type TimetableCell } from "../../../model";
import type { RecordIndex } from "../../checks";
import type { BuildOption } from "./optionList";
import { teacherFigures } from "./teacherFigures";

export interface TeacherWeekRow {
  readonly label: string;
  /** The columns do not all hold the same. */
  readonly differs: boolean;
  /** One text per column: the lessons there, or "—". */
  readonly cells: readonly string[];
}

export interface TeacherWeek {
  readonly columns: readonly string[];
  readonly rows: readonly TeacherWeekRow[];
  readonly footer: readonly { readonly label: string; readonly unit: string; readonly values: readonly number[] }[];
}

export const NO_LESSON = "—";

function lessonText(index: RecordIndex, assignmentId: string): string {
  const assignment = index.assignments.get(assignmentId)!;
  const classes = assignment.classIds.map((id) => index.classes.get(id)?.label ?? id).join("・");
  const subject = index.subjects.get(assignment.subjectId);
  return `${classes} ${subject?.shortName || subject?.name || "授業"}`;
}

/** "slotKey" to the teacher's lessons there, in cell order. */
function lessonsBySlot(index: RecordIndex, teacherId: string, cells: readonly TimetableCell[]): Map<string, string[]> {
  const bySlot = new Map<string, string[]>();
  for (const cell of cells) {
    if (!index.assignments.get(cell.assignmentId)?.teacherIds.includes(teacherId)) continue;
    const key = slotKey(cell.slot);
    const lessons = bySlot.get(key) ?? [];
    const text = lessonText(index, cell.assignmentId);
    if (!lessons.includes(text)) lessons.push(text);
    bySlot.set(key, lessons);
  }
  return bySlot;
}

export function teacherWeek(
  index: RecordIndex,
  teacherId: string,
  week: readonly TimeSlot[],
  current: readonly TimetableCell[],
  options: readonly BuildOption[],
): TeacherWeek {
  const columns = [...(current.length > 0 ? [{ label: "いま", cells: current }] : []), ...options.map((option) => ({ label: `案${option.id}`, cells: option.timetable }))];
  const lessons = columns.map((column) => lessonsBySlot(index, teacherId, column.cells));
  const rows = week.map((slot): TeacherWeekRow => {
    const cells = lessons.map((bySlot) => bySlot.get(slotKey(slot))?.join("／") ?? NO_LESSON);
    return { label: slotLabel(slot), differs: cells.some((text) => text !== cells[0]), cells };
  });
  const figures = columns.map((column) => teacherFigures(index, teacherId, column.cells));
  return {
    columns: columns.map((column) => column.label),
    rows,
    footer: [
      { label: "空きコマ", unit: "コマ", values: figures.map((figure) => figure.gaps) },
      { label: "1限の授業", unit: "回", values: figures.map((figure) => figure.firstPeriods) },
      { label: "1日の最大コマ数", unit: "コマ", values: figures.map((figure) => figure.maxPerDay) },
      { label: "週のコマ数", unit: "コマ", values: figures.map((figure) => figure.periods) },
    ],
  };
}
