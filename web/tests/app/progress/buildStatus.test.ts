import { describe, expect, it } from "vitest";
import { buildStatus } from "../../../src/app/progress/buildStatus";
import { nextUnfinishedStep, setupSteps } from "../../../src/app/progress/setupSteps";
import { generate } from "../../../src/app/generator";
import { buildSampleStore } from "../../../src/app/sample";
import type { Store, TimetableCell } from "../../../src/model";
import { assignment, cell, cells, gradeClass, room, store, subject, teacher } from "../../helpers/storeFixtures";

const program = { id: "cp-1", name: "普通科（1年）", subjectHours: { s1: 2 } };

/** All six required steps ready: one class, subject, program, room, teacher and assignment. */
function readyStore(fields: Partial<Store> = {}): Store {
  return store({
    classes: [gradeClass("c1", "1-1")],
    subjects: [subject("s1", "数学I")],
    coursePrograms: [program],
    rooms: [room("r1", "1-1教室")],
    teachers: [teacher("t1", "山田 花子")],
    assignments: [assignment("a1", { classIds: ["c1"], subjectId: "s1", teacherIds: ["t1"], roomId: "r1", weeklyPeriods: 2 })],
    ...fields,
  });
}

const byRoute = (value: Store) => new Map(setupSteps(value).map((step) => [step.to, step]));

describe("setup steps", () => {
  it("list the eleven steps in the setup order, the first six required", () => {
    const steps = setupSteps(store());
    expect(steps.map((step) => [step.to, step.label, step.optional])).toEqual([
      ["/setup/basic", "基本設定", false],
      ["/setup/curriculum", "教育課程表", false],
      ["/setup/classes", "学級", false],
      ["/setup/rooms", "教室", false],
      ["/setup/teachers", "教員", false],
      ["/setup/assignments", "授業割り当て", false],
      ["/setup/rules", "科目ごとの決まり", true],
      ["/setup/adjacency", "続きの決まり", true],
      ["/setup/pullout", "取り出し", true],
      ["/setup/fixed", "先に決めるコマ", true],
      ["/setup/subjects", "教科", true],
    ]);
  });

  it("find a fresh store's basic settings ready, yet point at them because no data is present", () => {
    const fresh = store();
    const basic = byRoute(fresh).get("/setup/basic")!;
    expect([basic.ready, basic.count]).toEqual([true, "新規高校 / 3学年"]);
    expect(nextUnfinishedStep(fresh)?.to).toBe("/setup/basic");
  });

  it.each([
    ["an empty school name", { schoolName: "" }, "未設定 / 3学年"],
    ["no periods on any day", { periodsPerDay: { mon: 0, tue: 0, wed: 0, thu: 0, fri: 0, sat: 0, sun: 0 } }, "新規高校 / 3学年"],
  ])("leave the basic settings not ready with %s", (_, settings, count) => {
    const basic = byRoute(store({ settings: { ...store().settings, ...settings } })).get("/setup/basic")!;
    expect([basic.ready, basic.count]).toEqual([false, count]);
  });

  it("keep the curriculum step open with subjects but no course program", () => {
    const withoutProgram = byRoute(readyStore({ coursePrograms: [] })).get("/setup/curriculum")!;
    expect([withoutProgram.ready, withoutProgram.count]).toEqual([false, "教科1件"]);
    const withProgram = byRoute(readyStore()).get("/setup/curriculum")!;
    expect([withProgram.ready, withProgram.count]).toEqual([true, "1課程 / 教科1件"]);
  });

  it("count what the optional steps are about", () => {
    const value = readyStore({
      settings: {
        ...store().settings,
        subjectGroups: [{ id: "g1", name: "実技", subjectIds: ["s1"] }, { id: "g2", name: "座学", subjectIds: [] }],
        adjacencyRules: [{ id: "j1", kind: "avoid", firstGroupId: "g1", secondGroupId: "g2", ordered: false }],
      },
      assignments: [
        assignment("a1", { classIds: ["c1", "c2"], weeklyPeriods: 4, sessionLengths: [2, 2], fixedSlots: [cell("", "mon-1").slot, cell("", "mon-2").slot] }),
        assignment("a2", { classIds: ["c1"], teacherIds: ["t1", "t2"] }),
        assignment("a3", { classIds: ["c3"], pulloutSources: [{ classId: "c1", subjectIds: [] }], fixedSlots: [cell("", "tue-1").slot] }),
      ],
    });
    const counts = setupSteps(value)
      .filter((step) => step.optional)
      .map((step) => [step.label, step.ready, step.count]);
    expect(counts).toEqual([
      ["科目ごとの決まり", true, "続き1・合同1"],
      ["続きの決まり", true, "決まり1・グループ2"],
      ["取り出し", true, "取り出し1"],
      ["先に決めるコマ", true, "固定3コマ"],
      ["教科", true, "1件"],
    ]);
  });

  it("call team teaching alone a subject rule, though the count names only long and joint lessons", () => {
    const rules = byRoute(readyStore({ assignments: [assignment("a1", { teacherIds: ["t1", "t2"] })] })).get("/setup/rules")!;
    expect([rules.ready, rules.count]).toEqual([true, "続き0・合同0"]);
  });
});

describe("build status", () => {
  it("points at the first unfinished required step once data is present", () => {
    const status = buildStatus(store({ classes: [gradeClass("c1")] }));
    expect(status.next).toEqual({
      label: "「教育課程表」を入れる",
      to: "/setup/curriculum",
      hint: "準備は 6 項目のうち 2 項目が済んでいます。",
    });
    expect([status.setupDone, status.setupTotal, status.setupReady]).toEqual([2, 6, false]);
  });

  it("lets only the required steps decide that the setup is ready", () => {
    const status = buildStatus(readyStore());
    expect(status.setupItems.filter((step) => step.optional && !step.ready)).toHaveLength(4);
    expect([status.setupDone, status.setupReady]).toEqual([6, true]);
    expect(status.next).toEqual({ label: "時間割を自動で組む", to: "/timetable", hint: "準備がそろいました。次は時間割を組みます。" });
  });

  it("asks for repairs while a timetable has a conflict", () => {
    // The teacher cannot teach on Monday period 1: one marked cell.
    const value = readyStore({ teachers: [teacher("t1", "山田 花子", ["mon-1"])], timetable: cells("a1", "mon-1", "tue-1") });
    const status = buildStatus(value);
    expect(status.next).toEqual({ label: "時間割を直す", to: "/timetable", hint: "衝突が 1 件あります。" });
    expect([status.conflictCount, status.buildReady]).toEqual([1, false]);
  });

  it("names every kind of problem in order, joined by 、", () => {
    const value = readyStore({
      classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2")],
      subjects: [subject("s1", "数学I"), subject("s2", "自立活動")],
      assignments: [
        assignment("a1", { classIds: ["c1"], subjectId: "s1", teacherIds: ["t1"], weeklyPeriods: 3 }),
        assignment("a2", { classIds: ["c1"], subjectId: "s1", teacherIds: ["t1"], weeklyPeriods: 1 }),
        assignment("p1", { classIds: ["c2"], subjectId: "s2", pulloutSources: [{ classId: "c1", subjectIds: [] }] }),
      ],
      timetable: [cell("a1", "mon-1"), cell("a2", "mon-1"), cell("p1", "tue-1")],
    });
    const status = buildStatus(value);
    expect([status.conflictCount, status.pulloutBrokenCount, status.unplacedCount]).toEqual([2, 1, 2]);
    expect(status.next.hint).toBe("衝突が 2 件、取り出しの決まりを破っている所が 1 か所、置けなかったコマが 2 コマあります。");
  });

  it("never counts fewer than zero unplaced periods", () => {
    const value = readyStore({ timetable: cells("a1", "mon-1", "mon-2", "mon-3") });
    const status = buildStatus(value);
    expect([status.requiredCount, status.placedCount, status.unplacedCount]).toEqual([2, 3, 0]);
  });

  it("counts nothing unplaced before a timetable exists", () => {
    const status = buildStatus(readyStore());
    expect([status.hasTimetable, status.unplacedCount, status.conflictCount]).toEqual([false, 0, 0]);
  });

  it("finds the generated sample complete: 720 periods, every step but three optional ones done", () => {
    const sample = buildSampleStore();
    const generated = generate(sample);
    if ("error" in generated) throw new Error(generated.error);
    const status = buildStatus({ ...sample, timetable: generated.timetable as TimetableCell[] });
    expect(status.requiredCount).toBe(720);
    expect(status.setupItems.filter((step) => !step.ready).map((step) => step.label)).toEqual([
      "科目ごとの決まり",
      "続きの決まり",
      "取り出し",
    ]);
    expect(status.fixedCount).toBe(25);
    expect(status).toMatchObject({ placedCount: 720, unplacedCount: 0, conflictCount: 0, buildReady: true });
    expect(status.next).toEqual({
      label: "クラス別・教員別・教室別に見て印刷する",
      to: "/timetable/class",
      hint: "720 コマをすべて置けました。衝突もありません。",
    });
  });
});
