// A validated exchange file as a new store. A file this application wrote, with its
// store copy intact, gives that copy back as it is; any other file is rebuilt from its
// neutral content, helped by the store copy when the file still carries one.

import { DAY_KEYS } from "../days";
import { DEFAULT_MAX_CONSECUTIVE_LESSONS, defaultSettings } from "../defaults";
import type { PeriodsPerDay, Room, Store, Subject, Teacher } from "../types";
import { OWN_EXPORTER, type ExchangeDocument } from "./document";
import { classesFromFile, takeOverClassDetails } from "./importClasses";
import { DEFAULT_CATEGORY, PLACEHOLDER_SUBJECT_NAME, lessonsFromFile, type LessonImport } from "./importLessons";
import { otherExtensionsOf, ownStoreCopyOf, type OwnStoreCopy } from "./ownStoreCopy";
import { takeOverDetails, type TakenOverSettings } from "./takeOverDetails";
import { member } from "./values";

export interface ImportSummary {
  schoolName: string;
  exportedBy: string;
  exportedAt: string;
  /** The file's own store copy was taken back as it is. */
  restoredOwnData: boolean;
  classes: number;
  teachers: number;
  rooms: number;
  subjects: number;
  assignments: number;
  /** Timetable cells. */
  placedLessons: number;
}

export interface ImportResult {
  store: Store;
  /** Every extension member of the file except this application's own. */
  otherExtensions: Record<string, unknown>;
  warnings: string[];
  summary: ImportSummary;
}

export function importExchangeFile(file: ExchangeDocument): ImportResult {
  const copy = ownStoreCopyOf(file);
  const restoredOwnData = file.exportedBy === OWN_EXPORTER && copy !== undefined;
  const { store, warnings } = restoredOwnData ? { store: copy as unknown as Store, warnings: [] } : rebuiltStore(file, copy);
  return { store, otherExtensions: otherExtensionsOf(file.extensions), warnings, summary: summaryOf(file, store, restoredOwnData) };
}

function rebuiltStore(file: ExchangeDocument, copy: OwnStoreCopy | undefined): { store: Store; warnings: string[] } {
  const madeUpShortNames = new Set<string>();
  const subjects = file.subjects.map((subject) => subjectFrom(subject, madeUpShortNames));
  const { classes, withoutGrade } = classesFromFile(file.classes);
  const programIds = new Set(copy?.coursePrograms.map((program) => member(program, "id")));
  const classPairs = copy ? takeOverClassDetails(classes, copy.classes, programIds) : new Map<string, string>();
  const teachers = teachersFrom(file);
  const rooms: Room[] = file.rooms.map(({ id, name }) => ({ id, name, type: "normal" }));
  const lessons = lessonsFromFile(file.lessons, classes, rooms, subjects);
  const takenOver = copy
    ? takeOverDetails({ rooms, subjects, teachers, madeUpShortNames, classPairs }, copy)
    : { settings: {}, coursePrograms: [] };
  const highestGrade = classes.reduce((highest, entry) => Math.max(highest, entry.grade), 0);
  const store: Store = {
    settings: settingsFrom(file, highestGrade, takenOver.settings),
    classes,
    subjects,
    teachers,
    rooms,
    assignments: lessons.assignments,
    timetable: lessons.timetable,
    coursePrograms: takenOver.coursePrograms,
  };
  return { store, warnings: importWarnings(withoutGrade, lessons) };
}

function subjectFrom(subject: ExchangeDocument["subjects"][number], madeUpShortNames: Set<string>): Subject {
  const { id, name, shortName, group } = subject;
  if (!shortName) madeUpShortNames.add(id);
  return {
    id,
    category: group || DEFAULT_CATEGORY,
    name,
    shortName: shortName || [...name].slice(0, 4).join(""),
    requiresSpecialRoom: false,
  };
}

/** Teachers with their blocked periods as periods they must not be given a lesson. */
function teachersFrom(file: ExchangeDocument): Teacher[] {
  const teachers = file.teachers.map(({ id, name }): Teacher => ({
    id,
    name,
    subjectIds: [],
    unavailableSlots: [],
    maxConsecutiveLessons: DEFAULT_MAX_CONSECUTIVE_LESSONS,
  }));
  const byId = new Map(teachers.map((teacher) => [teacher.id, teacher]));
  for (const { teacherId, day, period } of file.blocks) {
    const slots = byId.get(teacherId)?.unavailableSlots;
    if (slots && !slots.some((slot) => slot.day === day && slot.period === period)) {
      slots.push({ day, period } as Teacher["unavailableSlots"][number]);
    }
  }
  return teachers;
}

function settingsFrom(file: ExchangeDocument, highestGrade: number, takenOver: TakenOverSettings): Store["settings"] {
  const defaults = defaultSettings();
  const periodsPerDay = Object.fromEntries(DAY_KEYS.map((day) => [day, 0])) as PeriodsPerDay;
  for (const { id, periods } of file.days) periodsPerDay[id as keyof PeriodsPerDay] = periods;
  return {
    ...defaults,
    schoolName: file.name.trim() === "" ? defaults.schoolName : file.name,
    grades: highestGrade >= 1 ? highestGrade : defaults.grades,
    periodsPerDay,
    ...takenOver,
  };
}

function importWarnings(withoutGrade: number, lessons: LessonImport): string[] {
  const warnings: [number, string][] = [
    [withoutGrade, `学年の無いクラス ${withoutGrade} 件を読み飛ばしました。`],
    [lessons.skipped, `クラスも教室も無い授業 ${lessons.skipped} 件を読み飛ばしました。`],
    [
      lessons.withoutSubject,
      `科目の無い授業 ${lessons.withoutSubject} 件は、「${PLACEHOLDER_SUBJECT_NAME}」という科目にして読み込みました。`,
    ],
    [lessons.linkedGroups, `同時展開の授業を、同時に動かす組 ${lessons.linkedGroups} 組として読み込みました。`],
    [
      lessons.unjoinedPeriods,
      `同時展開の授業 ${lessons.unjoinedPeriods} 件は、一緒のコマと別々のコマが混じっているので、組にせず別々の授業として読み込みました。重なりは衝突として表示されます。`,
    ],
  ];
  return warnings.filter(([count]) => count > 0).map(([, message]) => message);
}

function summaryOf(file: ExchangeDocument, store: Store, restoredOwnData: boolean): ImportSummary {
  const schoolName = member(store.settings, "schoolName");
  return {
    schoolName: typeof schoolName === "string" ? schoolName : defaultSettings().schoolName,
    exportedBy: file.exportedBy,
    exportedAt: file.exportedAt,
    restoredOwnData,
    classes: store.classes.length,
    teachers: store.teachers.length,
    rooms: store.rooms.length,
    subjects: store.subjects.length,
    assignments: store.assignments.length,
    placedLessons: store.timetable.length,
  };
}
