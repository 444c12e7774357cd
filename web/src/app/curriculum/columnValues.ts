// The per-column value maps of every row of a document, changed together when columns come and go.

import type { ColumnValues, CurriculumDocument } from "./types";

export function mapColumnValues(
  document: CurriculumDocument,
  change: (values: ColumnValues) => ColumnValues,
): Pick<CurriculumDocument, "rows" | "specialRows" | "jhRows"> {
  return {
    rows: document.rows.map((row) => ({ ...row, gradeUnits: change(row.gradeUnits) })),
    specialRows: document.specialRows.map((row) => ({ ...row, gradeUnits: change(row.gradeUnits) })),
    jhRows: document.jhRows.map((row) => ({ ...row, gradeHours: change(row.gradeHours) })),
  };
}

/** The map without one key. */
export function withoutKey<Value>(map: Record<string, Value>, key: string): Record<string, Value> {
  const { [key]: _removed, ...rest } = map;
  return rest;
}
