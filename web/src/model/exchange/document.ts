// The exchange document: one JSON object that carries a timetable in a neutral form for
// other timetable applications, plus this application's own store copy in `extensions`.
// A validated file has this shape too; it may carry further members, which are ignored.

export const EXCHANGE_FORMAT = "timetable-exchange";
export const EXCHANGE_VERSION = 1;
/** This application's identifier: its `exportedBy` value and its member of `extensions`. */
export const OWN_EXPORTER = "solnea";

export interface ExchangeDay {
  id: string;
  label: string;
  periods: number;
}

/** A teacher or a room. */
export interface ExchangeNamedRecord {
  id: string;
  name: string;
}

export interface ExchangeClass {
  id: string;
  grade: number | null;
  code: string;
  label: string;
}

export interface ExchangeSubject {
  id: string;
  name: string;
  shortName?: string;
  /** The subject area. */
  group?: string;
}

/** One placed period. Lessons sharing a `linkId` in one slot are taught at the same time. */
export interface ExchangeLesson {
  id: string;
  day: string;
  period: number;
  subjectId: string | null;
  teacherIds: string[];
  classIds: string[];
  roomIds: string[];
  linkId: string | null;
}

/** A period in which a teacher cannot teach. */
export interface ExchangeBlock {
  teacherId: string;
  day: string;
  period: number;
}

export interface ExchangeDocument {
  format: string;
  version: number;
  name: string;
  exportedAt: string;
  exportedBy: string;
  days: ExchangeDay[];
  teachers: ExchangeNamedRecord[];
  classes: ExchangeClass[];
  rooms: ExchangeNamedRecord[];
  subjects: ExchangeSubject[];
  lessons: ExchangeLesson[];
  blocks: ExchangeBlock[];
  /** Members keyed by the identifier of the application they belong to. */
  extensions: Record<string, unknown>;
}

/** How an `exportedBy` value is shown: this application by its name, others as written. */
export function exporterLabel(exportedBy: string): string {
  return exportedBy === OWN_EXPORTER ? "このアプリ（Solneaアプリ）" : exportedBy;
}
