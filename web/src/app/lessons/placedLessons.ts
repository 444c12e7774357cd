// The placed lessons of each period, for views that show the week of a class,
// a teacher or a room.

import { compareSlots, listOf, slotKey, type Assignment, type SlotLike, type Store } from "../../model";

export interface PlacedSlot extends SlotLike {
  readonly key: string;
}

export interface PlacedLessons {
  /** Slots holding lessons, each once, in week order. */
  readonly slots: readonly PlacedSlot[];
  /** Assignments with a cell in the slot, each once, in the order of the store's assignments. */
  lessonsAt(key: string): readonly Assignment[];
  /** Slots of the assignment, each once, in week order. */
  slotsOf(assignmentId: string): readonly PlacedSlot[];
}

/** Cells of assignments that no longer exist are left out: they belong to no class, teacher or room. */
export function placedLessons(store: Store): PlacedLessons {
  const assignments = listOf(store.assignments);
  const position = new Map<string, number>();
  assignments.forEach((assignment, at) => {
    if (!position.has(assignment.id)) position.set(assignment.id, at);
  });
  const positionsAt = new Map<string, Set<number>>();
  const slots = new Map<string, PlacedSlot>();
  const slotsOfLesson = new Map<string, Map<string, PlacedSlot>>();
  for (const cell of listOf(store.timetable)) {
    const at = position.get(cell.assignmentId);
    if (at === undefined) continue;
    const key = slotKey(cell.slot);
    const slot = slots.get(key) ?? { key, day: cell.slot.day, period: cell.slot.period };
    slots.set(key, slot);
    getOrAdd(positionsAt, key, () => new Set()).add(at);
    getOrAdd(slotsOfLesson, cell.assignmentId, () => new Map()).set(key, slot);
  }
  const lessons = new Map(
    [...positionsAt].map(([key, at]) => [key, [...at].sort((a, b) => a - b).map((p) => assignments[p]!)]),
  );
  const lessonSlots = new Map([...slotsOfLesson].map(([id, byKey]) => [id, [...byKey.values()].sort(compareSlots)]));
  return {
    slots: [...slots.values()].sort(compareSlots),
    lessonsAt: (key) => lessons.get(key) ?? [],
    slotsOf: (id) => lessonSlots.get(id) ?? [],
  };
}

function getOrAdd<K, V>(map: Map<K, V>, key: K, make: () => V): V {
  let value = map.get(key);
  if (value === undefined) {
    value = make();
    map.set(key, value);
  }
  return value;
}
