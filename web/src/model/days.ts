// Days of the week, the slot texts built from them, and the week order of slots.

import { compareText } from "./collections";

export const DAY_KEYS = ["mon", "tue", "wed", "thu", "fri", "sat", "sun"] as const;

export type DayKey = (typeof DAY_KEYS)[number];

export const DAY_LABELS: Readonly<Record<DayKey, string>> = {
  mon: "月",
  tue: "火",
  wed: "水",
  thu: "木",
  fri: "金",
  sat: "土",
  sun: "日",
};

export function isDayKey(value: unknown): value is DayKey {
  return typeof value === "string" && (DAY_KEYS as readonly string[]).includes(value);
}

/** The day's label; a day key this system does not know is shown as it stands. */
export function dayLabel(day: string): string {
  return isDayKey(day) ? DAY_LABELS[day] : day;
}

/** Slots read from files may carry unknown day keys, so the helpers accept any string. */
export interface SlotLike {
  readonly day: string;
  readonly period: number;
}

/** "mon-1": the key used in composite keys and messages. */
export function slotKey(slot: SlotLike): string {
  return `${slot.day}-${slot.period}`;
}

/** "月 1限": the text the user sees. */
export function slotLabel(slot: SlotLike): string {
  return `${dayLabel(slot.day)} ${slot.period}限`;
}

/** A day's place in the week; unknown day keys come after every known one. */
export function dayPosition(day: string): number {
  const position = (DAY_KEYS as readonly string[]).indexOf(day);
  return position < 0 ? DAY_KEYS.length : position;
}

/** Week order: days in day-key order (unknown day keys last, by text), then periods. */
export function compareSlots(a: SlotLike, b: SlotLike): number {
  return dayPosition(a.day) - dayPosition(b.day) || compareText(a.day, b.day) || a.period - b.period;
}
