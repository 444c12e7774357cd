// The basic settings screen's unsaved copy: the school name, the number of grades and
// the periods of each day, kept as typed and read by the rules of each field.

import { DAY_KEYS, type DayKey, type PeriodsPerDay, type Settings } from "../../model";
import { readCount, type CountRange } from "./countEntry";

export type BasicField = "schoolName" | "grades" | DayKey;

/** The fields as typed. */
export type BasicDraft = Readonly<Record<BasicField, string>>;

export interface BasicValues {
  readonly schoolName: string;
  readonly grades: number;
  readonly periodsPerDay: PeriodsPerDay;
}

export const GRADE_RANGE: CountRange = { min: 1, max: 6, blank: 1 };
const WEEKDAY_RANGE: CountRange = { min: 1, max: 10, blank: 1 };
const WEEKEND_RANGE: CountRange = { min: 0, max: 10, blank: 0 };

export function isWeekend(day: DayKey): boolean {
  return day === "sat" || day === "sun";
}

export function periodRange(day: DayKey): CountRange {
  return isWeekend(day) ? WEEKEND_RANGE : WEEKDAY_RANGE;
}

/** The copy of saved settings; a day without a value shows 6 on weekdays and 0 at the weekend. */
export function basicDraft(settings: Settings): BasicDraft {
  const draft: Record<string, string> = { schoolName: settings.schoolName, grades: String(settings.grades) };
  for (const day of DAY_KEYS) {
    const stored = settings.periodsPerDay[day] as number | undefined;
    draft[day] = String(stored ?? (isWeekend(day) ? 0 : 6));
  }
  return draft as BasicDraft;
}

/** One field's text settled by its rule, or the message for the field. */
export function settleField(field: BasicField, text: string): { text: string } | { error: string } {
  if (field === "schoolName") return { text };
  const reading = readCount(text, field === "grades" ? GRADE_RANGE : periodRange(field));
  return "error" in reading ? reading : { text: String(reading.value) };
}

/** The values to save, or the message of each field that cannot be read. */
export function readBasicDraft(
  draft: BasicDraft,
): { values: BasicValues } | { errors: Partial<Record<BasicField, string>> } {
  const errors: Partial<Record<BasicField, string>> = {};
  const number = (field: Exclude<BasicField, "schoolName">): number => {
    const reading = readCount(draft[field], field === "grades" ? GRADE_RANGE : periodRange(field));
    if ("error" in reading) {
      errors[field] = reading.error;
      return 0;
    }
    return reading.value;
  };
  const grades = number("grades");
  const periodsPerDay = Object.fromEntries(DAY_KEYS.map((day) => [day, number(day)])) as PeriodsPerDay;
  if (Object.keys(errors).length > 0) return { errors };
  return { values: { schoolName: draft.schoolName, grades, periodsPerDay } };
}

/** The copy differs from the saved settings: a field that cannot be read counts as a change. */
export function isBasicDraftDirty(draft: BasicDraft, settings: Settings): boolean {
  const read = readBasicDraft(draft);
  if ("errors" in read) return true;
  const { values } = read;
  return (
    values.schoolName !== settings.schoolName ||
    values.grades !== settings.grades ||
    DAY_KEYS.some((day) => values.periodsPerDay[day] !== settings.periodsPerDay[day])
  );
}
