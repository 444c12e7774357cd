// One complete construction of the timetable: fixed lessons first, then the
// remaining periods round-robin (one period per lesson per pass, so lessons fill
// up in turn), then the optional balancing of teachers' daily loads.

import { DAY_LABELS, isDayKey } from "../../model";
import { Attempt } from "./attempt";
import { balanceTeacherDays } from "./balance";
import { compareAssignments, type Context } from "./context";
import { hashJoined } from "./hash";
import { tryPlaceLesson } from "./placeLesson";

export interface AttemptResult {
  /** Per lesson × slot. */
  readonly placed: Uint8Array;
  readonly warnings: readonly string[];
  readonly placements: number;
  /** Sum over lessons of the periods still missing. */
  readonly unplaced: number;
}

export function runAttempt(context: Context, attemptNumber: number): AttemptResult {
  const attempt = new Attempt(context, attemptNumber);
  const order = attemptOrder(attempt, attemptNumber);
  placeFixedLessons(attempt, order);
  fillRemainingPeriods(attempt, order);
  balanceTeacherDays(attempt, attemptNumber);
  const unplaced = context.lessons.reduce(
    (sum, lesson, index) => sum + Math.max(0, lesson.weeklyPeriods - attempt.placedCount[index]!),
    0,
  );
  return { placed: attempt.placed, warnings: attempt.warnings, placements: attempt.total, unplaced };
}

/** The base order with equal lessons shuffled by the attempt's seed, rotated left by the attempt number. */
function attemptOrder(attempt: Attempt, attemptNumber: number): number[] {
  const { lessons, baseOrder } = attempt.context;
  const key = lessons.map((lesson) => hashJoined(attempt.seeds.prefix, lesson.idHash).value);
  const order = [...baseOrder].sort((a, b) => compareAssignments(lessons[a]!, lessons[b]!) || key[a]! - key[b]!);
  const shift = order.length === 0 ? 0 : attemptNumber % order.length;
  return [...order.slice(shift), ...order.slice(0, shift)];
}

function placeFixedLessons(attempt: Attempt, order: readonly number[]): void {
  const { week } = attempt.context;
  for (const index of order) {
    const lesson = attempt.lesson(index);
    for (const slot of lesson.fixedSlots.slice(0, lesson.weeklyPeriods)) {
      if (attempt.place(index, slot)) continue;
      const { day, period } = week.slots[slot]!;
      const label = `${fixedDayLabel(week.days.name(day))}${period}限`;
      attempt.warnings.push(`固定授業を配置できませんでした: ${lesson.id} ${label}`);
    }
    if (lesson.fixedSlots.length > lesson.weeklyPeriods) {
      attempt.warnings.push(`固定スロットが週コマ数を超えています: ${lesson.id}`);
    }
  }
  attempt.clearLog();
}

/** In this warning an unknown day string reads "undefined", unlike in the verification's messages. */
function fixedDayLabel(day: string): string {
  return isDayKey(day) ? DAY_LABELS[day] : "undefined";
}

function fillRemainingPeriods(attempt: Attempt, order: readonly number[]): void {
  const givenUp = new Set<number>();
  for (let handled = true; handled; ) {
    handled = false;
    for (const index of order) {
      const lesson = attempt.lesson(index);
      const missing = lesson.weeklyPeriods - attempt.placedCount[index]!;
      if (givenUp.has(index) || missing < 1) continue;
      handled = true;
      if (!tryPlaceLesson(attempt, index, 0)) {
        attempt.warnings.push(`未配置の授業があります: ${lesson.id} (${missing}コマ)`);
        givenUp.add(index);
      }
      attempt.clearLog();
    }
  }
}
