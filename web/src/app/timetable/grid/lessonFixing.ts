// Fixing or unfixing one placed lesson from the grid. A lesson with long sessions is
// fixed and unfixed run by run, so a double period never ends half fixed.

import { listOf, sessionLengthsOf, slotKey, slotLabel, type Assignment, type Store, type TimeSlot } from "../../../model";
import { assignmentLabel, indexRecords } from "../../checks";
import { isFixedAt, movingGroup, runAround } from "./lessonRuns";
import { withoutFixedSlots } from "./manualPlacement";

export interface LessonFixing {
  readonly assignments: Assignment[];
  readonly text: string;
}

/** Undefined when the lesson no longer exists. */
export function toggleLessonFix(store: Store, lessonId: string, slot: TimeSlot): LessonFixing | undefined {
  const index = indexRecords(store);
  const lesson = index.assignments.get(lessonId);
  if (lesson === undefined) return undefined;
  const long = sessionLengthsOf(lesson).some((length) => length > 1);
  const slots = long ? runAround(listOf(store.timetable), lesson.id, slot) : [slot];
  const group = movingGroup(store.assignments, lesson);
  const name = `${assignmentLabel(index, lesson)}（${slotLabel(slot)}）`;
  const run = slots.length > 1 ? `続きの ${slots.length} コマをまとめて、` : "";
  const link = group.length > 1 ? "同時に動かす授業も、同じにしました。" : "";
  if (isFixedAt(lesson, slot)) {
    const assignments = withoutFixedSlots(store.assignments, slots.map((entry) => ({ assignmentId: lesson.id, slot: entry })));
    return { assignments, text: `「${name}」の固定を、${run}外しました。${link}` };
  }
  const members = new Set(group.map((entry) => entry.id));
  const assignments = store.assignments.map((entry) => (members.has(entry.id) ? withFixedSlots(entry, slots) : entry));
  return { assignments, text: `「${name}」を、${run}固定しました。${link}もう一度、自動で組んでも、このコマは動きません。` };
}

function withFixedSlots(lesson: Assignment, slots: readonly TimeSlot[]): Assignment {
  const present = new Set(listOf(lesson.fixedSlots).map(slotKey));
  const added = slots.filter((slot) => !present.has(slotKey(slot)));
  return added.length === 0 ? lesson : { ...lesson, fixedSlots: [...listOf(lesson.fixedSlots), ...added.map((slot) => ({ ...slot }))] };
}
