// How the screen words a row: its status line, what stands beside its label, and which
// rows the filters show.

import { nameList } from "./nameList";
import type { RuleGroup } from "./ruleGroups";
import { SINGLE_PATTERN } from "./sessionPatterns";

/** "8件・1コマずつ・クラスごと・教員1人（週2コマ 8件）". */
export function rowStatus(row: RuleGroup): string {
  const parts = [`${row.members.length}件`, sessionPart(row), row.joinText, teacherPart(row)];
  const sameDay = row.sameDayCount > 0 ? `・同じ日に2回あってよい ${row.sameDayCount}件` : "";
  const weekly = row.weeklyCounts.map(({ value, count }) => `週${value}コマ ${count}件`).join("、");
  return `${parts.join("・")}${sameDay}（${weekly}）`;
}

function sessionPart(row: RuleGroup): string {
  if (row.sessionBreakdown.length <= 1) return row.sessionPattern;
  // "2+1 が3件": a blank keeps the が off a digit or a Latin letter.
  return row.sessionBreakdown.map(({ value, count }) => `${value}${/[0-9A-Za-z]$/.test(value) ? " " : ""}が${count}件`).join("、");
}

function teacherPart(row: RuleGroup): string {
  if (row.teacherBreakdown.length <= 1) return row.teacherText;
  return row.teacherBreakdown
    .map(({ value, count }, at) => `${at === 0 ? "教員" : ""}${value === 0 ? "なし" : `${value}人`}が${count}件`)
    .join("、");
}

/** An elective row's subjects ("音楽I・美術I ほか2科目"), a subject row's categories. */
export function rowBeside(row: RuleGroup): string {
  return row.kind === "elective" ? nameList(row.subjectNames, 4, "・", "科目") : row.categories.join("・");
}

/** The rows the filter "出す行" offers: all, subject rows, elective rows, rows with some rule. */
export type RowShow = "all" | "subject" | "elective" | "ruled";

/** A row with long sessions, joint lessons, other than one teacher, or lessons twice a day. */
function hasRules(row: RuleGroup): boolean {
  return row.sessionPattern !== SINGLE_PATTERN || row.joinText !== "クラスごと" || row.teacherCount !== 1 || row.sameDayCount > 0;
}

/** The categories of the rows, in row order. */
export function rowCategories(rows: readonly RuleGroup[]): string[] {
  return [...new Set(rows.flatMap((row) => row.categories))];
}

/** The rows that pass both filters; a null category passes every row. */
export function shownRows(rows: readonly RuleGroup[], category: string | null, show: RowShow): RuleGroup[] {
  return rows.filter(
    (row) =>
      (category === null || row.categories.includes(category)) &&
      (show === "all" || (show === "ruled" ? hasRules(row) : row.kind === show)),
  );
}
