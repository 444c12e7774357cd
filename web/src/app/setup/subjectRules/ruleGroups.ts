// The rows of the subject-rules screen: one per subject for the lessons outside link
// groups, one per elective group (the link groups of one grade whose names differ only in
// a class or program prefix), each with the summary its status line is made of.

import {
  addToList,
  compareJapanese,
  compareText,
  distinct,
  listOf,
  sessionLengthsOf,
  type Assignment,
} from "../../../model";
import type { SchoolFacts } from "./schoolFacts";
import { SINGLE_PATTERN, sessionPattern } from "./sessionPatterns";

export interface CountOf<T> {
  readonly value: T;
  readonly count: number;
}

export type RuleGroupKind = "subject" | "elective";

export interface RuleGroup {
  /** "subject:{id}" or "elective:{grade}:{suffix}". */
  readonly key: string;
  readonly kind: RuleGroupKind;
  readonly label: string;
  /** Elective rows: the smallest grade of the groups' classes (0 when none). */
  readonly grade: number;
  /** Elective rows: the group name without its class or program prefix. */
  readonly suffix: string;
  readonly members: readonly Assignment[];
  /** Distinct, non-empty, in member order. */
  readonly categories: readonly string[];
  readonly subjectIds: readonly string[];
  readonly subjectNames: readonly string[];
  /** In class order. */
  readonly classIds: readonly string[];
  /** Ascending weekly counts, each with its number of members. */
  readonly weeklyCounts: readonly CountOf<number>[];
  /** Up to three patterns joined by "／", else "切り方まちまち". */
  readonly sessionPattern: string;
  /** "1コマずつ" first, then by number of members, then by text. */
  readonly sessionBreakdown: readonly CountOf<string>[];
  readonly teacherText: string;
  /** The one number of teachers all members have, else null. */
  readonly teacherCount: number | null;
  /** Ascending numbers of teachers, each with its number of members. */
  readonly teacherBreakdown: readonly CountOf<number>[];
  readonly joinText: string;
  /** Members that may come twice on one day. */
  readonly sameDayCount: number;
}

export const ELECTIVE_JOIN = {
  perClass: "クラスごと",
  program: "同じ学科でまとめる",
  grade: "学年でまとめる",
  mixed: "まとめ方まちまち",
} as const;

export function ruleGroups(facts: SchoolFacts, assignments: readonly Assignment[]): RuleGroup[] {
  const linkGrades = linkGroupGrades(facts, assignments);
  const subjects = new Map<string, Assignment[]>();
  const electives = new Map<string, { grade: number; suffix: string; members: Assignment[] }>();
  for (const assignment of listOf(assignments)) {
    if (!assignment.linkGroup) {
      addToList(subjects, assignment.subjectId, assignment);
      continue;
    }
    const grade = linkGrades.get(assignment.linkGroup) ?? 0;
    const suffix = groupSuffix(facts, assignment.linkGroup);
    const key = `elective:${grade}:${suffix}`;
    const entry = electives.get(key) ?? { grade, suffix, members: [] };
    electives.set(key, entry);
    entry.members.push(assignment);
  }
  const subjectRows = [...subjects]
    .sort(([a], [b]) => facts.subjectPosition(a) - facts.subjectPosition(b))
    .map(([subjectId, members]) =>
      summarise(facts, `subject:${subjectId}`, "subject", facts.index.subjects.get(subjectId)?.name ?? "科目", 0, "", members),
    );
  const electiveRows = [...electives]
    .sort(([, a], [, b]) => a.grade - b.grade || compareJapanese(a.suffix, b.suffix))
    .map(([key, { grade, suffix, members }]) => summarise(facts, key, "elective", `${grade}年 選択の群 ${suffix}`, grade, suffix, members));
  return [...subjectRows, ...electiveRows];
}

/** The smallest grade among the classes of each link group's lessons; 0 when none is known. */
function linkGroupGrades(facts: SchoolFacts, assignments: readonly Assignment[]): Map<string, number> {
  const grades = new Map<string, number>();
  for (const assignment of listOf(assignments)) {
    if (!assignment.linkGroup) continue;
    for (const classId of listOf(assignment.classIds)) {
      const grade = facts.index.classes.get(classId)?.grade;
      if (grade === undefined) continue;
      const known = grades.get(assignment.linkGroup);
      grades.set(assignment.linkGroup, known === undefined ? grade : Math.min(known, grade));
    }
  }
  return grades;
}

/** The name without the first prefix it starts with followed by a blank; the whole name when nothing is left. */
function groupSuffix(facts: SchoolFacts, name: string): string {
  for (const prefix of facts.groupNamePrefixes) {
    if (!name.startsWith(prefix) || !/^\s/.test(name.slice(prefix.length))) continue;
    const rest = name.slice(prefix.length).trim();
    return rest === "" ? name : rest;
  }
  return name;
}

function summarise(
  facts: SchoolFacts,
  key: string,
  kind: RuleGroupKind,
  label: string,
  grade: number,
  suffix: string,
  members: readonly Assignment[],
): RuleGroup {
  const subjects = members.map((member) => facts.index.subjects.get(member.subjectId));
  const patterns = members.map((member) => sessionPattern(sessionLengthsOf(member)));
  const teacherNumbers = members.map((member) => distinct(member.teacherIds).length);
  const distinctPatterns = distinct(patterns).sort(singleFirst);
  const distinctTeachers = distinct(teacherNumbers);
  const teacherCount = distinctTeachers.length === 1 ? distinctTeachers[0]! : null;
  return {
    key,
    kind,
    label,
    grade,
    suffix,
    members,
    categories: distinct(subjects.map((subject) => subject?.category ?? "").filter((category) => category !== "")),
    subjectIds: distinct(members.map((member) => member.subjectId)),
    subjectNames: distinct(subjects.flatMap((subject) => (subject ? [subject.name] : []))),
    classIds: facts.sortClassIds(members.flatMap((member) => listOf(member.classIds))),
    weeklyCounts: countsOf(members.map((member) => member.weeklyPeriods)).sort((a, b) => a.value - b.value),
    sessionPattern: distinctPatterns.length <= 3 ? distinctPatterns.join("／") : "切り方まちまち",
    sessionBreakdown: countsOf(patterns).sort(
      (a, b) => singleFirst(a.value, b.value, 0) || b.count - a.count || compareText(a.value, b.value),
    ),
    teacherText: teacherCount === null ? "教員まちまち" : teacherCount === 0 ? "教員なし" : `教員${teacherCount}人`,
    teacherCount,
    teacherBreakdown: countsOf(teacherNumbers).sort((a, b) => a.value - b.value),
    joinText: kind === "subject" ? subjectJoinText(members) : electiveJoinText(facts, members),
    sameDayCount: members.filter((member) => member.allowSameDay === true).length,
  };
}

/** "1コマずつ" before every other pattern; the others in text order unless told to tie. */
function singleFirst(a: string, b: string, others = compareText(a, b)): number {
  if (a === b) return 0;
  if (a === SINGLE_PATTERN || b === SINGLE_PATTERN) return a === SINGLE_PATTERN ? -1 : 1;
  return others;
}

function countsOf<T>(values: readonly T[]): CountOf<T>[] {
  const counts = new Map<T, number>();
  for (const value of values) counts.set(value, (counts.get(value) ?? 0) + 1);
  return [...counts].map(([value, count]) => ({ value, count }));
}

function subjectJoinText(members: readonly Assignment[]): string {
  const sizes = distinct(members.map((member) => distinct(member.classIds).length));
  if (sizes.length !== 1) return "合同まちまち";
  const size = sizes[0]!;
  return size <= 1 ? "クラスごと" : `${size}クラス合同`;
}

/** Whether each link group holds all the row's classes of its program, or of its grade. */
function electiveJoinText(facts: SchoolFacts, members: readonly Assignment[]): string {
  const groups = new Map<string, string[]>();
  for (const member of members) for (const classId of listOf(member.classIds)) addToList(groups, member.linkGroup ?? "", classId);
  const classSets = [...groups.values()].map((classIds) => facts.sortClassIds(classIds));
  if (classSets.every((classIds) => classIds.length <= 1)) return ELECTIVE_JOIN.perClass;
  const rowClasses = facts.sortClassIds(members.flatMap((member) => listOf(member.classIds)));
  const gathers = (keyOf: (classId: string) => string) =>
    classSets.every((classIds) => {
      const key = keyOf(classIds[0]!);
      return sameList(classIds, rowClasses.filter((classId) => keyOf(classId) === key));
    });
  if (gathers(facts.programKey)) return ELECTIVE_JOIN.program;
  if (gathers(facts.gradeKey)) return ELECTIVE_JOIN.grade;
  return ELECTIVE_JOIN.mixed;
}

export function sameList<T>(a: readonly T[], b: readonly T[]): boolean {
  return a.length === b.length && a.every((value, at) => value === b[at]);
}
