// Whether placed periods form the lesson's sessions: every run of consecutive periods
// on one day must split exactly into some of the session lengths, each used once.

import { compareSlots, type SlotLike } from "../../model";

/** Lengths of the maximal runs of consecutive periods per day, in week order. */
export function runLengths(slots: readonly SlotLike[]): number[] {
  const sorted = [...slots].sort(compareSlots);
  const runs: number[] = [];
  sorted.forEach((slot, position) => {
    const previous = sorted[position - 1];
    if (previous && previous.day === slot.day && previous.period === slot.period - 1) runs[runs.length - 1]!++;
    else runs.push(1);
  });
  return runs;
}

export function runsMatchSessions(runs: readonly number[], lengths: readonly number[]): boolean {
  const sum = (values: readonly number[]) => values.reduce((total, value) => total + value, 0);
  if (sum(runs) !== sum(lengths)) return false;
  const left = new Map<number, number>();
  for (const length of lengths) left.set(length, (left.get(length) ?? 0) + 1);
  const values = [...left.keys()].sort((a, b) => b - a);
  const failed = new Set<string>();

  // Fill run `run` of which `open` periods are still to cover; longest lengths first.
  const fill = (run: number, open: number): boolean => {
    if (open === 0) return run + 1 === runs.length || fill(run + 1, runs[run + 1]!);
    const state = `${run}:${open}:${values.map((value) => left.get(value)).join(",")}`;
    if (failed.has(state)) return false;
    for (const value of values) {
      if (value > open || left.get(value) === 0) continue;
      left.set(value, left.get(value)! - 1);
      const done = fill(run, open - value);
      left.set(value, left.get(value)! + 1);
      if (done) return true;
    }
    failed.add(state);
    return false;
  };
  return runs.length === 0 || fill(0, runs[0]!);
}
