// Keeping the placed timetable where the changed lessons still fit: their periods that
// now clash are taken out, a link group keeps only the periods all its members share,
// and a lesson whose periods no longer fit its sessions loses them all.

import { listOf, roomIdsOf, sessionLengthsOf, slotKey, type Assignment, type TimetableCell } from "../../../model";
import { markedCells, unitKey } from "../../checks";
import { sameList } from "./ruleGroups";
import { fitsSessionLengths } from "./sessionPatterns";
import type { WorkingCopy } from "./workingCopy";

/** Clash removal stops after this many passes, each of which takes out every clash it finds. */
const MAX_PASSES = 50;

/** New lessons, and lessons whose classes, teachers, rooms, sessions or link group are no longer the same. */
function changedLessonIds(copy: WorkingCopy): Set<string> {
  const before = copy.facts.index.assignments;
  return new Set(copy.assignments.filter((lesson) => placementMatters(before.get(lesson.id), lesson)).map((lesson) => lesson.id));
}

function placementMatters(before: Assignment | undefined, after: Assignment): boolean {
  if (before === undefined) return true;
  return (
    !sameList(listOf(before.classIds), listOf(after.classIds)) ||
    !sameList(listOf(before.teacherIds), listOf(after.teacherIds)) ||
    !sameList(roomIdsOf(before), roomIdsOf(after)) ||
    !sameList(sessionLengthsOf(before), sessionLengthsOf(after)) ||
    (before.linkGroup ?? "") !== (after.linkGroup ?? "")
  );
}

export function repairTimetable(copy: WorkingCopy): void {
  const { store } = copy.facts;
  if (listOf(store.timetable).length === 0) return;
  const changed = changedLessonIds(copy);
  if (changed.size === 0) return;
  for (let pass = 0; pass < MAX_PASSES; pass++) {
    const marked = markedCells({ ...store, teachers: copy.teachers, assignments: copy.assignments }, placedCells(copy));
    const clashing = marked.filter(({ cell }) => changed.has(cell.assignmentId));
    for (const { cell } of clashing) {
      const slots = copy.placed.get(cell.assignmentId) ?? [];
      copy.placed.set(cell.assignmentId, slots.filter((slot) => slotKey(slot) !== slotKey(cell.slot)));
    }
    if (clashing.length === 0) break;
  }
  const settled = new Set<string>();
  for (const lesson of copy.assignments) {
    if (!changed.has(lesson.id) || settled.has(unitKey(lesson))) continue;
    settled.add(unitKey(lesson));
    const members = lesson.linkGroup ? copy.assignments.filter((other) => other.linkGroup === lesson.linkGroup) : [lesson];
    const lists = members.map((member) => (copy.placed.get(member.id) ?? []).map(slotKey));
    const common = (copy.placed.get(members[0]!.id) ?? []).filter((slot) => lists.every((keys) => keys.includes(slotKey(slot))));
    const fits = members.every((member) => common.length <= member.weeklyPeriods && fitsSessionLengths(common, sessionLengthsOf(member)));
    for (const member of members) {
      if (fits && common.length > 0) copy.placed.set(member.id, common);
      else copy.placed.delete(member.id);
    }
  }
}

/** The cells of the working copy's lessons, lesson by lesson. */
function placedCells(copy: WorkingCopy): TimetableCell[] {
  return copy.assignments.flatMap((lesson) => (copy.placed.get(lesson.id) ?? []).map((slot) => ({ assignmentId: lesson.id, slot })));
}

/**
 * The stored cells that still stand (each lesson and slot once, in stored order), then
 * the cells only the working copy has; the stored list itself when nothing differs.
 */
export function newTimetable(copy: WorkingCopy): TimetableCell[] {
  const old = listOf(copy.facts.store.timetable);
  if (samePlacement(copy)) return old as TimetableCell[];
  const placed = new Map(copy.assignments.map((lesson) => [lesson.id, new Set((copy.placed.get(lesson.id) ?? []).map(slotKey))]));
  const seen = new Set<string>();
  const cells: TimetableCell[] = [];
  for (const cell of old) {
    const key = `${cell.assignmentId}|${slotKey(cell.slot)}`;
    if (seen.has(key) || !placed.get(cell.assignmentId)?.has(slotKey(cell.slot))) continue;
    seen.add(key);
    cells.push(cell);
  }
  for (const cell of placedCells(copy)) {
    const key = `${cell.assignmentId}|${slotKey(cell.slot)}`;
    if (seen.has(key)) continue;
    seen.add(key);
    cells.push(cell);
  }
  const same = cells.length === old.length && cells.every((cell, at) => cell === old[at]);
  return same ? (old as TimetableCell[]) : cells;
}

/**
 * Every lesson still has the very slot list the store gave it, and every stored cell was
 * one of them (no cell of a missing lesson, none twice): the timetable stays as it is.
 */
function samePlacement(copy: WorkingCopy): boolean {
  const ids = new Set(copy.assignments.map((lesson) => lesson.id));
  let cells = 0;
  for (const [id, slots] of copy.placedBefore) {
    if (!ids.has(id) || copy.placed.get(id) !== slots) return false;
    cells += slots.length;
  }
  return cells === listOf(copy.facts.store.timetable).length && copy.placed.size === copy.placedBefore.size;
}
