// Turns whatever was read from storage or a file into a store. It never fails:
// wrong types fall back to defaults and unknown members are kept.

import { normaliseAssignmentList } from "./assignment";
import { DEFAULT_MAX_CONSECUTIVE_LESSONS } from "./defaults";
import { isJsonObject, type JsonObject } from "./json";
import { normaliseSettings } from "./settings";
import type { Assignment, LoadedStore, Subject, Teacher } from "./types";

export function normaliseLoadedStore(loaded: unknown): LoadedStore {
  const source = isJsonObject(loaded) ? loaded : {};
  return {
    settings: normaliseSettings(source.settings),
    classes: recordsOf(source.classes),
    subjects: recordsOf<Subject>(source.subjects).map(withCategory),
    teachers: recordsOf<Teacher>(source.teachers).map(withConsecutiveLimit),
    rooms: recordsOf(source.rooms),
    assignments: normaliseAssignmentList(recordsOf<Assignment>(source.assignments)),
    timetable: recordsOf(source.timetable),
    coursePrograms: recordsOf(source.coursePrograms),
    otherExtensions: isJsonObject(source.otherExtensions) ? source.otherExtensions : {},
  };
}

/**
 * The entries of a stored list. Entries that are not objects are dropped: every
 * screen reads members of these records, so a null entry would break the whole
 * application on each start until the data were removed by hand.
 */
function recordsOf<T>(list: unknown): T[] {
  return Array.isArray(list) ? (list.filter(isJsonObject) as T[]) : [];
}

function withCategory(subject: Subject): Subject {
  const { category, name } = subject as unknown as JsonObject;
  return { ...subject, category: (category ?? name ?? "") as string };
}

function withConsecutiveLimit(teacher: Teacher): Teacher {
  return { ...teacher, maxConsecutiveLessons: teacher.maxConsecutiveLessons ?? DEFAULT_MAX_CONSECUTIVE_LESSONS };
}
