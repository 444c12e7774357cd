// The adjacency check of a timetable: per class and day, runs of periods holding the
// same lessons, and which neighbouring runs break an "avoid" rule or leave a "prefer"
// rule without its partner.

import {
  addToList,
  compareText,
  DAY_KEYS,
  dayLabel,
  listOf,
  slotKey,
  type AdjacencyKind,
  type DayKey,
  type Store,
  type TimetableCell,
} from "../../model";
import { adjacencyRuleText, resolveAdjacencyRules, type ResolvedAdjacencyRule } from "./adjacencyRules";
import { classLabel } from "./labels";
import { indexRecords, type RecordIndex } from "./recordIndex";
import { groupByUnit, unitKey } from "./units";

export interface AdjacencyHit {
  readonly ruleId: string;
  readonly kind: AdjacencyKind;
  readonly classId: string;
  readonly day: DayKey;
  readonly periods: readonly number[];
  readonly message: string;
}

export interface AdjacencyRuleCount {
  readonly ruleId: string;
  readonly kind: AdjacencyKind;
  readonly text: string;
  readonly count: number;
}

export interface AdjacencyCheck {
  readonly avoid: number;
  readonly prefer: number;
  readonly byRule: readonly AdjacencyRuleCount[];
  readonly hits: readonly AdjacencyHit[];
}

/** Periods of one class and day that hold the same set of lessons. */
interface Run {
  readonly day: DayKey;
  readonly first: number;
  last: number;
  readonly units: string;
  readonly subjects: ReadonlySet<string>;
  /** Directly after the previous run of the day, with no lunch break between. */
  readonly joined: boolean;
}

/** One class under one rule: how hits are labelled and where they go. */
interface Finding {
  readonly rule: ResolvedAdjacencyRule;
  readonly classId: string;
  readonly prefix: string;
  readonly text: string;
  readonly hits: AdjacencyHit[];
}

/** `lunchAfter`: a period after which a run never joins the next one (the screens give none). */
export function adjacencyCheck(store: Store, cells: readonly TimetableCell[], lunchAfter?: number): AdjacencyCheck {
  const rules = resolveAdjacencyRules(store);
  if (rules.length === 0) return { avoid: 0, prefer: 0, byRule: [], hits: [] };
  const index = indexRecords(store);
  const counts = rules.map(() => 0);
  const hits: AdjacencyHit[] = [];
  for (const [classId, runs] of classRuns(index, cells, lunchAfter)) {
    rules.forEach((rule, position) => {
      const finding = { rule, classId, prefix: classLabel(index, classId), text: ruleText(rule), hits };
      counts[position]! += rule.kind === "avoid" ? countAvoid(finding, runs) : countPrefer(finding, runs);
    });
  }
  const byRule = rules.map((rule, position) => ({
    ruleId: rule.ruleId,
    kind: rule.kind,
    text: ruleText(rule),
    count: counts[position]!,
  }));
  const sum = (kind: AdjacencyKind) => byRule.reduce((total, entry) => total + (entry.kind === kind ? entry.count : 0), 0);
  return { avoid: sum("avoid"), prefer: sum("prefer"), byRule, hits };
}

/** Hits by class and slot ("classId:mon-1"), each hit under every period it names. */
export function adjacencyHitIndex(hits: readonly AdjacencyHit[]): Map<string, AdjacencyHit[]> {
  const byCell = new Map<string, AdjacencyHit[]>();
  for (const hit of hits) {
    for (const period of new Set(hit.periods)) addToList(byCell, `${hit.classId}:${slotKey({ day: hit.day, period })}`, hit);
  }
  return byCell;
}

function ruleText(rule: ResolvedAdjacencyRule): string {
  return adjacencyRuleText(rule, rule.firstGroupName, rule.secondGroupName);
}

function countAvoid(finding: Finding, runs: readonly Run[]): number {
  let count = 0;
  forEachJoinedPair(runs, (previous, run) => {
    if (!matches(finding.rule, previous, run)) return;
    count++;
    finding.hits.push(hit(finding, run.day, [previous.last, run.first], `${dayLabel(run.day)}${previous.last}限→${run.first}限: ${finding.text}`));
  });
  return count;
}

/**
 * Each adjacent matching pair satisfies the rule once; of the runs that could have been
 * paired (the smaller side), those still missing a partner are counted and shown.
 */
function countPrefer(finding: Finding, runs: readonly Run[]): number {
  const { rule } = finding;
  const paired = new Set<Run>();
  let pairs = 0;
  forEachJoinedPair(runs, (previous, run) => {
    if (!matches(rule, previous, run)) return;
    pairs++;
    paired.add(previous).add(run);
  });
  const firstSide = runs.filter((run) => meets(run, rule.firstSubjects));
  const secondSide = runs.filter((run) => meets(run, rule.secondSubjects));
  const missing = Math.max(0, Math.min(firstSide.length, secondSide.length) - pairs);
  const smaller = firstSide.length <= secondSide.length ? firstSide : secondSide;
  for (const run of smaller.filter((candidate) => !paired.has(candidate)).slice(0, missing)) {
    const periods = Array.from({ length: run.last - run.first + 1 }, (_, offset) => run.first + offset);
    finding.hits.push(hit(finding, run.day, periods, `${dayLabel(run.day)}${run.first}限: ${finding.text}（となりに相手がありません）`));
  }
  return missing;
}

function hit(finding: Finding, day: DayKey, periods: number[], message: string): AdjacencyHit {
  const { rule, classId, prefix } = finding;
  return { ruleId: rule.ruleId, kind: rule.kind, classId, day, periods, message: `${prefix} ${message}` };
}

function forEachJoinedPair(runs: readonly Run[], visit: (previous: Run, run: Run) => void): void {
  runs.forEach((run, position) => {
    const previous = runs[position - 1];
    if (run.joined && previous !== undefined) visit(previous, run);
  });
}

function matches(rule: ResolvedAdjacencyRule, previous: Run, run: Run): boolean {
  const forward = meets(previous, rule.firstSubjects) && meets(run, rule.secondSubjects);
  const backward = meets(previous, rule.secondSubjects) && meets(run, rule.firstSubjects);
  return forward || (!rule.ordered && backward);
}

function meets(run: Run, subjects: ReadonlySet<string>): boolean {
  for (const subject of run.subjects) if (subjects.has(subject)) return true;
  return false;
}

/** Runs of every class that holds lessons: store order first, then unknown classes by id. */
function classRuns(index: RecordIndex, cells: readonly TimetableCell[], lunchAfter?: number): Map<string, Run[]> {
  const units = new Map(
    [...groupByUnit(listOf(index.store.assignments))].map(([key, members]) => [
      key,
      {
        classes: new Set(members.flatMap((member) => listOf(member.classIds))),
        subjects: new Set(members.map((member) => member.subjectId)),
      },
    ]),
  );
  // class → day → period → unit keys
  const placed = new Map<string, Map<string, Map<number, Set<string>>>>();
  for (const cell of cells) {
    const assignment = index.assignments.get(cell.assignmentId);
    if (assignment === undefined) continue;
    const key = unitKey(assignment);
    for (const classId of units.get(key)!.classes) {
      const days = placed.get(classId) ?? new Map<string, Map<number, Set<string>>>();
      const periods = days.get(cell.slot.day) ?? new Map<number, Set<string>>();
      periods.set(cell.slot.period, (periods.get(cell.slot.period) ?? new Set()).add(key));
      days.set(cell.slot.day, periods);
      placed.set(classId, days);
    }
  }
  const storeOrder = listOf(index.store.classes).map((entry) => entry.id);
  const ordered = [
    ...storeOrder.filter((id, position) => placed.has(id) && storeOrder.indexOf(id) === position),
    ...[...placed.keys()].filter((id) => !storeOrder.includes(id)).sort(compareText),
  ];
  const subjectsOf = (keys: Set<string>) => new Set([...keys].flatMap((key) => [...units.get(key)!.subjects]));
  return new Map(
    ordered.map((classId) => [
      classId,
      DAY_KEYS.flatMap((day) => dayRuns(day, placed.get(classId)!.get(day), subjectsOf, lunchAfter)),
    ]),
  );
}

function dayRuns(
  day: DayKey,
  periods: Map<number, Set<string>> | undefined,
  subjectsOf: (units: Set<string>) => Set<string>,
  lunchAfter: number | undefined,
): Run[] {
  const runs: Run[] = [];
  for (const period of [...(periods?.keys() ?? [])].sort((a, b) => a - b)) {
    const held = periods!.get(period)!;
    const units = JSON.stringify([...held].sort(compareText));
    const previous = runs.at(-1);
    if (previous && previous.last === period - 1 && previous.units === units) {
      previous.last = period;
      continue;
    }
    const joined = previous !== undefined && previous.last === period - 1 && previous.last !== lunchAfter;
    runs.push({ day, first: period, last: period, units, subjects: subjectsOf(held), joined });
  }
  return runs;
}
