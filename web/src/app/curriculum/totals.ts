// Sums of a table: a row over its columns, and each column over the rows.

import type { ColumnValues, GradeColumn } from "./types";

export function rowTotal(values: ColumnValues, columns: readonly GradeColumn[]): number {
  return columns.reduce((sum, column) => sum + (values[column.id] ?? 0), 0);
}

/** Per column, in the given order, the sum of the rows' values. */
export function columnSums(rows: readonly ColumnValues[], columns: readonly GradeColumn[]): number[] {
  return columns.map((column) => rows.reduce((sum, values) => sum + (values[column.id] ?? 0), 0));
}

export function sum(values: readonly number[]): number {
  return values.reduce((total, value) => total + value, 0);
}
