// What must hold after any application of subject rules: lessons refer only to teachers,
// classes and rooms that exist, cells only to lessons that exist, sessions still add up
// to the weekly periods, the timetable gains no clash, and the empty rule list changes
// nothing. Checked on the sample school with its timetable, for seeded random rule lists.

import { beforeAll, describe, expect, it } from "vitest";
import { markedCells, conflictKey } from "../../../../src/app/checks";
import { generate } from "../../../../src/app/generator";
import { buildSampleStore, sequentialIds } from "../../../../src/app/sample";
import {
  applyRules,
  fitsSessionLengths,
  ruleGroups,
  schoolFacts,
  type RuleApplication,
  type RuleGroup,
  type SubjectRule,
} from "../../../../src/app/setup/subjectRules";
import { roomIdsOf, sessionLengthsOf, slotKey, type Store, type TimetableCell } from "../../../../src/model";
import { randomSource } from "../../../helpers/randomStore";
import { countingIds } from "./ruleSchool";

/** Random rule lists checked; each is applied to the whole sample school with its timetable. */
const CASES = 300;

/**
 * The sample school with its generated timetable, two placeholder teachers, and elective
 * groups: grade 1's 音楽I and 家庭基礎 linked per class, grade 3's 倫理 and 数学B of four
 * classes in one group (a group whose lessons clash, as stores can have them).
 */
function electiveSample(): Store {
  const base = buildSampleStore(sequentialIds());
  const result = generate(base);
  if (!("timetable" in result)) throw new Error(result.error);
  const subjectId = (name: string) => base.subjects.find((subject) => subject.name === name)!.id;
  const classOf = new Map(base.classes.map((entry) => [entry.id, entry]));
  const grade1 = [subjectId("音楽I"), subjectId("家庭基礎")];
  const grade3 = [subjectId("倫理"), subjectId("数学B")];
  return {
    ...base,
    timetable: result.timetable as TimetableCell[],
    teachers: base.teachers.map((teacher) =>
      teacher.name === "近藤 勇気" ? { ...teacher, name: "保健体育1", subject: "保健体育" } : teacher.name === "松田 綾" ? { ...teacher, name: "英語1", subject: "英語" } : teacher,
    ),
    assignments: base.assignments.map((lesson) => {
      const gradeClass = classOf.get(lesson.classIds[0]!)!;
      if (gradeClass.grade === 1 && grade1.includes(lesson.subjectId)) return { ...lesson, linkGroup: `${gradeClass.label} 選択` };
      if (gradeClass.grade === 3 && gradeClass.classNum <= 4 && grade3.includes(lesson.subjectId)) return { ...lesson, linkGroup: "普通科（3年） 選択" };
      return lesson;
    }),
  };
}

const SESSIONS = ["keep", "single", "one2", "prefer2", "prefer3", "all"] as const;
const JOINS = ["keep", "perClass", "program", "pairs", "grade", "custom"] as const;
const MERGES = ["keep", "perClass", "program", "grade"] as const;
const SAME_DAY = ["keep", "avoid", "allow"] as const;

type Random = ReturnType<typeof randomSource>;

function times<T>(count: number, make: () => T): T[] {
  return Array.from({ length: count }, make);
}

function randomRule(random: Random, rows: readonly RuleGroup[], classIds: readonly string[]): SubjectRule {
  const { int, pick, chance } = random;
  const row = chance(0.05) ? undefined : pick(rows);
  return {
    targetKey: row?.key ?? "subject:none",
    ...(row && chance(0.25) ? { assignmentIds: row.members.filter(() => chance(0.5)).map((member) => member.id) } : {}),
    ...(chance(0.5) ? { sessions: pick(SESSIONS) } : {}),
    ...(chance(0.3) ? { fourAs: pick(["2+2", "3+1"] as const) } : {}),
    ...(chance(0.2) ? { sessionsByWeekly: { [String(int(1, 5))]: times(int(0, 3), () => int(0, 4)) } } : {}),
    ...(chance(0.4) ? { join: pick(JOINS) } : {}),
    ...(chance(0.3) ? { joinGroups: times(int(0, 4), () => times(int(0, 3), () => pick(classIds))) } : {}),
    ...(chance(0.4) ? { merge: pick(MERGES) } : {}),
    ...(chance(0.4) ? { teacherCount: pick([0, 1, 2, 3, 4, 5, 1.5]) } : {}),
    ...(chance(0.5) ? { addTeachers: true } : {}),
    ...(chance(0.4) ? { sameDay: pick(SAME_DAY) } : {}),
  };
}

/** The invariants; an array of what is broken, empty when all hold. */
function brokenInvariants(store: Store, marksBefore: ReadonlySet<string>, result: RuleApplication): string[] {
  const broken: string[] = [];
  const teachers = new Set(result.teachers.map((teacher) => teacher.id));
  const classes = new Set(store.classes.map((entry) => entry.id));
  const rooms = new Set(store.rooms.map((room) => room.id));
  const lessons = new Map(result.assignments.map((lesson) => [lesson.id, lesson]));
  const { largestDay } = schoolFacts(store);
  if (teachers.size !== result.teachers.length) broken.push("teacher ids repeat");
  if (lessons.size !== result.assignments.length) broken.push("lesson ids repeat");
  for (const lesson of result.assignments) {
    const missing = [
      ...lesson.classIds.filter((id) => !classes.has(id)),
      ...lesson.teacherIds.filter((id) => !teachers.has(id)),
      ...roomIdsOf(lesson).filter((id) => !rooms.has(id)),
    ];
    if (missing.length > 0) broken.push(`${lesson.id} refers to ${missing.join(", ")}`);
    const lengths = lesson.sessionLengths;
    if (lengths !== undefined) {
      const valid = lengths.every((length) => Number.isInteger(length) && length >= 1 && length <= largestDay);
      const sum = lengths.reduce((total, length) => total + length, 0);
      if (!valid || sum !== lesson.weeklyPeriods || lengths.every((length) => length === 1)) broken.push(`${lesson.id} sessions ${lengths.join("+")}`);
    }
  }
  const seen = new Set<string>();
  const placed = new Map<string, TimetableCell["slot"][]>();
  for (const cell of result.timetable) {
    const key = `${cell.assignmentId}|${slotKey(cell.slot)}`;
    if (!lessons.has(cell.assignmentId)) broken.push(`cell of a missing lesson ${key}`);
    if (seen.has(key)) broken.push(`cell twice ${key}`);
    seen.add(key);
    placed.set(cell.assignmentId, [...(placed.get(cell.assignmentId) ?? []), cell.slot]);
  }
  for (const [id, slots] of placed) {
    const lesson = lessons.get(id);
    if (lesson && (slots.length > lesson.weeklyPeriods || !fitsSessionLengths(slots, sessionLengthsOf(lesson)))) broken.push(`${id} placed apart from its sessions`);
  }
  const after = { ...store, teachers: result.teachers, assignments: result.assignments };
  for (const { cell, texts } of markedCells(after, result.timetable)) {
    if (!marksBefore.has(conflictKey(cell))) broken.push(`new clash ${conflictKey(cell)}: ${texts.join(" / ")}`);
  }
  if (result.report.before !== store.assignments.length || result.report.after !== result.assignments.length) broken.push("report counts");
  return broken;
}

describe("any application of subject rules", () => {
  let store: Store;
  let rows: RuleGroup[];
  let marksBefore: Set<string>;
  beforeAll(() => {
    store = electiveSample();
    rows = ruleGroups(schoolFacts(store), store.assignments);
    marksBefore = new Set(markedCells(store, store.timetable).map(({ cell }) => conflictKey(cell)));
  });

  it("changes nothing with the empty rule list", () => {
    const result = applyRules(store, []);
    expect(result.report.changes).toBe(false);
    expect([result.teachers, result.assignments, result.timetable]).toEqual([store.teachers, store.assignments, store.timetable]);
    expect(result.teachers).toBe(store.teachers);
    expect(result.assignments).toBe(store.assignments);
    expect(result.timetable).toBe(store.timetable);
  });

  it(`keeps the store sound for ${CASES} seeded random rule lists`, () => {
    expect(rows.some((row) => row.kind === "elective")).toBe(true);
    const classIds = store.classes.map((entry) => entry.id);
    const failures: string[] = [];
    let changed = 0;
    for (let seed = 1; seed <= CASES; seed++) {
      const random = randomSource(seed);
      const rules = times(random.int(1, 3), () => randomRule(random, rows, classIds));
      const result = applyRules(store, rules, countingIds());
      if (result.report.changes) changed++;
      const broken = brokenInvariants(store, marksBefore, result);
      if (broken.length > 0) failures.push(`seed ${seed} ${JSON.stringify(rules)}: ${broken.slice(0, 3).join("; ")}`);
    }
    expect(failures.slice(0, 5)).toEqual([]);
    // The lists reach real changes, not only rules that do nothing.
    expect(changed).toBeGreaterThan(CASES / 2);
  }, 60_000);
});
