// Ranking candidate slots for one period of a lesson: a score that prefers short
// runs, lightly loaded class days and empty slots (and, with load balancing, days
// where the lesson and its teachers have little yet), then the lesson's preferred
// days, then a seeded tie value, then the period.

import type { Attempt } from "./attempt";
import { mix } from "./hash";

export interface Ranked {
  readonly slot: number;
  readonly score: number;
  readonly dayRank: number;
  /** Unsigned 32-bit. */
  readonly tie: number;
  readonly period: number;
}

/** Weights of the score terms. */
const SAME_DAY_WEIGHT = 200;
const TEACHER_EXCESS_WEIGHT = 60;
const RUN_WEIGHT = 20;
const CLASS_LOAD_WEIGHT = 15;

export function prepareRank(attempt: Attempt, lesson: number, slot: number, seed: number): Ranked {
  const { context } = attempt;
  const l = attempt.lesson(lesson);
  const { day, period, key } = context.week.slots[slot]!;
  const dayCount = context.week.days.size;
  const run = attempt.consecutiveLength(lesson, slot);
  let classLoad = 0;
  for (const c of l.classes) classLoad += attempt.classDay[c * dayCount + day]!;
  const count = attempt.slotLoad[slot]!;

  // Evaluated term by term, left to right, in double precision, exactly as the
  // engine does: a different grouping could round differently and break ties otherwise.
  let score = 0;
  if (context.balanceWeeklyLoad) {
    let excess = 0;
    for (const t of l.teachers) {
      const e = attempt.teacherDay[t * dayCount + day]! - context.teacherDailyAverage[t]!;
      if (e > 0) excess += TEACHER_EXCESS_WEIGHT * (e * e);
    }
    score = attempt.lessonDay[lesson * dayCount + day]! * SAME_DAY_WEIGHT + excess;
  }
  score = score + run * RUN_WEIGHT + classLoad * CLASS_LOAD_WEIGHT + count;
  // The tie value is the mixed hash of the seed text followed by the slot key.
  const tie = mix((Math.imul(seed, key.power) + key.value) >>> 0);
  return { slot, score, dayRank: l.dayRank[day]!, tie, period };
}

/** Lower score first, then the preferred day, then the lower tie value, then the lower period. */
export function compareRanked(a: Ranked, b: Ranked): number {
  return (
    Math.sign(a.score - b.score) ||
    a.dayRank - b.dayRank ||
    Math.sign(a.tie - b.tie) ||
    Math.sign(a.period - b.period)
  );
}

/** The candidates ranked best first; seed is the hash value of the seed text. */
export function rankSlots(attempt: Attempt, lesson: number, slots: readonly number[], seed: number): number[] {
  // Stable; distinct slots never compare equal, so any stable sort gives one order.
  return slots
    .map((slot) => prepareRank(attempt, lesson, slot, seed))
    .sort(compareRanked)
    .map((ranked) => ranked.slot);
}
