// Small builders for stores in tests: records get sensible defaults, so a fixture
// shows only what the test is about.

import { createDefaultStore } from "../../src/model";
import type { Assignment, DayKey, GradeClass, Room, Store, Subject, Teacher, TimeSlot, TimetableCell } from "../../src/model";

export function slot(key: string): TimeSlot {
  const [day, period] = key.split("-");
  return { day: day as DayKey, period: Number(period) };
}

export function cell(assignmentId: string, key: string): TimetableCell {
  return { assignmentId, slot: slot(key) };
}

export function cells(assignmentId: string, ...keys: string[]): TimetableCell[] {
  return keys.map((key) => cell(assignmentId, key));
}

export function gradeClass(id: string, label = id): GradeClass {
  return { id, grade: 1, classNum: 1, label };
}

export function subject(id: string, name = id, category = name): Subject {
  return { id, category, name, shortName: name, requiresSpecialRoom: false };
}

export function teacher(id: string, name = id, unavailable: string[] = []): Teacher {
  return { id, name, subjectIds: [], unavailableSlots: unavailable.map(slot), maxConsecutiveLessons: 3 };
}

export function room(id: string, name = id): Room {
  return { id, name, type: "normal" };
}

export function assignment(id: string, fields: Partial<Assignment> = {}): Assignment {
  return {
    id,
    classIds: [],
    subjectId: "",
    teacherIds: [],
    roomId: "",
    weeklyPeriods: 1,
    fixedSlots: [],
    avoidSameDay: false,
    ...fields,
  };
}

export function store(fields: Partial<Store> = {}): Store {
  return { ...createDefaultStore(), ...fields };
}
