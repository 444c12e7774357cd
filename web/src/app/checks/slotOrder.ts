// Week order of slots: days in day-key order (unknown day keys last, by text), then periods.

import { DAY_KEYS, type SlotLike } from "../../model";

export function dayPosition(day: string): number {
  const position = (DAY_KEYS as readonly string[]).indexOf(day);
  return position < 0 ? DAY_KEYS.length : position;
}

export function compareSlots(a: SlotLike, b: SlotLike): number {
  return dayPosition(a.day) - dayPosition(b.day) || compareText(a.day, b.day) || a.period - b.period;
}

/** Plain code-unit order, the same on every machine. */
export function compareText(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}
