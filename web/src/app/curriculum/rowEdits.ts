// Row edits of one document. Subject rows, special rows and junior-high rows are edited
// alike; a new row starts with 0 in every column.

import type { ColumnValues, CurriculumDocument, JHRow, SpecialRow, SubjectRow } from "./types";

type RowList = "rows" | "specialRows" | "jhRows";
type RowOf<List extends RowList> = CurriculumDocument[List][number];

/** Everything of a row but its id. */
export type RowPatch<Row> = Partial<Omit<Row, "id">>;

const zeros = (document: CurriculumDocument): ColumnValues =>
  Object.fromEntries(document.gradeColumns.map((column) => [column.id, 0]));

/** Inserts right after `afterRowId`, or appends when that row is missing or not given. */
function insertRow<List extends RowList>(
  document: CurriculumDocument,
  list: List,
  row: RowOf<List>,
  afterRowId?: string,
): CurriculumDocument {
  const rows = document[list] as RowOf<List>[];
  const at = afterRowId === undefined ? -1 : rows.findIndex((candidate) => candidate.id === afterRowId);
  const next = at < 0 ? [...rows, row] : [...rows.slice(0, at + 1), row, ...rows.slice(at + 1)];
  return { ...document, [list]: next };
}

/** Merges the patch into one row; the same document when the row is missing or the patch changes nothing. */
export function updateListedRow<List extends RowList>(
  document: CurriculumDocument,
  list: List,
  rowId: string,
  patch: RowPatch<RowOf<List>>,
): CurriculumDocument {
  const rows = document[list] as RowOf<List>[];
  const row = rows.find((candidate) => candidate.id === rowId);
  const same = (key: string, value: unknown) => (row as Record<string, unknown> | undefined)?.[key] === value;
  if (row === undefined || Object.entries(patch).every(([key, value]) => same(key, value))) return document;
  return { ...document, [list]: rows.map((candidate) => (candidate === row ? { ...row, ...patch } : candidate)) };
}

export function deleteListedRow(document: CurriculumDocument, list: RowList, rowId: string): CurriculumDocument {
  const rows = document[list] as { id: string }[];
  if (!rows.some((row) => row.id === rowId)) return document;
  return { ...document, [list]: rows.filter((row) => row.id !== rowId) };
}

export function addRow(document: CurriculumDocument, category: string, id: string, afterRowId?: string): CurriculumDocument {
  const row: SubjectRow = {
    id,
    category,
    subject: "",
    gradeUnits: zeros(document),
    standardUnits: 0,
    completionMethod: "",
    educationalContent: "",
  };
  return insertRow(document, "rows", row, afterRowId);
}

export function addSpecialRow(document: CurriculumDocument, id: string): CurriculumDocument {
  const row: SpecialRow = { id, label: "", gradeUnits: zeros(document) };
  return insertRow(document, "specialRows", row);
}

export function addJHRow(document: CurriculumDocument, category: string, id: string, afterRowId?: string): CurriculumDocument {
  const row: JHRow = { id, category, subject: "", gradeHours: zeros(document) };
  return insertRow(document, "jhRows", row, afterRowId);
}
