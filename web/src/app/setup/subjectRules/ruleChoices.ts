// The rule editor's choices and the rules it builds from them, one per row it edits.

import { addToList } from "../../../model";
import type { RuleGroup } from "./ruleGroups";
import type { SchoolFacts } from "./schoolFacts";
import type { FourAs, JoinKind, MergeKind, SameDayKind, SessionKind, SubjectRule } from "./types";

/** A session kind, or a shape chosen per weekly count. */
export type SessionChoice = SessionKind | "shape";

export interface RuleChoices {
  readonly sessions: SessionChoice;
  /** Per weekly count, the chosen split ("2+1"); "" keeps the lessons as they are. */
  readonly shapes: Readonly<Record<string, string>>;
  readonly fourAs: FourAs;
  readonly join: Exclude<JoinKind, "custom">;
  /** "2クラスずつ合同" on one subject row: per class the number of its pair, 0 for none. */
  readonly pairs: Readonly<Record<string, number>>;
  readonly merge: MergeKind;
  /** null keeps the teachers as they are. */
  readonly teacherCount: number | null;
  readonly addTeachers: boolean;
  readonly sameDay: SameDayKind;
}

export const UNCHANGED: RuleChoices = {
  sessions: "keep",
  shapes: {},
  fourAs: "2+2",
  join: "keep",
  pairs: {},
  merge: "keep",
  teacherCount: null,
  addTeachers: false,
  sameDay: "keep",
};

/** After an application the choices go back to "そのまま"; making more placeholders stays as chosen. */
export function choicesAfterApplying(choices: RuleChoices): RuleChoices {
  return { ...UNCHANGED, fourAs: choices.fourAs, addTeachers: choices.addTeachers, pairs: choices.pairs };
}

/** The chosen shapes, as lists of session lengths, for the counts where one was chosen. */
function chosenShapes(choices: RuleChoices): Record<string, number[]> {
  const shapes: Record<string, number[]> = {};
  for (const [weekly, split] of Object.entries(choices.shapes)) if (split !== "") shapes[weekly] = split.split("+").map(Number);
  return shapes;
}

/** Nothing to apply: every choice is "そのまま" (joints and merges count only for whole rows). */
export function choosesNothing(choices: RuleChoices, subset: boolean): boolean {
  const sessions = choices.sessions === "shape" ? Object.keys(chosenShapes(choices)).length === 0 : choices.sessions === "keep";
  const grouping = subset || (choices.join === "keep" && choices.merge === "keep");
  return sessions && grouping && choices.teacherCount === null && choices.sameDay === "keep";
}

/**
 * One rule per row. The chosen lessons (one row only) limit the rule to them and leave
 * joints and merges out; pairs chosen by number on a single subject row become a custom join.
 */
export function rulesFrom(rows: readonly RuleGroup[], choices: RuleChoices, chosenIds: readonly string[] | null): SubjectRule[] {
  const shapes = chosenShapes(choices);
  return rows.map((row) => {
    const subset = chosenIds !== null;
    const sessions =
      choices.sessions === "shape"
        ? Object.keys(shapes).length > 0
          ? { sessionsByWeekly: shapes }
          : {}
        : choices.sessions === "keep"
          ? {}
          : { sessions: choices.sessions, ...(choices.sessions === "prefer3" ? { fourAs: choices.fourAs } : {}) };
    const join =
      row.kind !== "subject" || subset || choices.join === "keep"
        ? {}
        : choices.join === "pairs" && rows.length === 1
          ? { join: "custom" as const, joinGroups: pairGroups(row, choices.pairs) }
          : { join: choices.join };
    const merge = row.kind !== "elective" || subset || choices.merge === "keep" ? {} : { merge: choices.merge };
    return {
      targetKey: row.key,
      ...(subset ? { assignmentIds: [...chosenIds] } : {}),
      ...sessions,
      ...join,
      ...merge,
      ...(choices.teacherCount === null ? {} : { teacherCount: choices.teacherCount }),
      ...(choices.addTeachers ? { addTeachers: true } : {}),
      ...(choices.sameDay === "keep" ? {} : { sameDay: choices.sameDay }),
    };
  });
}

/** Classes with the same pair number above 0, groups in order of first appearance. */
function pairGroups(row: RuleGroup, pairs: Readonly<Record<string, number>>): string[][] {
  const groups = new Map<number, string[]>();
  for (const classId of row.classIds) {
    const number = pairs[classId] ?? 0;
    if (number > 0) addToList(groups, number, classId);
  }
  return [...groups.values()];
}

/**
 * The pairs "2クラスずつ合同" starts from: each grade's classes two by two in class order,
 * numbered from 1 over the whole row; a class left alone takes its pair's number as 0.
 */
export function defaultPairs(facts: SchoolFacts, row: RuleGroup): Record<string, number> {
  const grades = new Map<string, string[]>();
  for (const classId of row.classIds) addToList(grades, facts.gradeKey(classId), classId);
  const pairs: Record<string, number> = {};
  let number = 0;
  for (const classIds of grades.values()) {
    for (let at = 0; at < classIds.length; at += 2) {
      number++;
      const pair = classIds.slice(at, at + 2);
      for (const classId of pair) pairs[classId] = pair.length === 2 ? number : 0;
    }
  }
  return pairs;
}

/** The pair numbers offered: half the classes rounded up, and one more. */
export function pairNumbers(row: RuleGroup): number {
  return Math.ceil(row.classIds.length / 2) + 1;
}

/** The weekly counts a shape can be chosen for: 2 or more, ascending. */
export function shapeCounts(weeklies: readonly number[]): number[] {
  return [...new Set(weeklies.filter((weekly) => weekly >= 2))].sort((a, b) => a - b);
}

/** What the confirmation calls the rules: the row, the chosen lessons of the row, or the rows. */
export function rulesName(rows: readonly RuleGroup[], chosenCount: number | null): string {
  if (rows.length !== 1) return `${rows.length} 行の決まり`;
  const label = rows[0]!.label;
  return chosenCount === null ? `「${label}」の決まり` : `「${label}」の ${chosenCount}件の授業の決まり`;
}
