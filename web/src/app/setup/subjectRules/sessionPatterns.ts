// Session lengths as the subject rules see them: the pattern a row shows, the lengths a
// session kind gives for a weekly count, and whether placed slots fit a list of lengths.

import { compareSlots, slotKey, type SlotLike } from "../../../model";
import type { FourAs, SessionKind } from "./types";

export const SINGLE_PATTERN = "1コマずつ";

/** "1コマずつ" when every session is one period, else the lengths joined by "+" ("2+1"). */
export function sessionPattern(lengths: readonly number[]): string {
  return lengths.every((length) => length === 1) ? SINGLE_PATTERN : lengths.join("+");
}

/** Sessions of `size` up to the total, the remainder last: sessions of 2 for 5 are 2, 2, 1. */
function sessionsOf(size: number, total: number): number[] {
  const lengths: number[] = [];
  for (let left = total; left > 0; left -= size) lengths.push(Math.min(size, left));
  return lengths;
}

/** The session lengths a kind gives for a weekly count, with the largest day's period count. */
export function lengthsOfKind(kind: Exclude<SessionKind, "keep">, weekly: number, largestDay: number, fourAs?: FourAs): number[] {
  const total = Number.isFinite(weekly) && weekly > 0 ? Math.floor(weekly) : 0;
  if (total === 0) return [];
  if (kind === "single" || largestDay === 1) return sessionsOf(1, total);
  if (kind === "all") return sessionsOf(largestDay, total);
  if (kind === "one2") return total >= 2 ? [2, ...sessionsOf(1, total - 2)] : sessionsOf(1, total);
  if (kind === "prefer2" || largestDay === 2) return sessionsOf(2, total);
  if (total % 3 !== 1 || total === 1) return sessionsOf(3, total);
  if (total === 4 && fourAs === "3+1") return [3, 1];
  // One left over after threes: the last four become two sessions of 2 (7 is 3+2+2).
  return [...sessionsOf(3, total - 4), 2, 2];
}

/**
 * Whether the slots, split into runs of consecutive periods of one day, can each be filled
 * exactly by sessions of the list, every session used at most once. An empty list fits.
 */
export function fitsSessionLengths(slots: readonly SlotLike[], lengths: readonly number[]): boolean {
  const left = new Map<number, number>();
  for (const length of lengths) left.set(length, (left.get(length) ?? 0) + 1);
  return fillRuns(runLengths(slots), 0, left);
}

function runLengths(slots: readonly SlotLike[]): number[] {
  const unique = [...new Map(slots.map((slot) => [slotKey(slot), slot] as const)).values()].sort(compareSlots);
  const runs: number[] = [];
  let previous: SlotLike | undefined;
  for (const slot of unique) {
    if (previous !== undefined && previous.day === slot.day && previous.period + 1 === slot.period) runs[runs.length - 1]!++;
    else runs.push(1);
    previous = slot;
  }
  return runs;
}

/** Fills run after run with sessions still left, trying longer sessions first. */
function fillRuns(runs: readonly number[], at: number, left: Map<number, number>): boolean {
  if (at === runs.length) return true;
  const fill = (rest: number, cap: number): boolean => {
    if (rest === 0) return fillRuns(runs, at + 1, left);
    for (let length = Math.min(rest, cap); length >= 1; length--) {
      const count = left.get(length) ?? 0;
      if (count === 0) continue;
      left.set(length, count - 1);
      const filled = fill(rest - length, length);
      left.set(length, count);
      if (filled) return true;
    }
    return false;
  };
  return fill(runs[at]!, runs[at]!);
}
