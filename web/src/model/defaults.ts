// The store a new school starts from; built fresh each time so callers may own it.

import type { PeriodsPerDay, Settings, Store } from "./types";

/** A teacher's limit of lessons in a row when none was given. */
export const DEFAULT_MAX_CONSECUTIVE_LESSONS = 3;

export function defaultPeriodsPerDay(): PeriodsPerDay {
  return { mon: 6, tue: 6, wed: 6, thu: 6, fri: 6, sat: 0, sun: 0 };
}

export function defaultSettings(): Settings {
  return {
    schoolName: "新規高校",
    grades: 3,
    periodsPerDay: defaultPeriodsPerDay(),
    generationOptions: { balanceWeeklyLoad: true },
  };
}

export function createDefaultStore(): Store {
  return {
    settings: defaultSettings(),
    classes: [],
    subjects: [],
    teachers: [],
    rooms: [],
    assignments: [],
    timetable: [],
    coursePrograms: [],
  };
}
