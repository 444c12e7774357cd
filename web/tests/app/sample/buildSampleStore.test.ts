import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { generate, type GenerationResult } from "../../../src/app/generator";
import { buildSampleStore, sequentialIds } from "../../../src/app/sample";
import type { Store } from "../../../src/model";

const store = buildSampleStore();

function loads(sample: Store): Map<string, number> {
  const load = new Map(sample.teachers.map((t) => [t.id, 0]));
  for (const a of sample.assignments) for (const t of a.teacherIds) load.set(t, load.get(t)! + a.weeklyPeriods);
  return load;
}

function gradesTaught(sample: Store, teacherId: string): Set<number> {
  const grade = new Map(sample.classes.map((c) => [c.id, c.grade]));
  return new Set(
    sample.assignments.filter((a) => a.teacherIds.includes(teacherId)).flatMap((a) => a.classIds.map((c) => grade.get(c)!)),
  );
}

/** The store with every id replaced by the position of its first appearance in the text. */
function withCanonicalIds(sample: Store): unknown {
  const ids = new Map<string, string>();
  const text = JSON.stringify(sample).replace(/"(class|subject|teacher|room|assignment|cp)-[0-9a-z-]+"/g, (id) => {
    if (!ids.has(id)) ids.set(id, `"#${ids.size}"`);
    return ids.get(id)!;
  });
  return JSON.parse(text);
}

describe("the sample school", () => {
  it("has the settings, rooms, subjects, classes and course programs of the fictitious school", () => {
    expect(store.settings).toEqual({
      schoolName: "サンプル高校",
      grades: 3,
      periodsPerDay: { mon: 6, tue: 6, wed: 6, thu: 6, fri: 6, sat: 0, sun: 0 },
      generationOptions: { balanceWeeklyLoad: true },
    });
    expect(store.rooms.filter((r) => r.type === "normal").map((r) => r.name)).toEqual(
      [1, 2, 3].flatMap((g) => [1, 2, 3, 4, 5, 6, 7, 8].map((c) => `${g}-${c}教室`)),
    );
    expect(store.rooms.filter((r) => r.type === "special").map((r) => r.name)).toEqual([
      "理科室", "第2理科室", "化学室", "生物室", "体育館", "グラウンド", "武道場", "PC室",
    ]);
    expect(store.subjects).toHaveLength(27);
    expect(store.subjects.filter((s) => s.requiresSpecialRoom).map((s) => s.name)).toEqual(["化学基礎", "化学", "生物", "体育", "情報I"]);
    expect(store.classes.map((c) => c.label)).toEqual(store.rooms.slice(0, 24).map((r) => r.name.replace("教室", "")));
    expect(store.coursePrograms.map((p) => [p.name, Object.values(p.subjectHours).reduce((sum, h) => sum + h, 0)])).toEqual([
      ["普通科（1年）", 30],
      ["普通科（2年）", 30],
      ["普通科（3年）", 30],
    ]);
    const programOf = new Map(store.coursePrograms.map((p, i) => [p.id, i + 1]));
    expect(store.classes.every((c) => programOf.get(c.courseProgramId!) === c.grade)).toBe(true);
  });

  it("has 320 one-class, one-teacher, one-room assignments that fill each class's week: 720 periods", () => {
    expect(store.assignments).toHaveLength(320);
    expect(store.assignments.every((a) => a.classIds.length === 1 && a.teacherIds.length === 1 && a.roomId !== "")).toBe(true);
    expect(store.assignments.reduce((sum, a) => sum + a.weeklyPeriods, 0)).toBe(720);
    for (const c of store.classes) {
      const periods = store.assignments.filter((a) => a.classIds[0] === c.id).reduce((sum, a) => sum + a.weeklyPeriods, 0);
      expect(periods, c.label).toBe(30);
    }
    expect(store.timetable).toEqual([]);
  });

  it("fixes 25 slots: every LHR on Friday period 6 and 1-1's 体育 on Wednesday period 6", () => {
    const subjectName = new Map(store.subjects.map((s) => [s.id, s.name]));
    const fixed = store.assignments.flatMap((a) => a.fixedSlots.map((slot) => [subjectName.get(a.subjectId), slot.day, slot.period]));
    expect(fixed).toHaveLength(25);
    expect(fixed.filter(([name]) => name === "LHR")).toHaveLength(24);
    expect(fixed).toContainEqual(["体育", "wed", 6]);
  });

  it("has 49 teachers: 24 homeroom teachers of distinct classes, 12 teaching in two grades, loads of 4 to 18", () => {
    expect(store.teachers).toHaveLength(49);
    const homerooms = store.teachers.flatMap((t) => (t.homeroomClassId ? [t.homeroomClassId] : []));
    expect(new Set(homerooms).size).toBe(24);
    expect(store.teachers.filter((t) => gradesTaught(store, t.id).size > 1)).toHaveLength(12);
    const teacherLoads = [...loads(store).values()];
    expect(Math.min(...teacherLoads)).toBe(4);
    expect(Math.max(...teacherLoads)).toBe(18);
    expect(store.teachers.flatMap((t) => t.unavailableSlots)).toEqual([
      { day: "mon", period: 1 },
      { day: "fri", period: 5 },
    ]);
    expect(store.teachers.filter((t) => t.committee !== undefined)).toHaveLength(14);
    for (const t of store.teachers) {
      expect(t.name, t.name).toMatch(/^\S+ \S+$/);
      expect(t.subjectIds.length, t.name).toBeGreaterThanOrEqual(1);
      expect(t.subjectIds.length, t.name).toBeLessThanOrEqual(3);
      expect(t.yearsOfService, t.name).toBeGreaterThanOrEqual(2);
      expect(t.yearsOfService, t.name).toBeLessThanOrEqual(25);
      expect(t.maxConsecutiveLessons).toBe(3);
    }
  });

  it("is built with new identifiers each time, the content staying the same", () => {
    const again = buildSampleStore();
    expect(again.teachers[0]!.id).not.toBe(store.teachers[0]!.id);
    expect(withCanonicalIds(again)).toEqual(withCanonicalIds(store));
    const ids = [store.classes, store.subjects, store.teachers, store.rooms, store.assignments, store.coursePrograms].flatMap((list) =>
      list.map((record) => record.id),
    );
    expect(new Set(ids).size).toBe(ids.length);
    expect(ids.some((id) => /[:|]/.test(id))).toBe(false);
  });

  it.each([
    ["sequential identifiers", () => buildSampleStore(sequentialIds())],
    ["random identifiers", () => buildSampleStore()],
    ["other random identifiers", () => buildSampleStore()],
  ])("generates completely with %s", (_case, build) => {
    const result = generate(build(), 24) as GenerationResult;
    expect(result).toMatchObject({ requiredPeriods: 720, placedPeriods: 720, unplacedPeriods: 0, warnings: [], violations: [] });
  });

  it("is written to the engine's benchmark data exactly as the builder makes it with sequential identifiers", () => {
    const file = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../../../engine/bench/data/sample-store.json");
    expect(readFileSync(file, "utf8")).toBe(`${JSON.stringify(buildSampleStore(sequentialIds()), null, 2)}\n`);
  });
});
