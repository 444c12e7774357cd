// The ways to split a lesson's weekly periods into sessions of consecutive periods
// (回の切り方), as the assignment editor and the subject rules offer them.

import { DAY_KEYS, type PeriodsPerDay } from "../../model";

/** More choices than this make the list unreadable; longer sessions are then left out. */
const MAX_CHOICES = 40;

/**
 * Every split of the weekly periods into sessions no longer than the longest day, each
 * written longest first, in ascending order (1+1+1+1 first, 4 last). When that gives more
 * than 40 choices the longest session allowed is shortened until it does not.
 */
export function sessionChoices(weeklyPeriods: number, periodsPerDay: Partial<PeriodsPerDay>): number[][] {
  const total = Number.isFinite(weeklyPeriods) && weeklyPeriods > 0 ? Math.floor(weeklyPeriods) : 0;
  if (total === 0) return [];
  const longestDay = Math.max(0, ...DAY_KEYS.map((day) => periodCount(periodsPerDay[day])));
  let longest = Math.max(1, Math.min(total, longestDay));
  while (longest > 1 && splitCount(total, longest) > MAX_CHOICES) longest--;
  return splits(total, longest).sort(compareSplits);
}

/** "2+1+1": how splits are written and told apart. */
export function splitKey(lengths: readonly number[]): string {
  return lengths.join("+");
}

function periodCount(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}

/** How many splits there are, counted only as far as just past the most shown. */
function splitCount(total: number, longest: number): number {
  const ways = new Array<number>(total + 1).fill(0);
  ways[0] = 1;
  for (let length = 1; length <= longest; length++) {
    for (let sum = length; sum <= total; sum++) ways[sum] = Math.min(MAX_CHOICES + 1, ways[sum]! + ways[sum - length]!);
  }
  return ways[total]!;
}

/** Every split of `total` into sessions of at most `longest`, each written longest first. */
function splits(total: number, longest: number): number[][] {
  // Only one split is left for a long week of single periods: no walk as deep as the week.
  if (longest === 1) return [new Array<number>(total).fill(1)];
  const found: number[][] = [];
  const lengths: number[] = [];
  const walk = (left: number, cap: number) => {
    if (left === 0) found.push([...lengths]);
    for (let length = Math.min(cap, left); length >= 1; length--) {
      lengths.push(length);
      walk(left - length, length);
      lengths.pop();
    }
  };
  walk(total, longest);
  return found;
}

/** Session by session; a missing session counts as 0. */
function compareSplits(a: readonly number[], b: readonly number[]): number {
  for (let at = 0; at < Math.max(a.length, b.length); at++) {
    const difference = (a[at] ?? 0) - (b[at] ?? 0);
    if (difference !== 0) return difference;
  }
  return 0;
}
