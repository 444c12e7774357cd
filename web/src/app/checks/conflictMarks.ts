// Conflict marks: which placed lessons share a class, teacher or room in one period,
// or sit in a period their teacher cannot teach. Keyed by slot key and assignment id.

import { addToList, distinct, listOf, slotKey, type Assignment, type Store, type TimetableCell } from "../../model";
import { classLabel, distinctRoomIds, roomName, teacherName } from "./labels";
import { indexRecords, type RecordIndex } from "./recordIndex";

export const DATA_INCONSISTENCY_MARK = "授業データ不整合";

/** The key of one cell's mark: the slot key, a colon and the assignment id. */
export function conflictKey(cell: TimetableCell): string {
  return `${slotKey(cell.slot)}:${cell.assignmentId}`;
}

/** Marked cells in order of their first mark, each with its texts in first-added order. */
export interface MarkedCell {
  readonly cell: TimetableCell;
  readonly texts: readonly string[];
}

/** Map from cell key to its texts joined by " / "; its size is the conflict count. */
export function conflictMarks(store: Store): Map<string, string> {
  const marks = new Map<string, string>();
  for (const { cell, texts } of markedCells(store, store.timetable)) marks.set(conflictKey(cell), texts.join(" / "));
  return marks;
}

export function markedCells(store: Store, cells: readonly TimetableCell[]): MarkedCell[] {
  const index = indexRecords(store);
  const marks = new Map<string, { cell: TimetableCell; texts: string[] }>();
  const mark = (cell: TimetableCell, text: string) => {
    const key = conflictKey(cell);
    const entry = marks.get(key) ?? { cell, texts: [] };
    marks.set(key, entry);
    if (!entry.texts.includes(text)) entry.texts.push(text);
  };
  for (const slotCells of groupBySlot(cells).values()) markSlot(index, slotCells, mark);
  return [...marks.values()];
}

function groupBySlot(cells: readonly TimetableCell[]): Map<string, TimetableCell[]> {
  const groups = new Map<string, TimetableCell[]>();
  for (const cell of cells) addToList(groups, slotKey(cell.slot), cell);
  return groups;
}

type Registry = Map<string, Assignment[]>;

function markSlot(index: RecordIndex, cells: readonly TimetableCell[], mark: (cell: TimetableCell, text: string) => void) {
  const classes: Registry = new Map();
  const teachers: Registry = new Map();
  const rooms: Registry = new Map();
  const known: { cell: TimetableCell; assignment: Assignment }[] = [];
  for (const cell of cells) {
    const assignment = index.assignments.get(cell.assignmentId);
    if (assignment === undefined) {
      mark(cell, DATA_INCONSISTENCY_MARK);
      continue;
    }
    known.push({ cell, assignment });
    for (const id of distinct(assignment.classIds)) addToList(classes, id, assignment);
    for (const id of distinct(assignment.teacherIds)) {
      addToList(teachers, id, assignment);
      const teacher = index.teachers.get(id);
      if (teacher && listOf(teacher.unavailableSlots).some((slot) => slotKey(slot) === slotKey(cell.slot))) {
        mark(cell, `授業不可スロット: ${teacher.name}`);
      }
    }
    for (const id of distinctRoomIds(assignment)) addToList(rooms, id, assignment);
  }
  for (const { cell, assignment } of known) {
    const clashing = (registry: Registry, ids: readonly string[], linkedMayShare: boolean) =>
      ids.filter((id) => clashes(registry.get(id) ?? [], linkedMayShare));
    const classClash = clashing(classes, distinct(assignment.classIds), true);
    const teacherClash = clashing(teachers, distinct(assignment.teacherIds), false);
    const roomClash = clashing(rooms, distinctRoomIds(assignment), true);
    if (classClash.length > 0) mark(cell, `クラス重複: ${classClash.map((id) => classLabel(index, id)).join(", ")}`);
    if (teacherClash.length > 0) mark(cell, `教員重複: ${teacherClash.map((id) => teacherName(index, id)).join(", ")}`);
    if (roomClash.length > 0) mark(cell, `教室重複: ${roomClash.map((id) => roomName(index, id)).join(", ")}`);
  }
}

/**
 * Lessons of one link group may share classes and rooms (they are taught as one),
 * never a teacher.
 */
function clashes(entries: readonly Assignment[], linkedMayShare: boolean): boolean {
  if (entries.length < 2) return false;
  if (!linkedMayShare) return true;
  const group = entries[0]?.linkGroup;
  return !(group && entries.every((entry) => entry.linkGroup === group));
}
