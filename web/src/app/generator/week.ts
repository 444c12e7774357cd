// The generator's days and slots. The R regular slots come first (day by day,
// period by period, from periodsPerDay); extra slots follow, made for fixed slots
// that name no regular slot (an unknown day string, period 0 or less, or a period
// beyond the day's count). Only regular slots are ever offered as candidates.

import { DAY_KEYS } from "../../model";
import { hashText, type Hash } from "./hash";
import { Interner } from "./interner";
import type { SlotRecord } from "./storeRecords";

export const NONE = -1;

export interface Slot {
  readonly day: number;
  readonly period: number;
  /** The slot of the same day string and period − 1 (or + 1), or NONE. */
  prev: number;
  next: number;
  /** Hash of the day string and the period joined by a colon (mon:3). */
  readonly key: Hash;
}

export interface Week {
  /** The seven day keys (0 to 6), then other day strings met in fixed slots. */
  readonly days: Interner;
  /** Per standard day. */
  readonly dayFirstSlot: readonly number[];
  readonly dayPeriodCount: readonly number[];
  /** The standard days with at least one period, in day order. */
  readonly activeDays: readonly number[];
  readonly slots: readonly Slot[];
  /** 0 … R − 1: the only slots offered as candidates. */
  readonly regularSlots: readonly number[];
  /** Per day, its slot indices ascending. */
  readonly daySlots: readonly (readonly number[])[];
  /** The slot index of a day string and period, or undefined. */
  find(slot: SlotRecord): number | undefined;
}

/** Builds the regular slots, then one extra slot for each unknown fixed slot in the order met. */
export function buildWeek(periodsPerDay: readonly number[], fixedSlots: Iterable<SlotRecord>): Week {
  const days = new Interner();
  for (const day of DAY_KEYS) days.get(day);
  const slotIndex = new Interner();
  const slots: Slot[] = [];
  const intern = (day: string, period: number): number => {
    const index = slotIndex.get(slotKey(day, period));
    if (index === slots.length) {
      slots.push({ day: days.get(day), period, prev: NONE, next: NONE, key: hashText(`${day}:${period}`) });
    }
    return index;
  };

  const dayFirstSlot: number[] = [];
  const dayPeriodCount: number[] = [];
  DAY_KEYS.forEach((day, d) => {
    dayFirstSlot.push(slots.length);
    dayPeriodCount.push(periodsPerDay[d]!);
    for (let period = 1; period <= periodsPerDay[d]!; period++) intern(day, period);
  });
  const regularSlotCount = slots.length;
  for (const slot of fixedSlots) intern(slot.day, slot.period);

  const find = (slot: SlotRecord) => slotIndex.find(slotKey(slot.day, slot.period));
  const daySlots: number[][] = Array.from({ length: days.size }, () => []);
  slots.forEach((slot, index) => {
    const day = days.name(slot.day);
    slot.prev = find({ day, period: slot.period - 1 }) ?? NONE;
    slot.next = find({ day, period: slot.period + 1 }) ?? NONE;
    daySlots[slot.day]!.push(index);
  });

  return {
    days,
    dayFirstSlot,
    dayPeriodCount,
    activeDays: DAY_KEYS.flatMap((_, d) => (periodsPerDay[d]! > 0 ? [d] : [])),
    slots,
    regularSlots: Array.from({ length: regularSlotCount }, (_, slot) => slot),
    daySlots,
    find,
  };
}

/**
 * The slot interner's key: the pair of day string and period. A text such as
 * "mon-3" would let the day "mon-" with period 12 meet the day "mon" with period −12.
 */
function slotKey(day: string, period: number): string {
  return JSON.stringify([day, period]);
}
