import { describe, expect, it } from "vitest";
import { generate, type GenerationResult } from "../../../src/app/generator";
import { makeRandomStore, makeTightSchool } from "../../helpers/randomStore";
import { lesson, storeWith, week } from "./fixtures";

function generated(store: unknown, attempts?: number): GenerationResult {
  const result = generate(store, attempts);
  if ("error" in result) throw new Error(result.error);
  return result;
}

const cellsOf = (result: GenerationResult) => result.timetable.map(({ assignmentId, slot }) => `${assignmentId}@${slot.day}${slot.period}`);

describe("generate", () => {
  it("gives an empty timetable after one attempt for a store without assignments", () => {
    expect(generate(storeWith([]))).toEqual({
      timetable: [],
      warnings: [],
      requiredPeriods: 0,
      placedPeriods: 0,
      unplacedPeriods: 0,
      attemptsRun: 1,
      violations: [],
    });
  });

  it("places only fixed slots, in extra slots, when no day has periods, and names every attempt in the summary", () => {
    const store = {
      ...storeWith([lesson("a", { weeklyPeriods: 3, fixedSlots: [{ day: "mon", period: 1 }] })]),
      ...week({ mon: 0, tue: 0, wed: 0, thu: 0, fri: 0 }),
    };
    const result = generated(store);
    expect(cellsOf(result)).toEqual(["a@mon1"]);
    expect(result.attemptsRun).toBe(24);
    expect(result.warnings).toEqual([
      "全3コマの配置に向けて24パターンを試行しましたが、2コマを配置できませんでした。",
      "未配置の授業があります: a (2コマ)",
    ]);
  });

  it.each([
    [0, 1],
    [1, 1],
    [5, 5],
  ])("runs %i attempts as %i when nothing can be placed", (attempts, run) => {
    const result = generated(storeWith([lesson("a", { roomId: "nowhere" })]), attempts);
    expect(result.attemptsRun).toBe(run);
    expect(result.warnings[0]).toBe(`全1コマの配置に向けて${run}パターンを試行しましたが、1コマを配置できませんでした。`);
  });

  it("stops after the first attempt that places everything", () => {
    expect(generated(storeWith([lesson("a", { weeklyPeriods: 5 })])).attemptsRun).toBe(1);
  });

  it("places the first fixed slots up to the weekly periods and warns about the rest", () => {
    const fixedSlots = [3, 1, 5].map((period) => ({ day: "wed", period }));
    const result = generated(storeWith([lesson("a", { weeklyPeriods: 2, fixedSlots })]));
    expect(cellsOf(result)).toEqual(["a@wed1", "a@wed3"]);
    expect(result.warnings).toEqual(["固定スロットが週コマ数を超えています: a"]);
  });

  it.each([
    ["an unknown day string, labelled undefined", { day: "holiday", period: 2 }, "undefined2限"],
    ["a known day", { day: "wed", period: 3 }, "水3限"],
  ])("reports a fixed slot that cannot be taken on %s", (_case, slot, label) => {
    const result = generated(storeWith([lesson("a12", { roomId: "nowhere", fixedSlots: [slot] })]));
    expect(result.warnings).toContain(`固定授業を配置できませんでした: a12 ${label}`);
  });

  it("links a fixed slot beyond the day's periods to the last period of that day", () => {
    // With the limit 2, two adjacent periods are already too many.
    const store = {
      ...storeWith([lesson("a", { weeklyPeriods: 2, fixedSlots: [{ day: "mon", period: 6 }, { day: "mon", period: 7 }] })]),
      teachers: [{ id: "t", maxConsecutiveLessons: 2 }],
    };
    expect(generated(store).warnings).toContain("固定授業を配置できませんでした: a 月7限");
  });

  it("keeps the later of two assignments with one id and lists the duplicates in reverse order", () => {
    const store = storeWith([
      lesson("a", { weeklyPeriods: 3 }),
      lesson("b"),
      lesson("a", { weeklyPeriods: 1, fixedSlots: [{ day: "tue", period: 2 }] }),
      lesson("b", { classIds: ["d"], fixedSlots: [{ day: "thu", period: 4 }] }),
    ]);
    const result = generated(store);
    expect(result.requiredPeriods).toBe(2);
    expect(cellsOf(result)).toEqual(["a@tue2", "b@thu4"]);
    expect(result.warnings).toEqual([
      "授業IDが重複しています: b（最後の定義だけを使いました）",
      "授業IDが重複しています: a（最後の定義だけを使いました）",
    ]);
  });

  it.each([
    ["no teachers", [], [], 2],
    ["a teacher without a limit", ["t"], [{ id: "t" }], 2],
    ["teachers with the limits 2 and 4", ["t", "u"], [{ id: "t", maxConsecutiveLessons: 4 }, { id: "u", maxConsecutiveLessons: 2 }], 1],
    ["a teacher whose later record has the limit 2", ["t"], [{ id: "t" }, { id: "t", maxConsecutiveLessons: 2 }], 1],
  ])("applies the consecutive limit of %s", (_case, teacherIds, teachers, placed) => {
    // One day of two periods: two periods of the lesson are necessarily adjacent.
    const store = { ...storeWith([lesson("a", { weeklyPeriods: 2, teacherIds })], { teachers }), ...week({ mon: 2, tue: 0, wed: 0, thu: 0, fri: 0 }) };
    expect(generated(store).placedPeriods).toBe(placed);
  });

  it("never places a lesson in a teacher's unavailable slot and ignores unavailable slots outside the week", () => {
    const unavailableSlots = [1, 2, 9].map((period) => ({ day: "mon", period }));
    const store = { ...storeWith([lesson("a", { weeklyPeriods: 2 })], { teachers: [{ id: "t", unavailableSlots }] }), ...week({ mon: 3 }) };
    expect(generated(store)).toMatchObject({ placedPeriods: 1, timetable: [{ assignmentId: "a", slot: { day: "mon", period: 3 } }] });
  });

  it("keeps an avoid-same-day lesson off days on which its class already has that subject", () => {
    const store = {
      ...storeWith([
        lesson("fixed", { teacherIds: [], fixedSlots: [{ day: "mon", period: 1 }] }),
        lesson("avoid", { teacherIds: [], weeklyPeriods: 2, avoidSameDay: true }),
      ]),
      ...week({ mon: 6, tue: 6, wed: 0, thu: 0, fri: 0 }),
    };
    const result = generated(store);
    expect(result.unplacedPeriods).toBe(1);
    expect(cellsOf(result)).toEqual(["fixed@mon1", expect.stringMatching(/^avoid@tue/)]);
  });

  // The verification is the independent check of the rules the generator obeys.
  const corpus = [
    ...Array.from({ length: 40 }, (_, i) => ({ name: `random store ${i + 1}`, ...makeRandomStore(i + 1) })),
    ...Array.from({ length: 15 }, (_, i) => ({ name: `tight school ${i + 1}`, ...makeTightSchool(i + 1) })),
  ];
  it.each(corpus)("places $name without breaking a rule, the same way twice", ({ store, attempts }) => {
    const result = generated(store, attempts);
    expect(result.violations).toEqual([]);
    expect(result.placedPeriods + result.unplacedPeriods).toBe(result.requiredPeriods);
    expect(generated(structuredClone(store), attempts)).toEqual(result);
  });

  it("refuses a store of the wrong shape with the engine's error envelope", () => {
    expect(generate({ settings: {} })).toEqual({
      error: "保存データを読めません: 必須の項目がありません: $.settings.periodsPerDay",
      ok: false,
    });
  });
});
