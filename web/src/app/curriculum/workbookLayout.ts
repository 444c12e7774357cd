// The spreadsheet of a curriculum document as plain data: which cells hold what, which
// ranges are merged and how wide the columns are. Writing the file is a thin step over it.

import { categoryGroups } from "./categories";
import { tableColumns } from "./columns";
import { isJuniorHigh } from "./schoolTypes";
import { columnSums, rowTotal, sum } from "./totals";
import type { ColumnValues, CurriculumDocument, GradeColumn } from "./types";

export const SHEET_NAME = "教育課程表";
export const WORKBOOK_MEDIA_TYPE = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
export const TOTAL_LABEL = "合　計";

/** A number, a text, or null for a cell that is not written. */
export type SheetCell = number | string | null;

/** Rows and columns counted from 0, both ends included. */
export interface CellRange {
  top: number;
  left: number;
  bottom: number;
  right: number;
}

export interface SheetLayout {
  name: string;
  /** Every row as long as the sheet is wide. */
  rows: SheetCell[][];
  merges: CellRange[];
  /** Column widths in characters. */
  widths: number[];
}

/** The document name as stored, not cleaned: the save dialog or the download decides. */
export function workbookFileName(document: CurriculumDocument): string {
  return `${document.name}.xlsx`;
}

const text = (value: string): SheetCell => (value === "" ? null : value);
const absent = (count: number): SheetCell[] => Array.from({ length: count }, () => null);

/** 第1学年, the trimmed department and course, and any further lines, one per line. */
function columnHead(column: GradeColumn, ...after: string[]): string {
  return [`第${column.grade}学年`, column.department.trim(), column.course.trim(), ...after]
    .filter((line) => line !== "")
    .join("\n");
}

export function sheetLayout(document: CurriculumDocument): SheetLayout {
  const columns = tableColumns(document.gradeColumns);
  return isJuniorHigh(document) ? juniorHighSheet(document, columns) : highSchoolSheet(document, columns);
}

/**
 * Adds the subject rows category by category: the category only in a group's first row,
 * merged down column 0 when the group has more than one row.
 */
function addCategoryRows<Row extends { category: string }>(
  sheet: SheetLayout,
  rows: readonly Row[],
  cellsAfterCategory: (row: Row) => SheetCell[],
): void {
  for (const group of categoryGroups(rows)) {
    const top = sheet.rows.length;
    group.rows.forEach((row, at) => sheet.rows.push([at === 0 ? text(group.category) : null, ...cellsAfterCategory(row)]));
    if (group.rows.length > 1) sheet.merges.push({ top, left: 0, bottom: sheet.rows.length - 1, right: 0 });
  }
}

/** A row whose label is merged over columns 0 and 1. */
function addLabelledRow(sheet: SheetLayout, cells: SheetCell[]): void {
  const row = sheet.rows.length;
  sheet.rows.push(cells);
  sheet.merges.push({ top: row, left: 0, bottom: row, right: 1 });
}

function titledSheet(document: CurriculumDocument, width: number, head: SheetCell[], widths: number[]): SheetLayout {
  return {
    name: SHEET_NAME,
    rows: [[text(document.name), ...absent(width - 1)], head],
    merges: [{ top: 0, left: 0, bottom: 0, right: width - 1 }],
    widths,
  };
}

function highSchoolSheet(document: CurriculumDocument, columns: GradeColumn[]): SheetLayout {
  const n = columns.length;
  const ids = columns.map((column) => column.id);
  const values = (units: ColumnValues) => ids.map((id) => units[id] ?? 0);
  const sheet = titledSheet(
    document,
    n + 6,
    ["教科", "科目", ...columns.map((column) => columnHead(column)), "小計", "学習指導要領\n上の単位数", "履修\n方法", "教育内容"],
    [12, 22, ...columns.map(() => 10), 8, 12, 10, 32],
  );
  addCategoryRows(sheet, document.rows, (row) => [
    text(row.subject),
    ...values(row.gradeUnits),
    rowTotal(row.gradeUnits, ids),
    row.standardUnits === 0 ? null : row.standardUnits,
    text(row.completionMethod),
    text(row.educationalContent),
  ]);
  for (const row of document.specialRows) {
    addLabelledRow(sheet, [text(row.label), null, ...values(row.gradeUnits), rowTotal(row.gradeUnits, ids), ...absent(3)]);
  }
  const sums = columnSums(
    document.rows.map((row) => row.gradeUnits),
    ids,
  );
  addLabelledRow(sheet, [TOTAL_LABEL, null, ...sums, sum(sums), ...absent(3)]);
  return sheet;
}

function juniorHighSheet(document: CurriculumDocument, columns: GradeColumn[]): SheetLayout {
  const n = columns.length;
  const ids = columns.map((column) => column.id);
  const sheet = titledSheet(
    document,
    n + 3,
    ["教科", "科目", ...columns.map((column) => columnHead(column, "授業時数")), "合計"],
    [14, 16, ...columns.map(() => 12), 8],
  );
  addCategoryRows(sheet, document.jhRows, (row) => [
    text(row.subject),
    ...ids.map((id) => row.gradeHours[id] ?? 0),
    rowTotal(row.gradeHours, ids),
  ]);
  const sums = columnSums(
    document.jhRows.map((row) => row.gradeHours),
    ids,
  );
  addLabelledRow(sheet, [TOTAL_LABEL, null, ...sums, sum(sums)]);
  return sheet;
}
