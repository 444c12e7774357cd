// How many weekly periods a pull-out lesson can get at most: in each of its periods
// every source class must be in an allowed lesson, and no teacher may be needed in two
// places. The search is exponential in the number of sources, so it gives up (unknown)
// past PULLOUT_SEARCH_LIMIT combinations or search steps.

import { distinct, listOf, type Assignment, type Store, type StorePulloutSource } from "../../model";
import { allowedSubjects, effectiveSources } from "./pullouts";
import { indexRecords } from "./recordIndex";
import { groupByUnit, unitKey } from "./units";

export const PULLOUT_SEARCH_LIMIT = 50000;

interface Unit {
  readonly members: readonly Assignment[];
  readonly classes: ReadonlySet<string>;
  readonly teachers: readonly string[];
  readonly weekly: number;
}

/** The capacity in periods, or undefined when the search was cut off. */
export function pulloutCapacity(store: Store, pullout: Assignment, countTeachers = true): number | undefined {
  const sources = effectiveSources(indexRecords(store), pullout);
  if (sources.length === 0) return pullout.weeklyPeriods;
  const units = unitsBeside(store, pullout);
  const candidates = sources.map((source) => candidateUnits(units, source));
  if (candidates.some((list) => list.length === 0)) return 0;
  if (candidates.reduce((product, list) => product * list.length, 1) > PULLOUT_SEARCH_LIMIT) return undefined;
  const ownTeachers = countTeachers ? distinct(pullout.teacherIds) : [];
  const choices = validChoices(units, sources, candidates, ownTeachers);
  return mostTakes(choices, units, pullout.weeklyPeriods);
}

/** Every unit except the pull-out and the rest of its link group. */
function unitsBeside(store: Store, pullout: Assignment): Unit[] {
  const own = unitKey(pullout);
  const others = listOf(store.assignments).filter((assignment) => assignment !== pullout && unitKey(assignment) !== own);
  return [...groupByUnit(others).values()].map((members) => ({
    members,
    classes: new Set(members.flatMap((member) => listOf(member.classIds))),
    teachers: distinct(members.flatMap((member) => listOf(member.teacherIds))),
    weekly: members[0]!.weeklyPeriods,
  }));
}

/** Units with the source class in which that class only has allowed subjects. */
function candidateUnits(units: readonly Unit[], source: StorePulloutSource): number[] {
  const allowed = allowedSubjects(source);
  return units.flatMap((unit, position) => {
    const withClass = unit.members.filter((member) => listOf(member.classIds).includes(source.classId));
    const fits = withClass.length > 0 && withClass.every((member) => allowed.includes(member.subjectId));
    return fits ? [position] : [];
  });
}

/** Distinct sets of units (one per source) that can be held at once, in order of discovery. */
function validChoices(
  units: readonly Unit[],
  sources: readonly StorePulloutSource[],
  candidates: readonly number[][],
  ownTeachers: readonly string[],
): number[][] {
  const found = new Map<string, number[]>();
  const picked = new Array<number>(sources.length).fill(0);
  const walk = (position: number): void => {
    if (position === sources.length) {
      const chosen = picked.map((at, source) => candidates[source]![at]!);
      if (!isValidChoice(units, sources, chosen, ownTeachers)) return;
      const set = [...new Set(chosen)].sort((a, b) => a - b);
      const key = set.join(",");
      if (!found.has(key)) found.set(key, set);
      return;
    }
    for (let at = 0; at < candidates[position]!.length; at++) {
      picked[position] = at;
      walk(position + 1);
    }
  };
  walk(0);
  return [...found.values()];
}

function isValidChoice(
  units: readonly Unit[],
  sources: readonly StorePulloutSource[],
  chosen: readonly number[],
  ownTeachers: readonly string[],
): boolean {
  // A unit holding another source's class must be the unit chosen for that class too.
  const classesAgree = chosen.every((unit) =>
    sources.every((source, j) => chosen[j] === unit || !units[unit]!.classes.has(source.classId)),
  );
  if (!classesAgree) return false;
  const teachers = [...ownTeachers, ...[...new Set(chosen)].flatMap((unit) => units[unit]!.teachers)];
  return new Set(teachers).size === teachers.length;
}

/**
 * The largest number of choices, up to `weekly`, that can be taken (a choice may be
 * taken again) without using any unit more often than its weekly periods.
 */
function mostTakes(choices: readonly number[][], units: readonly Unit[], weekly: number): number | undefined {
  const left = units.map((unit) => unit.weekly);
  let steps = 0;
  let best = 0;
  let cutOff = false;
  const visit = (taken: number, from: number): boolean => {
    steps++;
    best = Math.max(best, taken);
    if (best >= weekly) return true;
    if (steps >= PULLOUT_SEARCH_LIMIT) return (cutOff = true);
    for (let at = from; at < choices.length; at++) {
      const choice = choices[at]!;
      if (choice.some((unit) => left[unit]! < 1)) continue;
      for (const unit of choice) left[unit]!--;
      const stop = visit(taken + 1, at);
      for (const unit of choice) left[unit]!++;
      if (stop) return true;
    }
    return false;
  };
  visit(0, 0);
  return cutOff && best < weekly ? undefined : Math.min(best, weekly);
}
