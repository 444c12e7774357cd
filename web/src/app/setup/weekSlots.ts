// Choosing periods of the week on a grid of days and periods: toggling a slot in a list,
// and moving between the grid's buttons with the arrow keys.

import type { DayKey, TimeSlot } from "../../model";

export function hasSlot(slots: readonly TimeSlot[], day: DayKey, period: number): boolean {
  return slots.some((slot) => slot.day === day && slot.period === period);
}

/** The list without the slot when it holds it, else with the slot added at the end. */
export function toggleSlot(slots: readonly TimeSlot[], slot: TimeSlot): TimeSlot[] {
  return hasSlot(slots, slot.day, slot.period)
    ? slots.filter((entry) => entry.day !== slot.day || entry.period !== slot.period)
    : [...slots, { day: slot.day, period: slot.period }];
}

export type GridDirection = "up" | "down" | "left" | "right";

/** A day of the grid: its key and its number of periods (0: no lessons that day). */
export interface GridDay {
  readonly key: DayKey;
  readonly periods: number;
}

/**
 * The slot an arrow key moves to: up and down between the periods of a day, left and
 * right to the same period of the nearest day that has periods (its last one when the
 * day is shorter). At an edge the slot stays where it is.
 */
export function stepInWeek(days: readonly GridDay[], from: TimeSlot, direction: GridDirection): TimeSlot {
  if (direction === "up" || direction === "down") {
    const period = from.period + (direction === "down" ? 1 : -1);
    const periods = days.find((day) => day.key === from.day)?.periods ?? 0;
    return period >= 1 && period <= periods ? { day: from.day, period } : from;
  }
  const step = direction === "right" ? 1 : -1;
  for (let at = days.findIndex((day) => day.key === from.day) + step; at >= 0 && at < days.length; at += step) {
    const day = days[at]!;
    if (day.periods > 0) return { day: day.key, period: Math.min(from.period, day.periods) };
  }
  return from;
}
