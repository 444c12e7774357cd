// Column edits of one document. Every row keeps exactly one value per column.

import {
  canRemoveColumns,
  highestGrade,
  newColumn,
  patchColumn,
  type ColumnPatch,
} from "./columns";
import { mapColumnValues, withoutKey } from "./columnValues";
import type { CurriculumDocument } from "./types";

export function updateGradeColumn(document: CurriculumDocument, columnId: string, patch: ColumnPatch): CurriculumDocument {
  const gradeColumns = patchColumn(document.gradeColumns, columnId, patch);
  if (gradeColumns === document.gradeColumns) return document;
  return { ...document, gradeColumns, gradeCount: highestGrade(gradeColumns) };
}

/** Appends a column (see `newColumn`); every row gets 0 for it. */
export function addGradeColumn(document: CurriculumDocument, request: ColumnPatch, id: string): CurriculumDocument {
  const column = newColumn(document.gradeColumns, request, id);
  return {
    ...document,
    ...mapColumnValues(document, (values) => ({ ...values, [id]: 0 })),
    gradeColumns: [...document.gradeColumns, column],
    gradeCount: Math.max(document.gradeCount, column.grade),
  };
}

/** Removes a column and its values; the only column stays. */
export function deleteGradeColumn(document: CurriculumDocument, columnId: string): CurriculumDocument {
  if (!document.gradeColumns.some((column) => column.id === columnId)) return document;
  if (!canRemoveColumns(document.gradeColumns, [columnId])) return document;
  const gradeColumns = document.gradeColumns.filter((column) => column.id !== columnId);
  const removed: CurriculumDocument = {
    ...document,
    ...mapColumnValues(document, (values) => withoutKey(values, columnId)),
    gradeColumns,
    gradeCount: highestGrade(gradeColumns),
  };
  removed.rows = removed.rows.map((row) => (row.gradeGroups ? { ...row, gradeGroups: withoutKey(row.gradeGroups, columnId) } : row));
  if (document.columnTotals) removed.columnTotals = withoutKey(document.columnTotals, columnId);
  return removed;
}
