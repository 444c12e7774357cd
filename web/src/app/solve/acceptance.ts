// The acceptance check: an independent look at the cells a solve produced, against the
// store itself, before the result may reach the user. Every message is one reason to
// refuse the result.

import { linkGroupsOf, markedCells, pulloutCheck, DATA_INCONSISTENCY_MARK } from "../checks";
import { addToList, listOf, isDayKey, sessionLengthsOf, slotKey, type Assignment, type Store, type TimetableCell } from "../../model";
import { releasedKey, type Allowances } from "./allowances";
import { runLengths, runsMatchSessions } from "./sessionRuns";

export interface Acceptance {
  readonly messages: readonly string[];
  readonly pulloutHits: number;
}

export function acceptanceCheck(cells: readonly TimetableCell[], store: Store, allowances: Allowances): Acceptance {
  const messages: string[] = [];
  const placed = placedSlots(cells, store, messages);
  for (const { cell, texts } of markedCells(store, cells)) {
    const shown = texts.filter((text) => text !== DATA_INCONSISTENCY_MARK);
    if (shown.length > 0) {
      messages.push(`重なりがあります: ${cell.assignmentId}（${slotKey(cell.slot)}） ${shown.join(" / ")}`);
    }
  }
  for (const assignment of listOf(store.assignments)) {
    const message = countOrRunMessage(assignment, placed.get(assignment.id) ?? [], allowances);
    if (message !== undefined) messages.push(message);
  }
  for (const assignment of listOf(store.assignments)) {
    const held = new Set((placed.get(assignment.id) ?? []).map(slotKey));
    for (const slot of distinctSlots(assignment)) {
      if (!inPeriods(store, slot) || allowances.released.has(releasedKey(assignment.id, slot)) || held.has(slotKey(slot))) continue;
      messages.push(`固定のコマが、決めた場所にありません: ${assignment.id}（${slotKey(slot)}）`);
    }
  }
  for (const [group, members] of linkGroupsOf(store.assignments)) {
    if (members.length < 2) continue;
    const slotsOf = (member: Assignment) => JSON.stringify([...new Set((placed.get(member.id) ?? []).map(slotKey))].sort());
    if (members.some((member) => slotsOf(member) !== slotsOf(members[0]!))) {
      messages.push(`同時に動かす組「${group}」の授業が、別々のコマに置かれています。`);
    }
  }
  const { hits } = pulloutCheck(store, cells);
  messages.push(...hits.map((hit) => hit.message));
  return { messages, pulloutHits: hits.length };
}

/** Slots per assignment, after reporting unknown lessons, slots off the week and repeats. */
function placedSlots(cells: readonly TimetableCell[], store: Store, messages: string[]): Map<string, TimetableCell["slot"][]> {
  const known = new Set(listOf(store.assignments).map((assignment) => assignment.id));
  const placed = new Map<string, TimetableCell["slot"][]>();
  for (const { assignmentId, slot } of cells) {
    if (!known.has(assignmentId)) {
      messages.push(`知らない授業が置かれています: ${assignmentId}`);
      continue;
    }
    if (!inPeriods(store, slot)) messages.push(`時限の枠の外に置かれています: ${assignmentId}（${slotKey(slot)}）`);
    const slots = placed.get(assignmentId) ?? [];
    if (slots.some((other) => slotKey(other) === slotKey(slot))) {
      messages.push(`同じ授業が同じコマに2つあります: ${assignmentId}（${slotKey(slot)}）`);
      continue;
    }
    addToList(placed, assignmentId, slot);
  }
  return placed;
}

function countOrRunMessage(
  assignment: Assignment,
  slots: readonly TimetableCell["slot"][],
  allowances: Allowances,
): string | undefined {
  const expected = assignment.weeklyPeriods - (allowances.missingPeriods.get(assignment.id) ?? 0);
  if (slots.length !== expected) {
    return `週コマ数が合いません: ${assignment.id}（置いてある ${slots.length}、あるはず ${expected}）`;
  }
  const lengths = [...sessionLengthsOf(assignment)];
  for (const missing of allowances.missingSessions.get(assignment.id) ?? []) {
    const at = lengths.indexOf(missing);
    if (at >= 0) lengths.splice(at, 1);
  }
  if (lengths.some((length) => length > 1) && !runsMatchSessions(runLengths(slots), lengths)) {
    return `続きコマが、続いた時限に置かれていません: ${assignment.id}`;
  }
  return undefined;
}

function distinctSlots(assignment: Assignment): TimetableCell["slot"][] {
  const byKey = new Map(listOf(assignment.fixedSlots).map((slot) => [slotKey(slot), slot]));
  return [...byKey.values()];
}

function inPeriods(store: Store, slot: { day: string; period: number }): boolean {
  if (!isDayKey(slot.day)) return false;
  const periods = store.settings.periodsPerDay[slot.day];
  return Number.isInteger(slot.period) && slot.period >= 1 && slot.period <= periods;
}
