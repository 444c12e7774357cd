// Curriculum documents: school-wide curriculum tables (教育課程表), kept apart from the
// timetable store. Values are keyed by column id, one entry per column in every row.

export type SchoolType = "highschool_general" | "highschool_vocational" | "juniorhigh";

/** A value column of the table: one grade, department and course. */
export interface GradeColumn {
  id: string;
  /** From 1. */
  grade: number;
  department: string;
  course: string;
}

/** Column id → value (credits, or yearly teaching hours for junior high). */
export type ColumnValues = Record<string, number>;

/** A subject of a high-school table. */
export interface SubjectRow {
  id: string;
  category: string;
  subject: string;
  gradeUnits: ColumnValues;
  /** The standard credits of the national course of study; 0 = none. */
  standardUnits: number;
  completionMethod: string;
  educationalContent: string;
  /** Column id → elective group name; only documents read from an assistant's JSON have it. */
  gradeGroups?: Record<string, string>;
}

/** A row that is not a subject (inquiry time, homeroom activities). */
export interface SpecialRow {
  id: string;
  label: string;
  gradeUnits: ColumnValues;
}

/** A row of a junior-high table. */
export interface JHRow {
  id: string;
  category: string;
  subject: string;
  gradeHours: ColumnValues;
}

export interface CurriculumDocument {
  id: string;
  name: string;
  schoolType: SchoolType;
  /** The highest grade among the columns. */
  gradeCount: number;
  gradeColumns: GradeColumn[];
  /** ISO 8601 time stamps. */
  createdAt: string;
  updatedAt: string;
  /** High-school kinds. */
  rows: SubjectRow[];
  specialRows: SpecialRow[];
  /** Junior high. */
  jhRows: JHRow[];
  entryYear?: string;
  /** Column id → the total printed on the source table. */
  columnTotals?: ColumnValues;
}

/** What the operations need from outside: the time and new ids. */
export interface EditContext {
  /** ISO 8601. */
  now: string;
  newId(): string;
}
