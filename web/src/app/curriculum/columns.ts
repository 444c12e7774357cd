// The value columns: their order in tables, their texts, and edits of a column list
// (the editor's and the new-document page's column editor share them).

import { compareText } from "../../model";
import type { GradeColumn } from "./types";

export type ColumnPatch = Partial<Pick<GradeColumn, "grade" | "department" | "course">>;

/** The highest grade among the columns; 0 without columns. */
export function highestGrade(columns: readonly GradeColumn[]): number {
  return columns.reduce((highest, column) => Math.max(highest, column.grade), 0);
}

/** One column for each grade from 1 to `count`, with empty texts. */
export function defaultColumns(count: number, newId: () => string): GradeColumn[] {
  return Array.from({ length: count }, (_, at) => ({ id: newId(), grade: at + 1, department: "", course: "" }));
}

/** The order of the value columns in the tables and the spreadsheet: by grade, then id. */
export function tableColumns(columns: readonly GradeColumn[]): GradeColumn[] {
  return [...columns].sort((a, b) => a.grade - b.grade || compareText(a.id, b.id));
}

/** The grade with 年, the trimmed department and course; empty parts left out. */
export function columnHeadLines(column: GradeColumn): string[] {
  return [`${column.grade}年`, column.department.trim(), column.course.trim()].filter((part) => part !== "");
}

/** The columns as the document list describes them: "1年 / 普通科 ・ 2年 / 普通科 / 理系". */
export function columnsDescription(columns: readonly GradeColumn[]): string {
  return columns.map((column) => columnHeadLines(column).join(" / ")).join(" ・ ");
}

/** Columns of one grade with the same trimmed department. */
export interface DepartmentGroup {
  department: string;
  columns: GradeColumn[];
}

export interface GradeGroup {
  grade: number;
  departments: DepartmentGroup[];
}

/**
 * The column editor's grouping: columns sorted by grade, department and id, grouped by
 * grade and, within a grade, by trimmed department (all empty departments form one group).
 */
export function columnGroups(columns: readonly GradeColumn[]): GradeGroup[] {
  const sorted = [...columns].sort(
    (a, b) => a.grade - b.grade || compareText(a.department, b.department) || compareText(a.id, b.id),
  );
  const grades: GradeGroup[] = [];
  for (const column of sorted) {
    let grade = grades.at(-1);
    if (grade?.grade !== column.grade) {
      grade = { grade: column.grade, departments: [] };
      grades.push(grade);
    }
    const department = column.department.trim();
    const group = grade.departments.find((candidate) => candidate.department === department);
    if (group) group.columns.push(column);
    else grade.departments.push({ department, columns: [column] });
  }
  return grades;
}

/** 新しい学科 with the smallest number from 1 that no column of the grade uses. */
export function newDepartmentName(columns: readonly GradeColumn[], grade: number): string {
  const used = new Set(columns.filter((column) => column.grade === grade).map((column) => column.department.trim()));
  let number = 1;
  while (used.has(`新しい学科${number}`)) number++;
  return `新しい学科${number}`;
}

/** A new column: grade from the request, else the last column's, else 1; texts from the request, else empty. */
export function newColumn(columns: readonly GradeColumn[], request: ColumnPatch, id: string): GradeColumn {
  return {
    id,
    grade: request.grade ?? columns.at(-1)?.grade ?? 1,
    department: request.department ?? "",
    course: request.course ?? "",
  };
}

/** The list with the patch merged into one column; the same list when that column is missing. */
export function patchColumn(columns: GradeColumn[], columnId: string, patch: ColumnPatch): GradeColumn[] {
  return columns.some((column) => column.id === columnId)
    ? columns.map((column) => (column.id === columnId ? { ...column, ...patch } : column))
    : columns;
}

/** Whether a column may be removed: one column always remains. */
export function canRemoveColumns(columns: readonly GradeColumn[], removed: readonly string[]): boolean {
  return columns.some((column) => !removed.includes(column.id));
}
