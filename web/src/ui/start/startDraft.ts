// What the start page keeps while the user decides: the grade choice and class counts of
// the present reading, and the week, homeroom and load fields as typed.

import type { PeriodsPerDay } from "../../model";
import type { ReadTable } from "../../app/curriculum/curriculumAnswer";
import { defaultBaseYear, gradeChoice } from "../../app/curriculum/startColumns";

export const CLASS_COUNT_MAX = 20;

export interface StartDraft {
  /** The tables this choice belongs to. */
  tables: readonly ReadTable[];
  /** The entrance year of this year's first grade as text; empty: every table gives all its grades. */
  base: string;
  chosen: number[][];
  /** Class counts chosen on the page, by column label. */
  classCounts: Record<string, number>;
}

export interface StartSettings {
  schoolName: string;
  days: Record<Exclude<keyof PeriodsPerDay, "sun">, string>;
  homeroom: string;
  load: string;
}

export const INITIAL_SETTINGS: StartSettings = {
  schoolName: "わたしの学校",
  days: { mon: "6", tue: "6", wed: "6", thu: "6", fri: "6", sat: "0" },
  homeroom: "1",
  load: "16",
};

export function defaultDraft(tables: readonly ReadTable[]): StartDraft {
  const base = defaultBaseYear(tables);
  return { tables, base: base === undefined ? "" : String(base), chosen: gradeChoice(tables, base), classCounts: {} };
}

/** A typed number rounded into its range; anything else is the lower bound. */
export function fieldNumber(text: string, min: number, max: number): number {
  const value = Number(text);
  return text.trim() === "" || !Number.isFinite(value) ? min : Math.min(max, Math.max(min, Math.round(value)));
}

export function periodsOf(settings: StartSettings): PeriodsPerDay {
  const { days } = settings;
  const day = (text: string) => fieldNumber(text, 0, 10);
  return { mon: day(days.mon), tue: day(days.tue), wed: day(days.wed), thu: day(days.thu), fri: day(days.fri), sat: day(days.sat), sun: 0 };
}

/** 令和8年度（2026年度） from 2019 on, else 2018年度. */
export function yearLabel(year: number): string {
  return year >= 2019 ? `令和${year - 2018}年度（${year}年度）` : `${year}年度`;
}
