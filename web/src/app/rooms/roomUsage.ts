// How each room is used over the week: its lessons per period, the periods where
// lessons overlap in it, and how many periods its lessons need.

import { listOf, type Assignment, type Room, type SlotLike, type Store } from "../../model";
import { indexRecords, type RecordIndex } from "../checks";
import { placedLessons, weekLayout, type PlacedLessons } from "../lessons";
import { roomCell, type RoomCell } from "./roomCell";
import { lessonsUsingRoom, sameLinkGroup, usesRoom } from "./roomLists";

export interface RoomUsage {
  readonly room: Room;
  /** Slot key to the lessons in the room then. */
  readonly grid: ReadonlyMap<string, RoomCell>;
  readonly usedPeriods: number;
  readonly totalPeriods: number;
  readonly overlapSlots: number;
  /** The overlapping slots in week order. */
  readonly overlaps: readonly SlotLike[];
  /** Lessons whose room list contains the room. */
  readonly assignmentCount: number;
  /** Periods its lessons need: a link group counts once, with its largest weekly periods. */
  readonly requiredPeriods: number;
}

/** Two or more lessons in one room overlap, unless they are all of one link group. */
function lessonsOverlap(lessons: readonly Assignment[]): boolean {
  const [first] = lessons;
  return first !== undefined && lessons.length >= 2 && !lessons.every((lesson) => sameLinkGroup(first, lesson));
}

export function roomUsages(store: Store): RoomUsage[] {
  const context = usageContext(store);
  return listOf(store.rooms).map((room) => usageOf(context, room));
}

/** The usage of one room; a room that does not exist is measured by its id. */
export function roomUsage(store: Store, roomId: string): RoomUsage {
  const room = listOf(store.rooms).find((r) => r.id === roomId) ?? { id: roomId, name: roomId, type: "normal" };
  return usageOf(usageContext(store), room);
}

interface UsageContext {
  readonly store: Store;
  readonly index: RecordIndex;
  readonly placed: PlacedLessons;
  readonly totalPeriods: number;
}

function usageContext(store: Store): UsageContext {
  return { store, index: indexRecords(store), placed: placedLessons(store), totalPeriods: weekLayout(store.settings).totalPeriods };
}

function usageOf({ store, index, placed, totalPeriods }: UsageContext, room: Room): RoomUsage {
  const grid = new Map<string, RoomCell>();
  const overlaps: SlotLike[] = [];
  for (const slot of placed.slots) {
    const lessons = placed.lessonsAt(slot.key).filter((lesson) => usesRoom(lesson, room.id));
    if (lessons.length === 0) continue;
    const overlap = lessonsOverlap(lessons);
    grid.set(slot.key, roomCell(index, lessons, overlap));
    if (overlap) overlaps.push(slot);
  }
  const lessons = lessonsUsingRoom(store, room.id);
  return {
    room,
    grid,
    usedPeriods: grid.size,
    totalPeriods,
    overlapSlots: overlaps.length,
    overlaps,
    assignmentCount: lessons.length,
    requiredPeriods: requiredPeriods(lessons),
  };
}

function requiredPeriods(lessons: readonly Assignment[]): number {
  const groups = new Map<string, number>();
  let sum = 0;
  for (const lesson of lessons) {
    const weekly = weeklyOf(lesson);
    if (!lesson.linkGroup) sum += weekly;
    else groups.set(lesson.linkGroup, Math.max(groups.get(lesson.linkGroup) ?? 0, weekly));
  }
  for (const weekly of groups.values()) sum += weekly;
  return sum;
}

function weeklyOf(lesson: Assignment): number {
  return typeof lesson.weeklyPeriods === "number" && Number.isFinite(lesson.weeklyPeriods) ? lesson.weeklyPeriods : 0;
}
