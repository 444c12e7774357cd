// Evening out each teacher's daily load: while some teacher's heaviest day has
// more than one period more than the lightest, move one of the teacher's
// non-fixed periods from the heaviest day to the best free slot of the lightest.

import type { Attempt } from "./attempt";
import { hashJoined, hashText } from "./hash";
import { compareRanked, prepareRank, type Ranked } from "./ranking";
import { NONE } from "./week";

const MAX_SWEEPS = 300;
const COLON = hashText(":");

export function balanceTeacherDays(attempt: Attempt, attemptNumber: number): void {
  const { context } = attempt;
  if (!context.balanceWeeklyLoad || context.week.activeDays.length === 0) return;
  for (let sweep = 0; sweep < MAX_SWEEPS; sweep++) {
    let moved = false;
    for (const teacher of context.storeTeachers) {
      if (teacher === NONE) continue;
      if (moveOnePeriod(attempt, teacher, `${attemptNumber}:balance:${sweep}:${context.teachers.name(teacher)}:`)) {
        moved = true;
      }
      attempt.clearLog();
    }
    if (!moved) return;
  }
}

/** Moves one period of the teacher from its heaviest day to its lightest; false when none moved. */
function moveOnePeriod(attempt: Attempt, teacher: number, seedText: string): boolean {
  const { week, teacherLessons } = attempt.context;
  const { heaviest, lightest } = extremeDays(attempt, teacher);
  if (heaviest === undefined || lightest === undefined) return false;
  const seed = hashText(seedText);
  for (const slot of week.daySlots[heaviest]!) {
    for (const lesson of teacherLessons[teacher]!) {
      if (!attempt.isPlaced(lesson, slot) || attempt.lesson(lesson).fixed[slot] === 1) continue;
      const mark = attempt.mark();
      attempt.remove(lesson, slot);
      const target = bestSlotOfDay(attempt, lesson, lightest, hashJoined(seed, attempt.lesson(lesson).idHash, COLON).value);
      if (target !== undefined && attempt.place(lesson, target)) return true;
      attempt.rollBack(mark);
    }
  }
  return false;
}

/** The active days with the teacher's highest and lowest load (first wins ties), when they differ by more than one. */
function extremeDays(attempt: Attempt, teacher: number): { heaviest?: number; lightest?: number } {
  const { activeDays, days } = attempt.context.week;
  const load = (day: number) => attempt.teacherDay[teacher * days.size + day]!;
  let heaviest = activeDays[0]!;
  let lightest = heaviest;
  for (const day of activeDays) {
    if (load(day) > load(heaviest)) heaviest = day;
    if (load(day) < load(lightest)) lightest = day;
  }
  return load(heaviest) - load(lightest) > 1 ? { heaviest, lightest } : {};
}

function bestSlotOfDay(attempt: Attempt, lesson: number, day: number, seed: number): number | undefined {
  const { dayFirstSlot, dayPeriodCount } = attempt.context.week;
  let best: Ranked | undefined;
  for (let slot = dayFirstSlot[day]!; slot < dayFirstSlot[day]! + dayPeriodCount[day]!; slot++) {
    if (!attempt.canPlace(lesson, slot)) continue;
    const ranked = prepareRank(attempt, lesson, slot, seed);
    if (best === undefined || compareRanked(ranked, best) < 0) best = ranked;
  }
  return best?.slot;
}
