// A copy of a document to edit apart from the original: new ids for the document, its
// columns and rows, the values moved to the new column ids, both time stamps now.

import type { CurriculumDocument, EditContext } from "./types";

export function duplicateDocument(original: CurriculumDocument, context: EditContext): CurriculumDocument {
  const ids = new Map(original.gradeColumns.map((column) => [column.id, context.newId()]));
  const moved = <Value>(map: Record<string, Value>): Record<string, Value> =>
    Object.fromEntries(Object.entries(map).flatMap(([id, value]) => (ids.has(id) ? [[ids.get(id)!, value]] : [])));
  const copy: CurriculumDocument = {
    ...original,
    id: context.newId(),
    name: `${original.name}（コピー）`,
    createdAt: context.now,
    updatedAt: context.now,
    gradeColumns: original.gradeColumns.map((column) => ({ ...column, id: ids.get(column.id)! })),
    rows: original.rows.map((row) => ({
      ...row,
      id: context.newId(),
      gradeUnits: moved(row.gradeUnits),
      ...(row.gradeGroups && { gradeGroups: moved(row.gradeGroups) }),
    })),
    specialRows: original.specialRows.map((row) => ({ ...row, id: context.newId(), gradeUnits: moved(row.gradeUnits) })),
    jhRows: original.jhRows.map((row) => ({ ...row, id: context.newId(), gradeHours: moved(row.gradeHours) })),
  };
  if (original.columnTotals) copy.columnTotals = moved(original.columnTotals);
  return copy;
}
