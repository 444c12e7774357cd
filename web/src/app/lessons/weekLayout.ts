// The week as the timetable tables lay it out: all seven days as columns, rows up to
// the largest number of periods of any day.

import { DAY_KEYS, DAY_LABELS, type DayKey, type Settings } from "../../model";

export interface WeekDay {
  readonly key: DayKey;
  readonly label: string;
  /** Periods of the day; rows beyond it are outside the week. */
  readonly periods: number;
}

export interface WeekLayout {
  readonly days: readonly WeekDay[];
  /** 1 to the largest number of periods of any day. */
  readonly periods: readonly number[];
  /** Sum of all days' periods. */
  readonly totalPeriods: number;
}

export function weekLayout(settings: Settings): WeekLayout {
  const days = DAY_KEYS.map((key) => ({ key, label: DAY_LABELS[key], periods: periodCount(settings.periodsPerDay?.[key]) }));
  const rows = Math.max(0, ...days.map((day) => day.periods));
  return {
    days,
    periods: Array.from({ length: rows }, (_, at) => at + 1),
    totalPeriods: days.reduce((sum, day) => sum + day.periods, 0),
  };
}

/** Stored counts may be anything; only a finite number above 0 gives periods. */
function periodCount(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) && value > 0 ? Math.floor(value) : 0;
}
