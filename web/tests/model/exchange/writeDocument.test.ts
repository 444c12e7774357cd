import { describe, expect, it } from "vitest";
import { createDefaultStore, type Store } from "../../../src/model";
import { validateExchangeText, writeExchangeDocument, type ExchangeLesson } from "../../../src/model/exchange";
import { sampleSchool } from "../../helpers/sampleSchool";

const MOMENT = new Date("2026-04-01T09:30:00.000Z");

const lesson = (id: number, day: string, period: number, assignment: Partial<ExchangeLesson>): ExchangeLesson => ({
  id: `lesson-${id}`,
  day,
  period,
  subjectId: null,
  teacherIds: [],
  classIds: [],
  roomIds: [],
  linkId: null,
  ...assignment,
});

describe("writeExchangeDocument", () => {
  const document = writeExchangeDocument(sampleSchool(), MOMENT, { "other-app": { kept: true }, solnea: { store: "stale" } });

  it("writes the members in order, this application as the exporter", () => {
    expect(Object.keys(document)).toEqual([
      "format", "version", "name", "exportedAt", "exportedBy",
      "days", "teachers", "classes", "rooms", "subjects", "lessons", "blocks", "extensions",
    ]);
    expect(document).toMatchObject({
      format: "timetable-exchange",
      version: 1,
      name: "桜ヶ丘高校",
      exportedAt: "2026-04-01T09:30:00.000Z",
      exportedBy: "solnea",
    });
  });

  it("writes the days with periods and the records of the store", () => {
    expect(document.days).toEqual([
      { id: "mon", label: "月", periods: 6 },
      { id: "tue", label: "火", periods: 6 },
      { id: "wed", label: "水", periods: 6 },
      { id: "thu", label: "木", periods: 6 },
      { id: "fri", label: "金", periods: 5 },
      { id: "sat", label: "土", periods: 3 },
    ]);
    expect(document.teachers[0]).toStrictEqual({ id: "teacher-sato", name: "佐藤" });
    expect(document.classes).toEqual([
      { id: "class-1-1", grade: 1, code: "1", label: "1-1" },
      { id: "class-1-2", grade: 1, code: "2", label: "1-2" },
      { id: "class-2-1", grade: 2, code: "1", label: "2年A組" },
    ]);
    expect(document.rooms[3]).toStrictEqual({ id: "room-gym", name: "体育館" });
    expect(document.subjects[0]).toStrictEqual({ id: "subject-math", name: "数学I", shortName: "数I", group: "数学" });
  });

  it("writes one lesson per placed period, linking only periods shared in one slot", () => {
    const math = { subjectId: "subject-math", teacherIds: ["teacher-sato"] };
    const jp = { subjectId: "subject-jp", teacherIds: ["teacher-tanaka"], classIds: ["class-1-1"], roomIds: ["room-1-1"] };
    const pe = {
      subjectId: "subject-pe",
      teacherIds: ["teacher-suzuki", "teacher-takahashi"],
      classIds: ["class-1-1", "class-1-2"],
      roomIds: ["room-gym", "room-ground"],
    };
    const music = { subjectId: "subject-music", teacherIds: ["teacher-yamada"], classIds: ["class-1-2"], roomIds: ["room-music"] };
    const en = { subjectId: "subject-en", teacherIds: ["teacher-tanaka"], classIds: ["class-2-1"], roomIds: ["room-2-1"] };
    expect(document.lessons).toEqual([
      lesson(1, "mon", 2, { ...math, classIds: ["class-1-1"], roomIds: ["room-1-1"] }),
      lesson(2, "tue", 2, { ...math, classIds: ["class-1-1"], roomIds: ["room-1-1"] }),
      lesson(3, "wed", 3, jp),
      lesson(4, "wed", 4, jp),
      lesson(5, "thu", 5, pe),
      lesson(6, "thu", 6, pe),
      lesson(7, "mon", 5, { ...music, linkId: "選択A@mon-5" }),
      lesson(8, "mon", 5, { ...en, linkId: "選択A@mon-5" }),
      lesson(9, "fri", 1, { ...music, linkId: "選択A@fri-1" }),
      lesson(10, "fri", 1, { ...en, linkId: "選択A@fri-1" }),
      lesson(11, "sat", 1, { ...math, classIds: ["class-2-1"] }),
    ]);
  });

  it("writes each valid blocked period of a teacher once", () => {
    expect(document.blocks).toEqual([
      { teacherId: "teacher-sato", day: "mon", period: 1 },
      { teacherId: "teacher-sato", day: "sat", period: 3 },
      { teacherId: "teacher-suzuki", day: "fri", period: 5 },
    ]);
  });

  it("carries the store beside other applications' members, always replacing its own", () => {
    const { otherExtensions: _none, ...store } = { ...sampleSchool(), otherExtensions: undefined };
    expect(document.extensions).toEqual({ solnea: { store }, "other-app": { kept: true } });
    expect(Object.keys((document.extensions.solnea as { store: object }).store)).toEqual([
      "settings", "classes", "subjects", "teachers", "rooms", "assignments", "timetable", "coursePrograms",
    ]);
  });

  it.each<[string, (store: Store) => void, Partial<ExchangeLesson> | undefined]>([
    ["a deleted subject is written as none", (store) => (store.subjects = []), { subjectId: null }],
    [
      "deleted and repeated references are left out",
      (store) => {
        store.assignments[0]!.teacherIds = ["teacher-gone", "teacher-tanaka", "teacher-tanaka"];
        store.assignments[0]!.classIds = ["class-1-1", "class-gone", "class-1-1"];
        store.assignments[0]!.roomIds = ["room-gone", "room-1-2", "room-1-2"];
      },
      { teacherIds: ["teacher-tanaka"], classIds: ["class-1-1"], roomIds: ["room-1-2"] },
    ],
    ["a later assignment with the same id wins", (store) => store.assignments.push({ ...store.assignments[2]!, id: "assignment-math-11" }), { subjectId: "subject-pe" }],
    ["a period beyond the day's count is left out", (store) => (store.timetable[0]!.slot.period = 7), undefined],
    ["a day without periods is left out", (store) => (store.settings.periodsPerDay.mon = 0), undefined],
  ])("%s", (_case, change, expected) => {
    const store = sampleSchool();
    store.timetable = [store.timetable[0]!];
    change(store);
    const [first] = writeExchangeDocument(store, MOMENT).lessons;
    expect(first).toEqual(expected && expect.objectContaining(expected));
  });

  it("links no lesson whose partner sits in another slot", () => {
    const store = sampleSchool();
    store.timetable = store.timetable.filter((cell) => !(cell.assignmentId === "assignment-en-21" && cell.slot.day === "mon"));
    const linkIds = writeExchangeDocument(store, MOMENT).lessons.map((entry) => entry.linkId).filter((id) => id !== null);
    expect(linkIds).toEqual(["選択A@fri-1", "選択A@fri-1"]);
  });

  it("writes a store without any day with periods with no days and no lessons", () => {
    const store = sampleSchool();
    store.settings.periodsPerDay = { mon: 0, tue: 0, wed: 0, thu: 0, fri: 0, sat: 0, sun: 0 };
    const written = writeExchangeDocument(store, MOMENT);
    expect([written.days, written.lessons, written.blocks]).toEqual([[], [], []]);
  });

  it("omits the subject members a record lacks", () => {
    const store = createDefaultStore();
    store.subjects = [{ id: "s", name: "自習" } as Store["subjects"][number]];
    expect(writeExchangeDocument(store, MOMENT).subjects).toEqual([{ id: "s", name: "自習" }]);
  });

  // Such records come only from damaged data: a stored text or an imported store copy
  // changed at a byte. The file must still read back, or the backup would be lost.
  it("writes a neutral part that reads back whatever records the store holds", () => {
    const store = sampleSchool();
    const records = (list: unknown[]) => list as Record<string, unknown>[];
    const [teachers, classes, subjects] = [records(store.teachers), records(store.classes), records(store.subjects)];
    delete teachers[0]!.name;
    teachers.push({ ...teachers[1]!, name: "同じ id" }, { id: 7, name: "数の id" });
    classes[0]!.grade = "1";
    classes[1]!.label = null;
    subjects[0]!.name = 12;
    Object.assign(store.settings, { schoolName: undefined });
    Object.assign(store.settings.periodsPerDay, { fri: 5.5 });
    const written = writeExchangeDocument(store, MOMENT);
    expect(validateExchangeText(JSON.stringify(written))).toMatchObject({ ok: true });
    expect(written).toMatchObject({ name: "", teachers: expect.arrayContaining([{ id: "teacher-sato", name: "" }]) });
    expect(written.teachers).toHaveLength(store.teachers.length - 2);
    expect(written.classes.slice(0, 2)).toEqual([
      { id: "class-1-1", grade: null, code: "1", label: "1-1" },
      { id: "class-1-2", grade: 1, code: "2", label: "" },
    ]);
    expect(written.days.find((day) => day.id === "fri")).toEqual({ id: "fri", label: "金", periods: 5 });
    expect((written.extensions.solnea as { store: Store }).store).toEqual(store);
  });
});
