// Starting the setup from read curriculum tables, first half: which grade of which table
// this year's classes follow, the chosen columns combined into one table, and each
// column's lessons as weekly periods (credits, or yearly hours over 35 school weeks).

import type { PeriodsPerDay } from "../../model";
import { columnHeadLines, highestGrade } from "./columns";
import type { ReadTable } from "./curriculumAnswer";
import type { CurriculumDocument, GradeColumn, JHRow, SpecialRow, SubjectRow } from "./types";

export const SCHOOL_WEEKS = 35;

/** "2年 普通科 文系": grade with 年, trimmed department and course, empty parts left out. */
export function columnLabel(column: GradeColumn): string {
  return columnHeadLines(column).join(" ");
}

/** Numbers as the page shows them: whole, or with at most two decimals and no trailing zeros. */
export function shortNumber(value: number): string {
  return String(Math.round(value * 100) / 100);
}

/** The entrance year of a table: 令和8 / R8 / 平成30 / 2026 …; undefined when none can be read. */
export function entranceYear(text: string | undefined): number | undefined {
  if (text === undefined) return undefined;
  const plain = text.normalize("NFKC");
  const era = /(令和|平成|昭和|[RHS])\s*(元|\d{1,2})(?!\d)/i.exec(plain);
  if (era) {
    const n = era[2] === "元" ? 1 : Number(era[2]);
    const mark = era[1]!.toUpperCase();
    return (mark === "令和" || mark === "R" ? 2018 : mark === "平成" || mark === "H" ? 1988 : 1925) + n;
  }
  const year = /(?<!\d)(?:19|20)\d\d(?!\d)/.exec(plain);
  return year ? Number(year[0]) : undefined;
}

export function tableYear(table: ReadTable): number | undefined {
  return entranceYear(table.entryYearText || table.document.entryYear);
}

/** The grades of a table's columns, ascending. */
export function tableGrades(table: ReadTable): number[] {
  return [...new Set(table.document.gradeColumns.map((column) => column.grade))].sort((a, b) => a - b);
}

/** The latest entrance year when the tables show at least two different ones. */
export function defaultBaseYear(tables: readonly ReadTable[]): number | undefined {
  const years = new Set(tables.map(tableYear).filter((year) => year !== undefined));
  return years.size >= 2 ? Math.max(...years) : undefined;
}

/** Per table, the chosen grades: grade base − year + 1 of a table whose year is known, else all. */
export function gradeChoice(tables: readonly ReadTable[], baseYear: number | undefined): number[][] {
  return tables.map((table) => {
    const year = tableYear(table);
    const grades = tableGrades(table);
    if (baseYear === undefined || year === undefined) return grades;
    return grades.filter((grade) => grade === baseYear - year + 1);
  });
}

export interface Collision {
  label: string;
  used: string;
  dropped: string[];
}

export interface Combined {
  document: CurriculumDocument;
  /** Column id → class count printed on its table. */
  classCounts: Record<string, number>;
  /** Junior-high and high-school tables were chosen together; only the high-school ones are used. */
  mixed: boolean;
  collisions: Collision[];
}

const rowName = (row: { subject: string; category: string }) => row.subject.trim() || row.category.trim();

/** The chosen grades of the tables as one table; undefined when no column is chosen. */
export function combineTables(tables: readonly ReadTable[], chosen: readonly (readonly number[])[]): Combined | undefined {
  const juniorHigh = tables.map((table) => table.document.schoolType === "juniorhigh");
  const mixed = juniorHigh.some(Boolean) && !juniorHigh.every(Boolean);
  const used = tables.map((table, at) => ({ table, grades: chosen[at] ?? [] })).filter((_, at) => !mixed || !juniorHigh[at]);

  const columns: GradeColumn[] = [];
  const taken = new Map<string, { id: string; name: string }>();
  const collisions = new Map<string, Collision>();
  const takenPerTable = used.map(({ table, grades }) =>
    table.document.gradeColumns.filter((column) => {
      if (!grades.includes(column.grade)) return false;
      const key = JSON.stringify([column.grade, column.department.trim(), column.course.trim()]);
      const earlier = taken.get(key);
      if (earlier !== undefined && earlier.id !== table.document.id) {
        const collision = collisions.get(key) ?? { label: columnLabel(column), used: earlier.name, dropped: [] };
        if (!collision.dropped.includes(table.document.name)) collision.dropped.push(table.document.name);
        collisions.set(key, collision);
        return false;
      }
      if (earlier === undefined) taken.set(key, { id: table.document.id, name: table.document.name });
      columns.push(column);
      return true;
    }),
  );
  if (columns.length === 0) return undefined;
  const ordered = byGrade(columns, (column) => column.grade);
  const ids = ordered.map((column) => column.id);

  const rows = new Map<string, SubjectRow>();
  const specialRows = new Map<string, SpecialRow>();
  const jhRows = new Map<string, JHRow>();
  const classCounts: Record<string, number> = {};
  const columnTotals: Record<string, number> = {};
  const zeros = () => Object.fromEntries(ids.map((id) => [id, 0]));
  used.forEach(({ table }, at) => {
    const own = takenPerTable[at]!.map((column) => column.id);
    const counts = (values: Record<string, number>) => own.some((id) => (values[id] ?? 0) > 0);
    for (const id of own) {
      if (table.classCounts[id] !== undefined) classCounts[id] = table.classCounts[id];
      const total = table.document.columnTotals?.[id];
      if (total !== undefined) columnTotals[id] = total;
    }
    for (const row of table.document.rows) {
      if (!counts(row.gradeUnits)) continue;
      const name = rowName(row);
      let merged = rows.get(name);
      if (merged === undefined) {
        merged = { ...row, id: `${row.id}-merged`, gradeUnits: zeros() };
        delete merged.gradeGroups;
        rows.set(name, merged);
      } else {
        if (merged.standardUnits === 0) merged.standardUnits = row.standardUnits;
        const keptElective = merged.completionMethod.includes("選択");
        if ((!keptElective && row.completionMethod.includes("選択")) || merged.completionMethod === "") {
          merged.completionMethod = row.completionMethod;
        }
      }
      for (const id of own) {
        const value = row.gradeUnits[id] ?? 0;
        if (value <= 0) continue;
        merged.gradeUnits[id] = (merged.gradeUnits[id] ?? 0) + value;
        const group = row.gradeGroups?.[id];
        if (group !== undefined) merged.gradeGroups = { ...merged.gradeGroups, [id]: group };
      }
    }
    for (const row of table.document.specialRows) addValues(specialRows, row.label.trim(), row, "gradeUnits", own, zeros);
    for (const row of table.document.jhRows) addValues(jhRows, rowName(row), row, "gradeHours", own, zeros);
  });

  const documents = used.map((entry) => entry.table.document);
  const first = documents[0]!;
  const document: CurriculumDocument = {
    ...first,
    name: documents.length > 1 ? `${first.name} ほか${documents.length - 1}枚` : first.name,
    schoolType: documents.every((each) => each.schoolType === "juniorhigh")
      ? "juniorhigh"
      : documents.some((each) => each.schoolType === "highschool_vocational")
        ? "highschool_vocational"
        : "highschool_general",
    gradeCount: highestGrade(ordered),
    gradeColumns: ordered,
    rows: [...rows.values()],
    specialRows: [...specialRows.values()],
    jhRows: [...jhRows.values()],
    columnTotals,
  };
  return { document, classCounts, mixed, collisions: [...collisions.values()] };
}

function addValues<Row extends { id: string }, Key extends keyof Row>(
  merged: Map<string, Row>,
  name: string,
  row: Row,
  key: Key,
  own: readonly string[],
  zeros: () => Record<string, number>,
): void {
  const values = row[key] as Record<string, number>;
  if (!own.some((id) => (values[id] ?? 0) > 0)) return;
  let kept = merged.get(name);
  if (kept === undefined) {
    kept = { ...row, id: `${row.id}-merged`, [key]: zeros() };
    merged.set(name, kept);
  }
  const sums = kept[key] as Record<string, number>;
  for (const id of own) if ((values[id] ?? 0) > 0) sums[id] = (sums[id] ?? 0) + values[id]!;
}

// Column items.

export interface ColumnItem {
  name: string;
  category: string;
  weekly: number;
  /** LHR, inquiry time, moral education: taught by the homeroom teacher. */
  homeroom: boolean;
  /** Set only when the column's group holds. */
  group?: string;
}

export interface GroupIssue {
  label: string;
  group: string;
  members: { name: string; weekly: number }[];
}

export interface ColumnGroup {
  name: string;
  members: number;
  weekly: number;
}

export interface ColumnPlan {
  column: GradeColumn;
  label: string;
  items: ColumnItem[];
  groups: ColumnGroup[];
  issues: GroupIssue[];
  /** Names of electives that are in no group. */
  electives: string[];
  fractions: string[];
  total: number;
  capacity: number;
  classCount: number;
}

export interface PlanOptions {
  periodsPerDay: PeriodsPerDay;
  homeroomPeriods: number;
  /** Class counts chosen on the page, by column label. */
  classCounts: Readonly<Record<string, number>>;
}

export function weekCapacity(periodsPerDay: PeriodsPerDay): number {
  return Object.values(periodsPerDay).reduce((sum, count) => sum + Math.max(0, count), 0);
}

/** The homeroom subject: LHR, or 学級活動 in a junior high. */
export const homeroomName = (juniorHigh: boolean) => (juniorHigh ? "学級活動" : "LHR");

const REPLACED_BY_HOMEROOM = /特別活動|ホームルーム|学級活動|LHR|ＬＨＲ/;
const HOMEROOM_ITEM = /総合的な探究の時間|総合的な学習の時間|道徳/;

interface SourceRow {
  name: string;
  category: string;
  values: Record<string, number>;
  elective: boolean;
  special: boolean;
  groups?: Record<string, string>;
}

function sourceRows(document: CurriculumDocument): SourceRow[] {
  const named = (row: { subject: string; category: string }) => ({ name: rowName(row), category: row.category.trim() || row.subject.trim() });
  return [
    ...document.rows.map((row) => ({
      ...named(row),
      values: row.gradeUnits,
      elective: row.completionMethod.includes("選択") && row.gradeGroups === undefined,
      special: false,
      ...(row.gradeGroups && { groups: row.gradeGroups }),
    })),
    ...document.specialRows.map((row) => {
      const label = row.label.trim();
      return { name: label, category: label, values: row.gradeUnits, elective: false, special: true };
    }),
    ...document.jhRows.map((row) => ({ ...named(row), values: row.gradeHours, elective: false, special: false })),
  ].filter((row) => row.name !== "" && !REPLACED_BY_HOMEROOM.test(row.name) && row.name !== "HR" && row.name !== "ＨＲ");
}

/** Each chosen column's lessons, groups, week total and class count. */
export function columnPlans(combined: Combined, options: PlanOptions): ColumnPlan[] {
  const { document } = combined;
  const juniorHigh = document.schoolType === "juniorhigh";
  const capacity = weekCapacity(options.periodsPerDay);
  const rows = sourceRows(document);
  return document.gradeColumns.map((column) => {
    const label = columnLabel(column);
    const summed = new Map<string, { category: string; value: number; elective: boolean; homeroom: boolean; group?: string }>();
    for (const row of rows) {
      const value = row.values[column.id] ?? 0;
      if (value <= 0) continue;
      const entry = summed.get(row.name) ?? { category: row.category, value: 0, elective: false, homeroom: false };
      entry.value += value;
      entry.elective ||= row.elective;
      entry.homeroom ||= row.special || HOMEROOM_ITEM.test(row.name);
      entry.group ??= row.groups?.[column.id];
      summed.set(row.name, entry);
    }
    const fractions: string[] = [];
    const electives: string[] = [];
    let items: ColumnItem[] = [];
    for (const [name, entry] of summed) {
      const exact = juniorHigh ? entry.value / SCHOOL_WEEKS : entry.value;
      const weekly = Math.floor(exact + 0.5);
      if (!Number.isInteger(exact)) {
        const source = juniorHigh ? `年${shortNumber(entry.value)}時間 → 週${shortNumber(exact)}コマ` : `${shortNumber(entry.value)}単位`;
        fractions.push(`${label} ${name}: ${source} → ${weekly === 0 ? "作らない（週0コマ）" : `週${weekly}コマ`}`);
      }
      if (weekly === 0) continue;
      if (entry.elective && entry.group === undefined) electives.push(name);
      items.push({ name, category: entry.category, weekly, homeroom: entry.homeroom, ...(entry.group !== undefined && { group: entry.group }) });
    }
    if (options.homeroomPeriods > 0) {
      items.push({ name: homeroomName(juniorHigh), category: "特別活動", weekly: options.homeroomPeriods, homeroom: true });
    }
    const { groups, issues } = settleGroups(items, label);
    items = items.map((item) => (item.group !== undefined && !groups.some((group) => group.name === item.group) ? withoutGroup(item) : item));
    const total = groupedTotal(items, groups);
    const chosen = options.classCounts[label] ?? combined.classCounts[column.id] ?? 1;
    return { column, label, items, groups, issues, electives, fractions, total, capacity, classCount: Math.min(30, Math.max(0, chosen)) };
  });
}

function withoutGroup({ group: _dropped, ...item }: ColumnItem): ColumnItem {
  return item;
}

/** Groups of one name hold when they have two or more members of one weekly count; the others are issues or dissolve. */
function settleGroups(
  items: readonly GroupMember[],
  label: string,
): { groups: ColumnGroup[]; issues: GroupIssue[] } {
  const byName = new Map<string, { name: string; weekly: number }[]>();
  for (const item of items) if (item.group !== undefined) byName.set(item.group, [...(byName.get(item.group) ?? []), item]);
  const groups: ColumnGroup[] = [];
  const issues: GroupIssue[] = [];
  for (const [name, members] of byName) {
    if (members.length < 2) continue;
    if (members.every((member) => member.weekly === members[0]!.weekly)) groups.push({ name, members: members.length, weekly: members[0]!.weekly });
    else issues.push({ label, group: name, members: members.map(({ name: member, weekly }) => ({ name: member, weekly })) });
  }
  return { groups, issues };
}

interface GroupMember {
  name: string;
  weekly: number;
  group?: string;
}

/** The members outside the groups that hold, plus each group once. */
function groupedTotal(members: readonly GroupMember[], groups: readonly ColumnGroup[]): number {
  const held = new Set(groups.map((group) => group.name));
  const single = members.filter((member) => member.group === undefined || !held.has(member.group));
  return single.reduce((sum, member) => sum + member.weekly, 0) + groups.reduce((sum, group) => sum + group.weekly, 0);
}

/** Sorted by grade; equal grades keep their order. */
export function byGrade<T>(list: readonly T[], grade: (entry: T) => number): T[] {
  return [...list].sort((a, b) => grade(a) - grade(b));
}

// The check of a read table against its printed totals.

export interface ColumnCheck {
  label: string;
  computed: number;
  stated?: number;
  matches: boolean;
}

/** Per column: the sum of the rows (a group once) and whether it equals the printed total. */
export function checkColumns(document: CurriculumDocument): ColumnCheck[] {
  const rows = [
    ...document.rows.map((row) => ({ name: row.id, values: row.gradeUnits, groups: row.gradeGroups })),
    ...document.specialRows.map((row) => ({ name: row.id, values: row.gradeUnits, groups: undefined })),
    ...document.jhRows.map((row) => ({ name: row.id, values: row.gradeHours, groups: undefined })),
  ];
  return document.gradeColumns.map((column) => {
    const values = rows
      .filter((row) => (row.values[column.id] ?? 0) > 0)
      .map((row) => ({ name: row.name, weekly: row.values[column.id]!, group: row.groups?.[column.id] }));
    const { groups } = settleGroups(values, "");
    const computed = groupedTotal(values, groups);
    const stated = document.columnTotals?.[column.id];
    const matches = stated !== undefined && Math.abs(stated - computed) < 1e-9;
    return { label: columnLabel(column), computed, ...(stated !== undefined && { stated }), matches };
  });
}
