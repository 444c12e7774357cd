import { describe, expect, it } from "vitest";
import type { Store } from "../../../src/model";
import {
  importExchangeFile,
  validateExchangeText,
  writeExchangeDocument,
  type ExchangeDocument,
  type ImportResult,
} from "../../../src/model/exchange";
import { sampleSchool } from "../../helpers/sampleSchool";
import { lesson, smallFile } from "./validationCorpus";

const MOMENT = new Date("2026-04-01T09:30:00.000Z");

/** The file as the screens have it after validation; a test file that fails is a fault of the test. */
function validated(document: object): ExchangeDocument {
  const result = validateExchangeText(JSON.stringify(document));
  if (!result.ok) throw new Error(result.errors.join("\n"));
  return result.file;
}

const otherFile = (members: Record<string, unknown>) => validated({ ...smallFile(), ...members });

/**
 * The store with the identifiers the import makes up replaced, in order of appearance,
 * by "assignment#1", "room#1", "subject#1", …, so that whole stores can be compared.
 */
function readable(store: Store): unknown {
  const names = new Map<string, string>();
  const counts = new Map<string, number>();
  const text = JSON.stringify(store).replace(/"(assignment|room|subject)-[0-9a-f]{8}(?:-[0-9a-f]{4}){3}-[0-9a-f]{12}"/g, (id, kind: string) => {
    if (!names.has(id)) {
      counts.set(kind, (counts.get(kind) ?? 0) + 1);
      names.set(id, `"${kind}#${counts.get(kind)}"`);
    }
    return names.get(id)!;
  });
  return JSON.parse(text);
}

const assignment = (classIds: string[], subjectId: string, teacherIds: string[], roomId: string, weeklyPeriods: number, more = {}) => ({
  id: expect.stringMatching(/^assignment#/),
  classIds,
  subjectId,
  teacherIds,
  roomId,
  weeklyPeriods,
  fixedSlots: [],
  avoidSameDay: false,
  ...more,
});

describe("importExchangeFile", () => {
  it("gives back the store this application wrote, with other applications' extensions", () => {
    const store = sampleSchool();
    const text = JSON.stringify(writeExchangeDocument(store, MOMENT, { "other-app": { kept: [1, { deep: true }] } }));
    const result = importExchangeFile(validated(JSON.parse(text)));
    expect(result).toEqual<ImportResult>({
      store,
      otherExtensions: { "other-app": { kept: [1, { deep: true }] } },
      warnings: [],
      summary: {
        schoolName: "桜ヶ丘高校",
        exportedBy: "solnea",
        exportedAt: "2026-04-01T09:30:00.000Z",
        restoredOwnData: true,
        classes: 3,
        teachers: 5,
        rooms: 6,
        subjects: 5,
        assignments: 6,
        placedLessons: 13,
      },
    });
  });

  it.each([
    ["a copy without course programs", (copy: Record<string, unknown>) => delete copy.coursePrograms],
    ["a copy whose settings are not an object", (copy: Record<string, unknown>) => (copy.settings = [])],
    ["a copy whose timetable is not a list", (copy: Record<string, unknown>) => (copy.timetable = {})],
  ])("rebuilds the store from the neutral content when the file has %s", (_case, spoil) => {
    const document = writeExchangeDocument(sampleSchool(), MOMENT);
    spoil((document.extensions.solnea as { store: Record<string, unknown> }).store);
    const result = importExchangeFile(validated(document));
    expect(result.summary).toMatchObject({ restoredOwnData: false, placedLessons: 11 });
    expect(result.store.rooms.every((room) => room.type === "normal")).toBe(true);
  });

  it("builds a store from another application's file, with its warnings and linked groups", () => {
    const file = otherFile({
      name: "  ",
      days: [{ id: "mon", label: "月", periods: 4 }, { id: "tue", label: "火", periods: 4 }],
      teachers: [{ id: "t1", name: "佐藤" }, { id: "t2", name: "田中" }, { id: "t3", name: "鈴木" }],
      classes: [
        { id: "c1", grade: 1, code: "2", label: "1-2" },
        { id: "c2", grade: 1, code: "x", label: "1-1" },
        { id: "c3", grade: null, code: "", label: "部活" },
      ],
      rooms: [{ id: "r1", name: "理科室" }],
      subjects: [
        { id: "s1", name: "数学I", group: "数学", shortName: "数I" },
        { id: "s2", name: "コミュニケーション英語", group: "" },
        { id: "s3", name: "化学" },
      ],
      lessons: [
        lesson("L1", { day: "mon", period: 1, classIds: ["c1"], teacherIds: ["t1"] }),
        lesson("L2", { day: "mon", period: 2, classIds: ["c1", "c1"], teacherIds: ["t1", "t1"], roomIds: ["r1", "r1"] }),
        lesson("L3", { day: "tue", period: 1, subjectId: null, teacherIds: ["t2"], classIds: ["c2"], roomIds: [] }),
        lesson("L4", { day: "tue", period: 2, subjectId: null, teacherIds: ["t2"], classIds: ["c2"], roomIds: [] }),
        lesson("L5", { day: "mon", period: 3, subjectId: "s2", teacherIds: ["t3"], classIds: ["c3"], roomIds: [] }),
        lesson("L6", { day: "tue", period: 3, subjectId: "s2", teacherIds: ["t1"], classIds: ["c1"], linkId: "x" }),
        lesson("L7", { day: "tue", period: 3, subjectId: "s3", teacherIds: ["t3"], classIds: ["c2", "c3"], roomIds: [], linkId: "x" }),
        lesson("L8", { day: "tue", period: 4, subjectId: "s2", teacherIds: ["t2"], classIds: ["c1"], linkId: "y" }),
        lesson("L9", { day: "tue", period: 4, subjectId: "s3", teacherIds: [], classIds: ["c2"], linkId: "y" }),
        lesson("L10", { day: "mon", period: 4, subjectId: "s3", teacherIds: [], classIds: ["c2"] }),
      ],
      blocks: [{ teacherId: "t1", day: "mon", period: 1 }, { teacherId: "t1", day: "mon", period: 1 }, { teacherId: "t2", day: "tue", period: 4 }],
      extensions: { "other-app": { x: 1 } },
    });
    const result = importExchangeFile(file);
    expect(result.warnings).toEqual([
      "学年の無いクラス 1 件を読み飛ばしました。",
      "クラスも教室も無い授業 1 件を読み飛ばしました。",
      "科目の無い授業 2 件は、「科目なし」という科目にして読み込みました。",
      "同時展開の授業を、同時に動かす組 1 組として読み込みました。",
      "同時展開の授業 3 件は、一緒のコマと別々のコマが混じっているので、組にせず別々の授業として読み込みました。重なりは衝突として表示されます。",
    ]);
    expect(result.otherExtensions).toEqual({ "other-app": { x: 1 } });
    expect(readable(result.store)).toEqual({
      settings: {
        schoolName: "新規高校",
        grades: 1,
        periodsPerDay: { mon: 4, tue: 4, wed: 0, thu: 0, fri: 0, sat: 0, sun: 0 },
        generationOptions: { balanceWeeklyLoad: true },
      },
      classes: [
        { id: "c1", grade: 1, classNum: 2, label: "1-2" },
        { id: "c2", grade: 1, classNum: 1, label: "1-1" },
      ],
      subjects: [
        { id: "s1", category: "数学", name: "数学I", shortName: "数I", requiresSpecialRoom: false },
        { id: "s2", category: "未分類", name: "コミュニケーション英語", shortName: "コミュニ", requiresSpecialRoom: false },
        { id: "s3", category: "未分類", name: "化学", shortName: "化学", requiresSpecialRoom: false },
        { id: "subject#1", category: "未分類", name: "科目なし", shortName: "科目なし", requiresSpecialRoom: false },
      ],
      teachers: [
        { id: "t1", name: "佐藤", subjectIds: [], unavailableSlots: [{ day: "mon", period: 1 }], maxConsecutiveLessons: 3 },
        { id: "t2", name: "田中", subjectIds: [], unavailableSlots: [{ day: "tue", period: 4 }], maxConsecutiveLessons: 3 },
        { id: "t3", name: "鈴木", subjectIds: [], unavailableSlots: [], maxConsecutiveLessons: 3 },
      ],
      rooms: [
        { id: "r1", name: "理科室", type: "normal" },
        { id: "room#1", name: "1-1教室", type: "normal" },
      ],
      assignments: [
        assignment(["c1"], "s1", ["t1"], "r1", 2),
        assignment(["c2"], "subject#1", ["t2"], "room#1", 2),
        assignment(["c1"], "s2", ["t1"], "r1", 1, { linkGroup: "組1" }),
        assignment(["c2"], "s3", ["t3"], "room#1", 1, { linkGroup: "組1" }),
        assignment(["c1"], "s2", ["t2"], "r1", 1),
        assignment(["c2"], "s3", [], "r1", 2),
      ],
      timetable: [
        ["mon", 1, 1], ["mon", 2, 1], ["tue", 1, 2], ["tue", 2, 2], ["tue", 3, 3],
        ["tue", 3, 4], ["tue", 4, 5], ["tue", 4, 6], ["mon", 4, 6],
      ].map(([day, period, n]) => ({ slot: { day, period }, assignmentId: `assignment#${n}` })),
      coursePrograms: [],
    });
    expect(result.summary).toEqual({
      schoolName: "新規高校",
      exportedBy: "other-app",
      exportedAt: "2026-04-01T09:30:00.000Z",
      restoredOwnData: false,
      classes: 2,
      teachers: 3,
      rooms: 2,
      subjects: 4,
      assignments: 6,
      placedLessons: 9,
    });
  });

  it.each([
    ["codes 2 and x", [[1, "2"], [1, "x"]], [2, 1]],
    ["codes with blanks and leading zeros", [[1, " 3 "], [1, "01"], [2, "1"]], [3, 1, 1]],
    ["a code used twice in a grade", [[1, "1"], [1, "1"], [1, "2"]], [1, 3, 2]],
    ["codes that are no class number", [[1, "0"], [1, "-1"], [1, "1.0"], [1, "１"]], [1, 2, 3, 4]],
    ["a later code keeps its number over an earlier class without one", [[3, ""], [3, "1"]], [2, 1]],
  ])("numbers classes with %s", (_case, classes, expected) => {
    const file = otherFile({
      classes: classes.map(([grade, code], i) => ({ id: `c${i + 1}`, grade, code, label: `${grade}-${i}` })),
      lessons: [],
    });
    expect(importExchangeFile(file).store.classes.map((entry) => entry.classNum)).toEqual(expected);
  });

  it.each([
    ["meet in every period", [["a", "mon", 1, "k"], ["b", "mon", 1, "k"], ["a", "mon", 2, null], ["b", "mon", 2, null]], ["組1", "組1"], []],
    ["are joined through a shared member", [["a", "mon", 1, "k"], ["b", "mon", 1, "k"], ["b", "mon", 2, "j"], ["c", "mon", 2, "j"], ["a", "mon", 2, null], ["c", "mon", 1, null]], ["組1", "組1", "組1"], []],
    ["meet apart once", [["a", "mon", 1, "k"], ["b", "mon", 1, "k"], ["a", "mon", 2, null]], [undefined, undefined], ["同時展開の授業 3 件は、一緒のコマと別々のコマが混じっているので、組にせず別々の授業として読み込みました。重なりは衝突として表示されます。"]],
    ["share a link id in different periods only", [["a", "mon", 1, "k"], ["b", "mon", 2, "k"]], [undefined, undefined], []],
  ])("links lessons that %s", (_case, placed, groups, unjoined) => {
    const file = otherFile({
      subjects: ["a", "b", "c"].map((id) => ({ id, name: id })),
      lessons: placed.map(([subjectId, day, period, linkId], i) => lesson(`l${i}`, { subjectId, day, period, linkId })),
    });
    const { store, warnings } = importExchangeFile(file);
    expect(store.assignments.map((entry) => entry.linkGroup)).toEqual(groups);
    expect(warnings.filter((warning) => !warning.startsWith("同時展開の授業を"))).toEqual(unjoined);
  });

  it("uses a homeroom the file already has", () => {
    const file = otherFile({ rooms: [{ id: "r1", name: "1-1教室" }], lessons: [lesson("l1", { roomIds: [] })] });
    expect(importExchangeFile(file).store.assignments[0]?.roomId).toBe("r1");
  });

  it("takes over what the neutral form cannot hold from our copy when another application wrote the file", () => {
    const store = sampleSchool();
    const written = writeExchangeDocument(store, MOMENT);
    // The other application renamed some ids and lost the short names.
    const renames: Record<string, string> = { "class-1-1": "K1", "subject-math": "S1", "room-gym": "R-gym" };
    const { extensions, ...neutral } = written;
    const renamed = JSON.parse(JSON.stringify(neutral), (_key, value: unknown) =>
      typeof value === "string" ? (renames[value] ?? value) : value,
    ) as ExchangeDocument;
    renamed.subjects = renamed.subjects.map(({ shortName: _lost, ...subject }) => subject);
    const result = importExchangeFile(validated({ ...renamed, exportedBy: "other-app", extensions }));

    const imported = result.store;
    expect(imported.classes).toEqual([
      { id: "K1", grade: 1, classNum: 1, label: "1-1", courseProgramId: "cp-general" },
      { id: "class-1-2", grade: 1, classNum: 2, label: "1-2", courseProgramId: "cp-general" },
      { id: "class-2-1", grade: 2, classNum: 1, label: "2年A組" },
    ]);
    expect(imported.rooms.map((room) => [room.id, room.type])).toEqual([
      ["room-1-1", "normal"], ["room-1-2", "normal"], ["room-2-1", "normal"],
      ["R-gym", "special"], ["room-ground", "special"], ["room-music", "special"],
    ]);
    expect(imported.subjects).toEqual([
      { ...store.subjects[0], id: "S1" },
      store.subjects[1],
      { ...store.subjects[2], defaultRoomId: "R-gym" },
      store.subjects[3],
      store.subjects[4],
    ]);
    expect(imported.teachers[0]).toEqual({
      ...store.teachers[0],
      subjectIds: ["S1"],
      unavailableSlots: [{ day: "mon", period: 1 }, { day: "sat", period: 3 }],
      homeroomClassId: "K1",
    });
    expect(imported.teachers.map((teacher) => teacher.maxConsecutiveLessons)).toEqual([3, 4, 3, 2, 3]);
    expect(imported.coursePrograms).toEqual([
      { ...store.coursePrograms[0], subjectHours: { S1: 3, "subject-jp": 2, "subject-pe": 2, "subject-music": 2 } },
    ]);
    expect(imported.settings).toEqual({ ...store.settings, grades: 2, periodsPerDay: { ...store.settings.periodsPerDay } });
    expect(imported.assignments.filter((entry) => entry.linkGroup).map((entry) => [entry.subjectId, entry.linkGroup])).toEqual([
      ["subject-music", "組1"],
      ["subject-en", "組1"],
    ]);
    expect(result.warnings).toEqual(["同時展開の授業を、同時に動かす組 1 組として読み込みました。"]);
  });

  it("maps the subjects of our copy's groups and programs by name when their ids are gone", () => {
    const document = writeExchangeDocument(sampleSchool(), MOMENT);
    const file = validated({
      ...document,
      exportedBy: "other-app",
      subjects: document.subjects.map((subject) => (subject.id === "subject-pe" ? { ...subject, id: "P" } : subject)),
      lessons: [],
    });
    const { settings, coursePrograms } = importExchangeFile(file).store;
    expect(settings.subjectGroups?.[0]?.subjectIds).toEqual(["P"]);
    expect(Object.keys(coursePrograms[0]?.subjectHours ?? {})).toEqual(["subject-math", "subject-jp", "P", "subject-music"]);
  });
});
