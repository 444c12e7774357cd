// Placing one more period of a lesson: directly in a free slot when there is one
// (a seeded pick among the six best), otherwise by a shallow repair that moves at
// most two blocking lessons elsewhere. Depth 0 may relocate into depth 1, depth 1
// into depth 2, and depth 2 only places directly, which bounds the work.

import type { Attempt } from "./attempt";
import { hashJoined, hashText } from "./hash";
import { rankSlots } from "./ranking";

const MAX_DEPTH = 2;
const DIRECT_PICK_WIDTH = 6;
const MAX_REPAIR_CANDIDATES = 12;
const COLON = hashText(":");
const DIRECT_PICK = hashText(":direct-pick");
const RELOCATE = hashText(":relocate");

interface RepairCandidate {
  readonly slot: number;
  /** One or two lessons, smaller index first. */
  readonly blockers: readonly number[];
}

export function tryPlaceLesson(attempt: Attempt, lesson: number, depth: number): boolean {
  return placeDirectly(attempt, lesson, depth) || (depth < MAX_DEPTH && repair(attempt, lesson, depth));
}

function placeDirectly(attempt: Attempt, lesson: number, depth: number): boolean {
  const free = attempt.context.week.regularSlots.filter((slot) => attempt.canPlace(lesson, slot));
  if (free.length === 0) return false;
  const { seeds } = attempt;
  const { idHash } = attempt.lesson(lesson);
  const ranked = rankSlots(attempt, lesson, free, hashJoined(seeds.direct[depth]!, idHash, COLON).value);
  const pick = hashJoined(seeds.pick[depth]!, idHash, DIRECT_PICK).value % Math.min(free.length, DIRECT_PICK_WIDTH);
  return attempt.place(lesson, ranked[pick]!);
}

function repair(attempt: Attempt, lesson: number, depth: number): boolean {
  for (const { slot, blockers } of repairCandidates(attempt, lesson, depth)) {
    if (blockers.some((b) => attempt.lesson(b).fixed[slot] === 1 || attempt.inRelocation[b]! > 0)) continue;
    const mark = attempt.mark();
    for (const blocker of blockers) attempt.remove(blocker, slot);
    if (attempt.place(lesson, slot) && relocateAll(attempt, lesson, relocationOrder(attempt, blockers, depth), depth)) {
      return true;
    }
    attempt.rollBack(mark);
  }
  return false;
}

/**
 * The slots where the lesson's own rules hold and only one or two placed lessons
 * clash with it: first those with one, in ranked order, then those with two.
 */
function repairCandidates(attempt: Attempt, lesson: number, depth: number): RepairCandidate[] {
  const { idHash } = attempt.lesson(lesson);
  const open = attempt.context.week.regularSlots.filter((slot) => !attempt.isPlaced(lesson, slot));
  const ranked = rankSlots(attempt, lesson, open, hashJoined(attempt.seeds.repair[depth]!, idHash, COLON).value);
  const single: RepairCandidate[] = [];
  const double: RepairCandidate[] = [];
  for (const slot of ranked) {
    if (!attempt.passesOwnRules(lesson, slot)) continue;
    const blockers = clashingLessons(attempt, lesson, slot);
    if (blockers.length === 1) single.push({ slot, blockers });
    else if (blockers.length === 2) double.push({ slot, blockers });
  }
  return [...single, ...double].slice(0, MAX_REPAIR_CANDIDATES);
}

/**
 * Up to three lessons at the slot that share a class, a teacher or the room with
 * the lesson; when there are at most two, they are ordered by index.
 */
function clashingLessons(attempt: Attempt, lesson: number, slot: number): number[] {
  const l = attempt.lesson(lesson);
  const clashing: number[] = [];
  for (const other of attempt.slotLessons[slot]!) {
    const o = attempt.lesson(other);
    const clashes =
      o.room === l.room || o.classes.some((c) => l.classes.includes(c)) || o.teachers.some((t) => l.teachers.includes(t));
    if (clashes && clashing.push(other) === 3) break;
  }
  return clashing.length > 2 ? clashing : clashing.sort((a, b) => a - b);
}

/** With two blockers, the one with the smaller relocation hash goes first; on equal hashes the smaller index. */
function relocationOrder(attempt: Attempt, blockers: readonly number[], depth: number): readonly number[] {
  if (blockers.length < 2) return blockers;
  const key = (b: number) => hashJoined(attempt.seeds.pick[depth]!, attempt.lesson(b).idHash, RELOCATE).value;
  const [first, second] = blockers as [number, number];
  return key(second) < key(first) ? [second, first] : blockers;
}

/** Gives each blocker one period elsewhere, one level deeper; the lessons involved are not moved again meanwhile. */
function relocateAll(attempt: Attempt, lesson: number, blockers: readonly number[], depth: number): boolean {
  return blockers.every((blocker) => {
    attempt.inRelocation[lesson]!++;
    attempt.inRelocation[blocker]!++;
    const placed = tryPlaceLesson(attempt, blocker, depth + 1);
    attempt.inRelocation[lesson]!--;
    attempt.inRelocation[blocker]!--;
    return placed;
  });
}
