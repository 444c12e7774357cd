// Sums of a table: a row over its columns, and each column over the rows.

import type { ColumnValues } from "./types";

export function rowTotal(values: ColumnValues, columnIds: readonly string[]): number {
  return columnIds.reduce((sum, id) => sum + (values[id] ?? 0), 0);
}

/** Per column, in the given order, the sum of the rows' values. */
export function columnSums(rows: readonly ColumnValues[], columnIds: readonly string[]): number[] {
  return columnIds.map((id) => rows.reduce((sum, values) => sum + (values[id] ?? 0), 0));
}

export function sum(values: readonly number[]): number {
  return values.reduce((total, value) => total + value, 0);
}
