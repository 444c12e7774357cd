import { describe, expect, it } from "vitest";
import { createDefaultStore, normaliseLoadedStore } from "../../src/model";

const defaultLoaded = { ...createDefaultStore(), otherExtensions: {} };

describe("normaliseLoadedStore", () => {
  it.each([{}, [], 42, null, "text", undefined, { settings: [], classes: {}, otherExtensions: [] }])(
    "turns %o into the default store",
    (input) => {
      expect(normaliseLoadedStore(input)).toEqual(defaultLoaded);
    },
  );

  it("writes the store keys in their order", () => {
    expect(Object.keys(normaliseLoadedStore({ otherExtensions: { x: 1 }, timetable: [], settings: {} }))).toEqual([
      "settings",
      "classes",
      "subjects",
      "teachers",
      "rooms",
      "assignments",
      "timetable",
      "coursePrograms",
      "otherExtensions",
    ]);
  });

  it("lays loaded settings over the defaults and keeps unknown keys", () => {
    const { settings } = normaliseLoadedStore({
      settings: {
        schoolName: "南高校",
        periodsPerDay: { sat: 4 },
        generationOptions: { balanceWeeklyLoad: false, extra: 1 },
        theme: "kept",
      },
    });
    expect(settings).toEqual({
      schoolName: "南高校",
      grades: 3,
      periodsPerDay: { mon: 6, tue: 6, wed: 6, thu: 6, fri: 6, sat: 4, sun: 0 },
      generationOptions: { balanceWeeklyLoad: false, extra: 1 },
      theme: "kept",
    });
  });

  it.each([
    [{ id: "s1", name: "現代の国語" }, "現代の国語"],
    [{ id: "s1", name: "現代の国語", category: "国語" }, "国語"],
    [{ id: "s1", name: "物理", category: null }, "物理"],
    [{ id: "s1", category: "" }, ""],
    [{ id: "s1" }, ""],
  ])("gives the subject %o the category %o", (subject, category) => {
    expect(normaliseLoadedStore({ subjects: [subject] }).subjects[0]?.category).toBe(category);
  });

  it.each([
    [undefined, 3],
    [null, 3],
    [0, 0],
    [5, 5],
  ])("gives a teacher with limit %o the limit %o", (limit, expected) => {
    const [teacher] = normaliseLoadedStore({ teachers: [{ id: "t1", name: "佐藤", maxConsecutiveLessons: limit }] })
      .teachers;
    expect(teacher?.maxConsecutiveLessons).toBe(expected);
  });

  it("drops list entries that are not objects and keeps the others as they are", () => {
    const store = normaliseLoadedStore({
      classes: [null, { id: "c1", label: "1-1", extra: true }, 3, "x", []],
      timetable: [{ assignmentId: "a1", slot: { day: "mon", period: 1 } }, false],
    });
    expect(store.classes).toEqual([{ id: "c1", label: "1-1", extra: true }]);
    expect(store.timetable).toEqual([{ assignmentId: "a1", slot: { day: "mon", period: 1 } }]);
  });

  it("normalises the assignments as a list", () => {
    const store = normaliseLoadedStore({
      assignments: [
        { id: "a1", weeklyPeriods: 2, sessionLengths: [1, 1], linkGroup: "g" },
        { id: "a2", weeklyPeriods: 2 },
      ],
    });
    expect(store.assignments).toEqual([{ id: "a1", weeklyPeriods: 2 }, { id: "a2", weeklyPeriods: 2 }]);
  });

  it("keeps other applications' extensions", () => {
    expect(normaliseLoadedStore({ otherExtensions: { other: { a: 1 } } }).otherExtensions).toEqual({ other: { a: 1 } });
  });

  it("leaves its input untouched", () => {
    const input = {
      settings: { adjacencyRules: [{ id: "r", kind: "avoid", firstGroupId: "g", secondGroupId: "h" }] },
      teachers: [{ id: "t1" }],
      assignments: [{ id: "a1", weeklyPeriods: 2, roomIds: ["A", "A"] }],
    };
    const copy = structuredClone(input);
    normaliseLoadedStore(input);
    expect(input).toEqual(copy);
  });
});

describe("subject groups and adjacency rules", () => {
  const settingsOf = (settings: unknown) => normaliseLoadedStore({ settings }).settings;

  it("leaves settings without either list without them", () => {
    const settings = settingsOf({ schoolName: "北高校" });
    expect("subjectGroups" in settings || "adjacencyRules" in settings).toBe(false);
  });

  it("gives rules without groups an empty group list", () => {
    const settings = settingsOf({ adjacencyRules: [] });
    expect(settings.subjectGroups).toEqual([]);
    expect(settings.adjacencyRules).toEqual([]);
  });

  it.each([null, "x", 3])("treats the lists %o as empty", (value) => {
    const settings = settingsOf({ subjectGroups: value, adjacencyRules: value });
    expect([settings.subjectGroups, settings.adjacencyRules]).toEqual([[], []]);
  });

  it("rebuilds subject groups", () => {
    const { subjectGroups } = settingsOf({
      subjectGroups: [
        { id: "g1", name: "理科", subjectIds: ["s1", "", "s1", "s2", 3], categories: ["理科", "理科", ""], color: "red" },
        { id: "g1", name: "duplicate", subjectIds: [] },
        { id: "", name: "no id", subjectIds: [] },
        { id: "g2", name: 7, subjectIds: "s3", categories: [] },
        "g3",
      ],
    });
    expect(subjectGroups).toEqual([
      { id: "g1", name: "理科", subjectIds: ["s1", "s2"], categories: ["理科"], color: "red" },
      { id: "g2", name: "", subjectIds: [] },
    ]);
  });

  it("keeps valid rules only, first of an id wins, ordered unless exactly false", () => {
    const rule = (id: string, extra: Record<string, unknown>) => ({
      id,
      kind: "avoid",
      firstGroupId: "g1",
      secondGroupId: "g2",
      ...extra,
    });
    const { adjacencyRules } = settingsOf({
      adjacencyRules: [
        rule("r1", { ordered: false }),
        rule("r1", { kind: "prefer" }),
        rule("r2", { kind: "maybe" }),
        rule("r2", { kind: "prefer", ordered: "no" }),
        rule("r3", { secondGroupId: 5 }),
        rule("r4", { firstGroupId: "missing" }),
        rule("", {}),
        null,
      ],
    });
    expect(adjacencyRules).toEqual([
      rule("r1", { ordered: false }),
      rule("r2", { kind: "prefer", ordered: true }),
      rule("r4", { firstGroupId: "missing", ordered: true }),
    ]);
  });
});
