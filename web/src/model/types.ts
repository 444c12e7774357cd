// The store: one school's whole timetable data, as persisted and exchanged (JSON).
// Records read from storage or files may carry members not listed here; they are kept.

import type { DayKey } from "./days";

export type PeriodsPerDay = Record<DayKey, number>;

export interface GenerationOptions {
  /** Spread each lesson evenly over the week (read by the generator only). */
  balanceWeeklyLoad: boolean;
}

export interface SubjectGroup {
  id: string;
  name: string;
  subjectIds: string[];
  /** Subject areas whose subjects also belong to the group; present only when non-empty. */
  categories?: string[];
}

export type AdjacencyKind = "avoid" | "prefer";

export interface StoreAdjacencyRule {
  id: string;
  kind: AdjacencyKind;
  firstGroupId: string;
  secondGroupId: string;
  /** true: only the first group directly followed by the second counts. */
  ordered: boolean;
}

export interface Settings {
  schoolName: string;
  grades: number;
  /** 0 means no lessons that day; periods are numbered from 1. */
  periodsPerDay: PeriodsPerDay;
  generationOptions: GenerationOptions;
  subjectGroups?: SubjectGroup[];
  adjacencyRules?: StoreAdjacencyRule[];
}

export interface TimeSlot {
  day: DayKey;
  period: number;
}

export interface GradeClass {
  id: string;
  grade: number;
  classNum: number;
  label: string;
  courseProgramId?: string;
}

export interface Subject {
  id: string;
  category: string;
  name: string;
  shortName: string;
  requiresSpecialRoom: boolean;
  defaultRoomId?: string;
}

export interface Teacher {
  id: string;
  name: string;
  /** The subject area as the user typed it. */
  subject?: string;
  subjectIds: string[];
  /** Periods in which the teacher must not be given a lesson. */
  unavailableSlots: TimeSlot[];
  maxConsecutiveLessons: number;
  homeroomClassId?: string;
  committee?: string;
  yearsOfService?: number;
}

export type RoomType = "normal" | "special";

export interface Room {
  id: string;
  name: string;
  type: RoomType;
}

export interface StorePulloutSource {
  classId: string;
  /** Subjects the class may be doing while its students are pulled out. */
  subjectIds: string[];
}

/** One lesson that recurs every week. */
export interface Assignment {
  id: string;
  /** More than one class: a joint lesson. */
  classIds: string[];
  subjectId: string;
  /** More than one teacher: team teaching; may be empty. */
  teacherIds: string[];
  /** The first room, or "" for none. */
  roomId: string;
  /** All rooms used at once; when present its first element equals roomId. */
  roomIds?: string[];
  weeklyPeriods: number;
  fixedSlots: TimeSlot[];
  avoidSameDay: boolean;
  /** Present only when some session is longer than 1. */
  sessionLengths?: number[];
  allowSameDay?: true;
  /** Assignments sharing a value are always placed in the same periods. */
  linkGroup?: string;
  /** Present only on a pull-out lesson. */
  pulloutSources?: StorePulloutSource[];
}

/** One placed period of an assignment. */
export interface TimetableCell {
  assignmentId: string;
  slot: TimeSlot;
}

export interface CourseProgram {
  id: string;
  name: string;
  /** Subject id to weekly periods. */
  subjectHours: Record<string, number>;
}

export interface Store {
  settings: Settings;
  classes: GradeClass[];
  subjects: Subject[];
  teachers: Teacher[];
  rooms: Room[];
  assignments: Assignment[];
  timetable: TimetableCell[];
  coursePrograms: CourseProgram[];
  /** Other applications' extension entries kept from an imported exchange file. */
  otherExtensions?: Record<string, unknown>;
}

/** A store as loading returns it: the extension entries are always an object. */
export type LoadedStore = Store & { otherExtensions: Record<string, unknown> };
