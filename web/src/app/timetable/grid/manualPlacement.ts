// Putting a lesson into one period of a class by hand, or emptying the period. The
// lesson's run of consecutive periods and its link-group partners move with it; what is
// in the way of the class (or of a partner's classes) is taken out.

import {
  listOf,
  sessionLengthsOf,
  slotKey,
  slotLabel,
  type Assignment,
  type Store,
  type TimeSlot,
  type TimetableCell,
} from "../../../model";
import { assignmentLabelById, indexRecords, subjectName, type RecordIndex } from "../../checks";
import type { ConfirmRequest } from "../../commands";
import { periodsOn } from "./gridLayout";
import { firstMovableCell, isFixedAt, movingGroup, runAround } from "./lessonRuns";
import { selectionLabel } from "./selection";

export interface PlacementRequest {
  readonly classId: string;
  readonly slot: TimeSlot;
  /** The lesson to put in; null empties the period. */
  readonly lessonId: string | null;
}

/** A lesson taken off one of its fixed slots by the edit. */
export interface FixedHit {
  readonly assignmentId: string;
  readonly slot: TimeSlot;
}

export type PlacementPlan =
  | { readonly kind: "refused"; readonly text: string }
  | {
      readonly kind: "ready";
      readonly timetable: TimetableCell[];
      /** Non-empty: ask before applying, and unfix these slots when the user agrees. */
      readonly fixedHits: readonly FixedHit[];
      /** The result text once applied. */
      readonly text: string;
    };

export const PLACEMENT_DECLINED = "固定のコマなので、入れ替えをやめました。";

export function planPlacement(store: Store, request: PlacementRequest): PlacementPlan {
  const index = indexRecords(store);
  const timetable = listOf(store.timetable);
  const lesson = request.lessonId === null ? undefined : index.assignments.get(request.lessonId);
  const group = lesson === undefined ? [] : movingGroup(store.assignments, lesson);
  const { sources, length } = sourceOf(timetable, lesson, request.slot);

  const { slot } = request;
  if (length > 1 && slot.period + length - 1 > periodsOn(store.settings, slot.day)) {
    return { kind: "refused", text: rangeText(length, slot) };
  }
  const targets = Array.from({ length }, (_, offset) => ({ day: slot.day, period: slot.period + offset }));

  const fixedHits: FixedHit[] = [];
  const kept = withoutWhatIsInTheWay(index, timetable, request.classId, group, targets, fixedHits);
  const placed = moveGroup(kept, group, sources, targets, fixedHits);
  return { kind: "ready", timetable: placed, fixedHits, text: resultText(index, request, lesson, group, length, fixedHits) };
}

/**
 * The periods the lesson leaves: the run around its first cell that is not fixed (else
 * its first cell) when that run is one of its sessions. A lesson already in the period,
 * or none, moves nothing; a lesson with no cells comes in as its first session.
 */
function sourceOf(timetable: readonly TimetableCell[], lesson: Assignment | undefined, slot: TimeSlot) {
  if (lesson === undefined || hasCellAt(timetable, lesson.id, slot)) return { sources: [], length: 1 };
  const lengths = sessionLengthsOf(lesson);
  const long = lengths.some((entry) => entry > 1);
  const start = firstMovableCell(timetable, lesson);
  if (start === undefined) return { sources: [], length: long ? lengths[0]! : 1 };
  const run = runAround(timetable, lesson.id, start.slot);
  const sources = long && lengths.includes(run.length) ? run : [start.slot];
  return { sources, length: sources.length };
}

/**
 * Cells in the target periods that share a class with the period's class or with a
 * moving lesson, together with their own link-group partners there.
 */
function withoutWhatIsInTheWay(
  index: RecordIndex,
  timetable: readonly TimetableCell[],
  classId: string,
  group: readonly Assignment[],
  targets: readonly TimeSlot[],
  fixedHits: FixedHit[],
): TimetableCell[] {
  const moving = new Set(group.map((entry) => entry.id));
  const affected = new Set([classId, ...group.flatMap((entry) => listOf(entry.classIds))]);
  const targetKeys = new Set(targets.map(slotKey));
  const inTarget = (cell: TimetableCell) => targetKeys.has(slotKey(cell.slot));
  const inTheWay = (cell: TimetableCell) => {
    const assignment = index.assignments.get(cell.assignmentId);
    return (
      assignment !== undefined &&
      !moving.has(assignment.id) &&
      listOf(assignment.classIds).some((id) => affected.has(id))
    );
  };
  const groupsOut = new Set<string>();
  for (const cell of timetable) {
    const group = index.assignments.get(cell.assignmentId)?.linkGroup;
    if (inTarget(cell) && inTheWay(cell) && group) groupsOut.add(`${slotKey(cell.slot)}|${group}`);
  }
  return timetable.filter((cell) => {
    if (!inTarget(cell)) return true;
    const assignment = index.assignments.get(cell.assignmentId);
    const partnerOut = assignment?.linkGroup !== undefined && groupsOut.has(`${slotKey(cell.slot)}|${assignment.linkGroup}`);
    if (!inTheWay(cell) && !partnerOut) return true;
    if (assignment !== undefined && isFixedAt(assignment, cell.slot)) fixedHits.push({ assignmentId: assignment.id, slot: cell.slot });
    return false;
  });
}

/**
 * Each lesson of the group takes the k-th target period: a cell it already has there
 * stays (unless that period is also one it leaves), else its cell of the k-th source
 * period moves there, else a new cell is added.
 */
function moveGroup(
  cells: readonly TimetableCell[],
  group: readonly Assignment[],
  sources: readonly TimeSlot[],
  targets: readonly TimeSlot[],
  fixedHits: FixedHit[],
): TimetableCell[] {
  const result = [...cells];
  const moved = new Set<number>();
  const sourceKeys = new Set(sources.map(slotKey));
  for (const lesson of group) {
    targets.forEach((target, k) => {
      const at = (slot: TimeSlot, skipMoved: boolean) =>
        result.findIndex(
          (cell, position) =>
            cell.assignmentId === lesson.id && slotKey(cell.slot) === slotKey(slot) && !(skipMoved && moved.has(position)),
        );
      if (at(target, false) >= 0 && !sourceKeys.has(slotKey(target))) return;
      const source = sources[k];
      const from = source === undefined ? -1 : at(source, true);
      if (from >= 0) {
        const cell = result[from]!;
        if (isFixedAt(lesson, cell.slot)) fixedHits.push({ assignmentId: lesson.id, slot: cell.slot });
        result[from] = { ...cell, slot: target };
        moved.add(from);
      } else if (at(target, false) < 0) {
        result.push({ assignmentId: lesson.id, slot: target });
      }
    });
  }
  return result;
}

function hasCellAt(cells: readonly TimetableCell[], lessonId: string, slot: TimeSlot): boolean {
  const key = slotKey(slot);
  return cells.some((cell) => cell.assignmentId === lessonId && slotKey(cell.slot) === key);
}

function rangeText(length: number, slot: TimeSlot): string {
  return `${length}コマ続きの授業なので、${slotLabel(slot)}からは入りきりません。${length}コマ続けて入る時限を選んでください。`;
}

function resultText(
  index: RecordIndex,
  request: PlacementRequest,
  lesson: Assignment | undefined,
  group: readonly Assignment[],
  length: number,
  fixedHits: readonly FixedHit[],
): string {
  const label = selectionLabel(index, request.classId, request.slot);
  const fixedPart = fixedHits.length > 0 ? `固定を ${fixedHits.length} コマ外しました。` : "";
  if (lesson === undefined) return `${label} を空きにしました。${fixedPart}`;
  return [
    `${label} に「${subjectName(index, lesson.subjectId)}」を入れました。`,
    group.length > 1 ? "同時に動かす授業も、一緒に動かしました。" : "",
    length > 1 ? "続きコマは、続きごと動かしました。" : "",
    fixedPart,
  ].join("");
}

/** Asks before a fixed lesson is moved or taken out. */
export function fixedHitsRequest(store: Store, hits: readonly FixedHit[]): ConfirmRequest {
  const index = indexRecords(store);
  const list = hits
    .map((hit) => `「${assignmentLabelById(index, hit.assignmentId)}」（${slotLabel(hit.slot)}）`)
    .join("、");
  return {
    title: "固定のコマを動かしますか？",
    body: [`${list}は、固定のコマです。`, "このまま入れ替えると、そのコマの固定が外れます。固定を残すときは、やめてください。"],
    confirmLabel: "固定を外して入れ替える",
  };
}

/** The hit slots leave the fixed slots of their lessons and of those lessons' link-group partners. */
export function withoutFixedSlots(assignments: readonly Assignment[], hits: readonly { assignmentId: string; slot: TimeSlot }[]): Assignment[] {
  const byId = new Map(assignments.map((entry) => [entry.id, entry]));
  const released = new Set<string>();
  for (const hit of hits) {
    const lesson = byId.get(hit.assignmentId);
    const partners = lesson === undefined ? [] : movingGroup(assignments, lesson);
    for (const partner of [hit.assignmentId, ...partners.map((entry) => entry.id)]) released.add(`${partner}|${slotKey(hit.slot)}`);
  }
  return assignments.map((entry) => {
    const fixedSlots = listOf(entry.fixedSlots).filter((slot) => !released.has(`${entry.id}|${slotKey(slot)}`));
    return fixedSlots.length === listOf(entry.fixedSlots).length ? entry : { ...entry, fixedSlots };
  });
}
