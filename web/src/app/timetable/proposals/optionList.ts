// The options made on the timetable page: what a run plans, how each answer joins the
// list, and when the list no longer fits the data it was made from.

import type { Assignment, GradeClass, Room, Settings, Teacher, TimetableCell } from "../../../model";
import type { BuildReport, SolveFailure, SolveMode, SolveOutcome } from "../../solve";
import { sameTimetable } from "./timetableDifference";

export type MovementAmount = "needed" | "few" | "some" | "many";

export const MOVEMENT_AMOUNTS: Readonly<Record<MovementAmount, { readonly label: string; readonly movedWeight: number; readonly note: string }>> = {
  needed: { label: "置くのに要る分だけ", movedWeight: 1000, note: "残して組み直す（要る分だけ動かす）" },
  few: { label: "少しだけ", movedWeight: 30, note: "残して組み直す（少しだけ動かす）" },
  some: { label: "中くらい", movedWeight: 8, note: "残して組み直す（中くらい動かす）" },
  many: { label: "多め", movedWeight: 4, note: "残して組み直す（多めに動かす）" },
};

export const FRESH_NOTE = "はじめから組む";

export const OPTION_COUNTS = [3, 4, 5] as const;
export type OptionCount = (typeof OPTION_COUNTS)[number];

/** At most this many options are listed. */
export const MAX_OPTIONS = 8;

export interface BuildOption {
  /** 1, 2, … in order of making. */
  readonly id: number;
  readonly seed: number;
  readonly mode: SolveMode;
  readonly note: string;
  readonly timetable: TimetableCell[];
  readonly report: BuildReport;
  readonly ms: number;
}

export interface RejectedRun {
  readonly seed: number;
  readonly note: string;
  readonly reason: string;
  readonly details: readonly string[];
}

export interface DuplicateRun {
  readonly seed: number;
  readonly note: string;
  /** The id of the option with the same timetable. */
  readonly sameAs: number;
}

export interface OptionList {
  readonly options: readonly BuildOption[];
  readonly rejected: readonly RejectedRun[];
  readonly duplicates: readonly DuplicateRun[];
  readonly nextId: number;
}

export const EMPTY_OPTION_LIST: OptionList = { options: [], rejected: [], duplicates: [], nextId: 1 };

/** One request of a run. */
export interface Plan {
  readonly mode: SolveMode;
  readonly seed: number;
  /** Only for "keep": how dearly moving a kept lesson is paid. */
  readonly movedWeight?: number;
  readonly note: string;
}

/** The seeds used so far on the page, one counter per mode. */
export interface SeedCounters {
  readonly fresh: number;
  readonly keep: number;
}

/**
 * The plans of one run and the counters after it. Fresh seeds always go on from the
 * last one; keep seeds start again from 1 unless the run appends.
 */
export function planRun(
  mode: SolveMode,
  count: number,
  append: boolean,
  amount: MovementAmount,
  counters: SeedCounters,
): { readonly plans: Plan[]; readonly counters: SeedCounters } {
  const from = mode === "fresh" ? counters.fresh : append ? counters.keep : 0;
  const plans = Array.from({ length: count }, (_, at): Plan =>
    mode === "fresh"
      ? { mode, seed: from + at + 1, note: FRESH_NOTE }
      : { mode, seed: from + at + 1, movedWeight: MOVEMENT_AMOUNTS[amount].movedWeight, note: MOVEMENT_AMOUNTS[amount].note },
  );
  return { plans, counters: mode === "fresh" ? { ...counters, fresh: from + count } : { ...counters, keep: from + count } };
}

/**
 * One answer joins the list. A "blocked" or "unavailable" answer is returned as the
 * failure that stops the run and leaves the list as it was.
 */
export function foldOutcome(
  list: OptionList,
  plan: Plan,
  outcome: SolveOutcome,
  ms: number,
): { readonly list: OptionList; readonly failure: SolveFailure | null } {
  if (!outcome.ok) {
    if (outcome.kind === "blocked" || outcome.kind === "unavailable") return { list, failure: outcome };
    const rejected: RejectedRun = { seed: plan.seed, note: plan.note, reason: outcome.reason, details: outcome.details };
    return { list: { ...list, rejected: [...list.rejected, rejected] }, failure: null };
  }
  const same = list.options.find((option) => sameTimetable(option.timetable, outcome.timetable));
  if (same !== undefined) {
    return { list: { ...list, duplicates: [...list.duplicates, { seed: plan.seed, note: plan.note, sameAs: same.id }] }, failure: null };
  }
  const option: BuildOption = {
    id: list.nextId,
    seed: plan.seed,
    mode: plan.mode,
    note: plan.note,
    timetable: outcome.timetable,
    report: outcome.report,
    ms,
  };
  return { list: { ...list, options: [...list.options, option], nextId: list.nextId + 1 }, failure: null };
}

/** The store members a list is made from; the timetable alone does not make it stale. */
export interface OptionBase {
  readonly mode: SolveMode;
  readonly amount: MovementAmount;
  readonly timetable: readonly TimetableCell[];
  readonly assignments: readonly Assignment[];
  readonly teachers: readonly Teacher[];
  readonly rooms: readonly Room[];
  readonly classes: readonly GradeClass[];
  readonly settings: Settings;
}

type BaseMembers = Omit<OptionBase, "mode" | "amount">;

export function optionBase(mode: SolveMode, amount: MovementAmount, state: BaseMembers): OptionBase {
  const { timetable, assignments, teachers, rooms, classes, settings } = state;
  return { mode, amount, timetable, assignments, teachers, rooms, classes, settings };
}

export function baseIsStale(base: OptionBase, state: BaseMembers): boolean {
  return (
    base.assignments !== state.assignments ||
    base.teachers !== state.teachers ||
    base.rooms !== state.rooms ||
    base.classes !== state.classes ||
    base.settings !== state.settings
  );
}

/** Keep options start from the timetable of their base: once it changed, none can be added. */
export function appendBlocked(base: OptionBase, state: BaseMembers): boolean {
  return base.mode === "keep" && base.timetable !== state.timetable;
}

export function canAppend(list: OptionList, base: OptionBase | null, state: BaseMembers, building: boolean): boolean {
  return base !== null && !building && list.options.length < MAX_OPTIONS && !baseIsStale(base, state) && !appendBlocked(base, state);
}
