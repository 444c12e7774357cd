// Repairing documents read from storage or handed in by the JSON reader. Older documents
// kept their columns under `gradeMeta`, had columns without ids, and keyed values by grade
// number; they are brought to one entry per column id in every row.

import { isJsonObject, type JsonObject } from "../../model/json";
import { defaultColumns, highestGrade } from "./columns";
import { isSchoolType } from "./schoolTypes";
import type { ColumnValues, CurriculumDocument, GradeColumn, JHRow, SpecialRow, SubjectRow } from "./types";

const text = (value: unknown): string => (typeof value === "string" ? value : "");
const number = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? value : 0);
const objects = (value: unknown): JsonObject[] => (Array.isArray(value) ? value.filter(isJsonObject) : []);
const positiveWhole = (value: unknown): number | undefined =>
  typeof value === "number" && Number.isInteger(value) && value >= 1 ? value : undefined;

/** The documents of a stored or read list; entries that are not objects are left out. */
export function normaliseDocuments(value: unknown, newId: () => string): CurriculumDocument[] {
  return objects(value).map((document) => normaliseDocument(document, newId));
}

export function normaliseDocument(raw: JsonObject, newId: () => string): CurriculumDocument {
  const { gradeMeta: _olderColumns, ...kept } = raw;
  const columns = readColumns(raw, newId);
  const values = (map: unknown): ColumnValues => columnValues(map, columns);
  const document: CurriculumDocument = {
    ...kept,
    id: text(raw.id) || newId(),
    name: text(raw.name),
    schoolType: isSchoolType(raw.schoolType) ? raw.schoolType : "highschool_general",
    gradeCount: highestGrade(columns),
    gradeColumns: columns,
    createdAt: text(raw.createdAt),
    updatedAt: text(raw.updatedAt),
    rows: objects(raw.rows).map(
      ({ gradeGroups, ...row }): SubjectRow => ({
        ...row,
        id: text(row.id) || newId(),
        category: text(row.category),
        subject: text(row.subject),
        gradeUnits: values(row.gradeUnits),
        standardUnits: number(row.standardUnits),
        completionMethod: text(row.completionMethod),
        educationalContent: text(row.educationalContent),
        ...groupsOf(gradeGroups),
      }),
    ),
    specialRows: objects(raw.specialRows).map(
      (row): SpecialRow => ({ ...row, id: text(row.id) || newId(), label: text(row.label), gradeUnits: values(row.gradeUnits) }),
    ),
    jhRows: objects(raw.jhRows).map(
      (row): JHRow => ({
        ...row,
        id: text(row.id) || newId(),
        category: text(row.category),
        subject: text(row.subject),
        gradeHours: values(row.gradeHours),
      }),
    ),
  };
  if (typeof raw.entryYear !== "string") delete document.entryYear;
  if (isJsonObject(raw.columnTotals)) document.columnTotals = numbersOf(raw.columnTotals);
  else delete document.columnTotals;
  return document;
}

/**
 * The columns from `gradeColumns`, else the older `gradeMeta`. A column without an id gets
 * "legacy-{grade}-{position}"; a document without columns gets one per grade up to its
 * `gradeCount` (3 when that is 0 or missing).
 */
function readColumns(raw: JsonObject, newId: () => string): GradeColumn[] {
  const listed = Array.isArray(raw.gradeColumns) ? raw.gradeColumns : Array.isArray(raw.gradeMeta) ? raw.gradeMeta : [];
  const columns = listed.map((entry: unknown, position): GradeColumn => {
    const column = isJsonObject(entry) ? entry : {};
    const grade = positiveWhole(column.grade) ?? 1;
    return {
      ...column,
      id: typeof column.id === "string" ? column.id : `legacy-${grade}-${position}`,
      grade,
      department: text(column.department),
      course: text(column.course),
    };
  });
  return columns.length > 0 ? columns : defaultColumns(positiveWhole(raw.gradeCount) ?? 3, newId);
}

/** One entry per column: the value under the column id, else under its grade number, else 0. */
function columnValues(map: unknown, columns: readonly GradeColumn[]): ColumnValues {
  const values = isJsonObject(map) ? map : {};
  return Object.fromEntries(
    columns.map((column) => [column.id, number(values[column.id] ?? values[String(column.grade)])]),
  );
}

function numbersOf(map: JsonObject): ColumnValues {
  return Object.fromEntries(Object.entries(map).filter(([, value]) => typeof value === "number" && Number.isFinite(value))) as ColumnValues;
}

function groupsOf(map: unknown): Pick<SubjectRow, "gradeGroups"> {
  if (!isJsonObject(map)) return {};
  return { gradeGroups: Object.fromEntries(Object.entries(map).filter(([, name]) => typeof name === "string")) as Record<string, string> };
}
