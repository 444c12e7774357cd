// The table that compares the options: one row per measure, the rows that differ first,
// the smallest values marked.

import type { TimetableCell } from "../../../model";
import type { RecordIndex } from "../../checks";
import type { ScoreItemKey } from "../../solve";
import type { BuildOption } from "./optionList";
import { HEAVY_DAY, MANY_FIRSTS, MANY_GAPS, teacherSummary, type TeacherSummary } from "./teacherFigures";
import { timetableDifference } from "./timetableDifference";

export type MeasureKey =
  | "unplaced"
  | "sameDay"
  | "classHole"
  | "adjacentAvoid"
  | "adjacentPrefer"
  | "teacherGapTotal"
  | "manyGapTeachers"
  | "manyFirstTeachers"
  | "heavyDays"
  | "teacherConsecutive"
  | "teacherDayBalance"
  | "groupDayBalance"
  | "edgePeriod"
  | "acrossLunch"
  | "changed";

export interface ComparisonRow {
  readonly key: MeasureKey;
  readonly label: string;
  readonly note: string | null;
  readonly unit: string | null;
  /** One value per option, in option order. */
  readonly values: readonly number[];
  /** At least two options and every value equals the first. */
  readonly allSame: boolean;
  /** Per option: one of the smallest values of a row whose values are not all equal. */
  readonly smallest: readonly boolean[];
}

interface Measure {
  readonly key: MeasureKey;
  readonly label: string;
  readonly note: string | null;
  readonly unit: string | null;
  readonly value: (option: BuildOption, teachers: TeacherSummary, current: readonly TimetableCell[]) => number;
}

const count = (key: ScoreItemKey) => (option: BuildOption) => option.report.counts[key] ?? 0;

const MEASURES: readonly Measure[] = [
  { key: "unplaced", label: "置けなかったコマ", note: "0 でない案は、時間割が完成していません", unit: "コマ", value: (option) => option.report.unplacedPeriods },
  { key: "sameDay", label: "同じ日に、同じ授業が2回以上", note: "同じクラス・同じ科目の2回目からの数（続きコマは1回と数える）", unit: "回", value: count("sameDay") },
  { key: "classHole", label: "クラスの空きコマ", note: "その日の最後の授業より前にある空き", unit: "コマ", value: count("classHole") },
  {
    key: "adjacentAvoid",
    label: "続けない決まりに当たる所",
    note: "「続けない」と決めた科目のグループが、同じクラスの同じ日に、となり合う時限で続いている所",
    unit: "か所",
    value: count("adjacentAvoid"),
  },
  {
    key: "adjacentPrefer",
    label: "続けたいのに離れている所",
    note: "「続けたい」と決めた科目のグループが、となり合う時限に置けなかった組の数",
    unit: "組",
    value: count("adjacentPrefer"),
  },
  {
    key: "teacherGapTotal",
    label: "教員の空きコマの合計",
    note: "その日の最初と最後の授業のあいだにある、授業のないコマ（授業を入れない時間は数えない）",
    unit: "コマ",
    value: (_, teachers) => teachers.gapTotal,
  },
  { key: "manyGapTeachers", label: `空きコマが週 ${MANY_GAPS} コマ以上の教員`, note: "空きコマが、特定の教員に寄っていないか", unit: "人", value: (_, teachers) => teachers.manyGapTeachers },
  { key: "manyFirstTeachers", label: `1限の授業が週 ${MANY_FIRSTS} 回以上の教員`, note: "1限が、特定の教員に寄っていないか", unit: "人", value: (_, teachers) => teachers.manyFirstTeachers },
  { key: "heavyDays", label: `教員が1日 ${HEAVY_DAY} コマ以上持つ日`, note: "全教員の、のべの日数", unit: "日", value: (_, teachers) => teachers.heavyDays },
  { key: "teacherConsecutive", label: "教員の連続コマの超過", note: "続けてよいコマ数を超えた分", unit: "コマ", value: count("teacherConsecutive") },
  {
    key: "teacherDayBalance",
    label: "教員の、1日のコマ数の偏り",
    note: "曜日でコマ数がそろうほど 0 に近い（2乗で数えた目安の数）",
    unit: null,
    value: count("teacherDayBalance"),
  },
  {
    key: "groupDayBalance",
    label: "教科の、曜日ごとの偏り",
    note: "教科のコマが曜日でそろうほど 0 に近い（2乗で数えた目安の数）",
    unit: null,
    value: count("groupDayBalance"),
  },
  { key: "edgePeriod", label: "1限・最後の時限の偏り", note: "同じ授業が、1限や最後の時限に2回以上あるときの、2回目からの数", unit: "回", value: count("edgePeriod") },
  { key: "acrossLunch", label: "昼休みをまたぐ続きコマ", note: null, unit: "回", value: count("acrossLunch") },
  { key: "changed", label: "いまの時間割から変わるコマ", note: "0 の案は、いまの時間割と同じ", unit: "コマ", value: (option, _, current) => timetableDifference(option.timetable, current) },
];

/** Which rows a set of options has at all. */
function shownMeasure(key: MeasureKey, options: readonly BuildOption[], values: readonly number[], current: readonly TimetableCell[]): boolean {
  switch (key) {
    case "adjacentAvoid":
      return options.some((option) => option.report.adjacencyRules.avoid > 0);
    case "adjacentPrefer":
      return options.some((option) => option.report.adjacencyRules.prefer > 0);
    case "acrossLunch":
      return values.some((value) => value !== 0);
    case "changed":
      return current.length > 0;
    default:
      return true;
  }
}

/** Rows in table order; `teachers` holds each option's teacher summary. */
export function comparisonRows(
  options: readonly BuildOption[],
  teachers: readonly TeacherSummary[],
  current: readonly TimetableCell[],
): ComparisonRow[] {
  const rows: ComparisonRow[] = [];
  for (const measure of MEASURES) {
    const values = options.map((option, at) => measure.value(option, teachers[at]!, current));
    if (!shownMeasure(measure.key, options, values, current)) continue;
    const allEqual = values.every((value) => value === values[0]);
    const least = Math.min(...values);
    const marked = options.length >= 2 && !allEqual;
    rows.push({
      key: measure.key,
      label: measure.label,
      note: measure.note,
      unit: measure.unit,
      values,
      allSame: options.length >= 2 && allEqual,
      smallest: values.map((value) => marked && value === least),
    });
  }
  return rows;
}

/** The rows that differ first, in table order, then the all-same rows. */
export function orderedRows(rows: readonly ComparisonRow[]): { readonly differing: ComparisonRow[]; readonly same: ComparisonRow[] } {
  return { differing: rows.filter((row) => !row.allSame), same: rows.filter((row) => row.allSame) };
}

/** Each option's teacher summary, the input of the teacher rows. */
export function teacherSummaries(index: RecordIndex, options: readonly BuildOption[]): TeacherSummary[] {
  return options.map((option) => teacherSummary(index, option.timetable));
}

/** The score without what moving away from the current timetable cost. */
export function scoreWithoutMoves(option: BuildOption): number {
  const moved = option.report.score.find((line) => line.key === "moved")?.cost ?? 0;
  return option.report.scoreTotal - moved;
}

/** For every pair of options, how many periods lie elsewhere. */
export function pairDifferences(options: readonly BuildOption[]): { readonly a: number; readonly b: number; readonly difference: number }[] {
  return options.flatMap((first, at) =>
    options.slice(at + 1).map((second) => ({ a: first.id, b: second.id, difference: timetableDifference(first.timetable, second.timetable) })),
  );
}
