// Seeded random sequences of application actions, for the data-safety properties.
// Payloads are shaped as the screens build them (whole records with every member the
// screens write), their contents are random: ids shared or dangling, odd periods,
// link groups, several rooms, pull-outs, cells outside the week. Imports run the real
// import on the current state's exchange file: as written, written by another
// application, or damaged at random bytes.

import { exportExchangeFile } from "../../src/app/exchangeFile/exportExchange";
import { readExchangeFile } from "../../src/app/exchangeFile/readExchangeFile";
import type { Action } from "../../src/app/state/actions";
import type { AppState } from "../../src/app/state/appState";
import {
  DAY_KEYS,
  type Assignment,
  type CourseProgram,
  type GradeClass,
  type Room,
  type Subject,
  type Teacher,
  type TimeSlot,
  type TimetableCell,
} from "../../src/model";
import { placeAnswering } from "../app/engine/placeStandIn";
import { randomSource } from "./randomStore";

export type Random = ReturnType<typeof randomSource>;

/** The interface thread's engine is not loaded: the built-in validator reads imports. */
const noEngine = placeAnswering({}, { state: "failed", error: "not loaded" }).place;

/** The moment every export of these sequences is written at, so runs repeat. */
export const EXPORT_MOMENT = new Date(2026, 3, 1, 9, 30);

/** The text of the state's exchange file. */
export async function exportedText(state: AppState): Promise<string> {
  let text = "";
  await exportExchangeFile(
    state,
    async (_name, contents) => {
      text = String(contents);
      return true;
    },
    EXPORT_MOMENT,
  );
  return text;
}

/** The action the import dialog sends for a chosen file, or undefined when the file is refused. */
export async function importAction(text: string): Promise<Action | undefined> {
  const outcome = await readExchangeFile(new File([text], "school.timetable.json"), noEngine);
  return outcome.ok ? { type: "replaceStore", payload: outcome.payload } : undefined;
}

/** One random change of a text: a character replaced, removed or added, or the end cut off. */
export function damaged(random: Random, text: string): string {
  const at = random.int(0, Math.max(text.length - 1, 0));
  const noise = random.pick(['"', "{", "}", "[", "]", ",", ":", "0", "9", "-", "e", ".", "x", "\\", " ", "\u0000", "\ud800", "漢"]);
  switch (random.int(0, 3)) {
    case 0: return text.slice(0, at) + noise + text.slice(at + 1);
    case 1: return text.slice(0, at) + text.slice(at + 1);
    case 2: return text.slice(0, at) + noise + text.slice(at);
    default: return text.slice(0, at);
  }
}

export function randomStepMaker(random: Random, seed: number) {
  const { int, pick, chance } = random;
  let made = 0;
  const newId = (kind: string) => `${kind}-${seed}-${++made}`;
  const some = <T>(items: readonly T[], most: number): T[] =>
    items.length === 0 ? [] : Array.from({ length: int(0, most) }, () => pick(items));
  // Screens offer records by their ids; a record read from damaged data may have none.
  const idsOf = (records: readonly { id: string }[]) =>
    records.map((record) => record.id).filter((id) => typeof id === "string");
  // Ids of the state's records, sometimes one that names nothing.
  const someId = (records: readonly { id: string }[]) => {
    const ids = idsOf(records);
    return ids.length === 0 || chance(0.05) ? "missing" : pick(ids);
  };

  const slot = (): TimeSlot => ({ day: pick(DAY_KEYS), period: chance(0.1) ? pick([0, 7, 12]) : int(1, 6) });
  const cell = (state: AppState): TimetableCell => ({ assignmentId: someId(state.assignments), slot: slot() });

  const gradeClass = (state: AppState): GradeClass => {
    const grade = int(1, 3);
    const classNum = int(1, 8);
    return {
      id: newId("class"),
      grade,
      classNum,
      label: `${grade}-${classNum}`,
      ...(chance(0.5) && state.coursePrograms.length > 0 ? { courseProgramId: someId(state.coursePrograms) } : {}),
    };
  };
  const subject = (state: AppState): Subject => {
    const name = pick(["国語", "数学", "英語", "理科", "体育", "音楽"]) + int(1, 9);
    return {
      id: newId("subject"),
      category: pick(["国語", "数学", "外国語", ""]),
      name,
      shortName: name.slice(0, 2),
      requiresSpecialRoom: chance(0.3),
      ...(chance(0.3) ? { defaultRoomId: someId(state.rooms) } : {}),
    };
  };
  const teacher = (state: AppState): Teacher => ({
    id: newId("teacher"),
    name: pick(["佐藤", "鈴木", "高橋", "田中"]) + int(1, 99),
    ...(chance(0.5) ? { subject: pick(["数学", "英語", ""]) } : {}),
    subjectIds: some(idsOf(state.subjects), 3),
    unavailableSlots: Array.from({ length: int(0, 3) }, slot),
    maxConsecutiveLessons: int(1, 6),
    ...(chance(0.3) ? { homeroomClassId: someId(state.classes) } : {}),
    ...(chance(0.2) ? { committee: "教務" } : {}),
    ...(chance(0.2) ? { yearsOfService: int(0, 40) } : {}),
  });
  const room = (): Room => ({ id: newId("room"), name: `教室${int(1, 50)}`, type: pick(["normal", "special"] as const) });
  const courseProgram = (state: AppState): CourseProgram => ({
    id: newId("cp"),
    name: `課程${int(1, 9)}`,
    subjectHours: Object.fromEntries(some(idsOf(state.subjects), 4).map((id) => [id, int(1, 6)])),
  });
  const assignment = (state: AppState): Assignment => {
    const weeklyPeriods = int(1, 6);
    const roomIds = some(idsOf(state.rooms), 3);
    const classIds = some(idsOf(state.classes), 3);
    return {
      id: newId("assignment"),
      classIds,
      subjectId: someId(state.subjects),
      teacherIds: some(idsOf(state.teachers), 2),
      roomId: roomIds[0] ?? "",
      ...(roomIds.length > 1 ? { roomIds } : {}),
      weeklyPeriods,
      fixedSlots: Array.from({ length: int(0, 2) }, slot),
      avoidSameDay: chance(0.5),
      ...(chance(0.3) ? { sessionLengths: [int(1, 3), int(1, 2)] } : {}),
      ...(chance(0.1) ? { allowSameDay: true as const } : {}),
      ...(chance(0.2) ? { linkGroup: pick(["L1", "L2", "L3"]) } : {}),
      ...(chance(0.1)
        ? { pulloutSources: some(idsOf(state.classes), 2).map((classId) => ({ classId, subjectIds: some(idsOf(state.subjects), 2) })) }
        : {}),
    };
  };

  /** The list with records removed, changed and added, as the editing screens do. */
  function edited<T extends { id: string }>(list: readonly T[], make: () => T, change: (record: T) => T): T[] {
    let next = list.filter(() => !chance(0.1));
    next = next.map((record) => (chance(0.1) ? change(record) : record));
    for (let n = int(0, 3); n > 0; n--) next.splice(int(0, next.length), 0, make());
    return next;
  }
  const timetableEdit = (state: AppState) =>
    edited(
      state.timetable.map((entry, i) => ({ ...entry, id: String(i) })),
      () => ({ ...cell(state), id: "new" }),
      (entry) => ({ ...entry, slot: slot() }),
    ).map(({ id: _id, ...entry }) => entry);
  const classesEdit = (state: AppState) => edited(state.classes, () => gradeClass(state), (c) => ({ ...c, label: `${c.label}改` }));
  const subjectsEdit = (state: AppState) => edited(state.subjects, () => subject(state), (s) => ({ ...s, shortName: s.name.slice(0, 1) }));
  const teachersEdit = (state: AppState) =>
    edited(state.teachers, () => teacher(state), (t) => ({ ...t, maxConsecutiveLessons: int(1, 6), unavailableSlots: [slot()] }));
  const roomsEdit = (state: AppState) => edited(state.rooms, room, (r) => ({ ...r, name: `${r.name}改` }));
  const assignmentsEdit = (state: AppState) =>
    edited(state.assignments, () => assignment(state), (a) => ({ ...a, weeklyPeriods: int(0, 6), fixedSlots: [slot()] }));

  const actionMakers: readonly [number, (state: AppState) => Action | Promise<Action | undefined>][] = [
    [6, (state) => ({ type: "setTimetable", payload: timetableEdit(state) })],
    [4, (state) => ({ type: "setAssignments", payload: assignmentsEdit(state) })],
    [3, (state) => ({ type: "setClasses", payload: classesEdit(state) })],
    [2, (state) => ({ type: "setSubjects", payload: subjectsEdit(state) })],
    [2, (state) => ({ type: "setTeachers", payload: teachersEdit(state) })],
    [1, (state) => ({ type: "setRooms", payload: roomsEdit(state) })],
    [1, (state) => ({ type: "setCoursePrograms", payload: edited(state.coursePrograms, () => courseProgram(state), (p) => p) })],
    [2, () => ({ type: "updateSettings", payload: settingsUpdate() })],
    [2, (state) => ({ type: "applyRoomEdit", payload: { rooms: roomsEdit(state), assignments: assignmentsEdit(state) } })],
    [1, (state) => ({
      type: "applySubjectRules",
      payload: { teachers: teachersEdit(state), assignments: assignmentsEdit(state), timetable: timetableEdit(state) },
    })],
    [1, (state) => ({
      type: "applyPullout",
      payload: { classes: classesEdit(state), subjects: subjectsEdit(state), assignments: assignmentsEdit(state), timetable: timetableEdit(state) },
    })],
    [2, (state) => ({
      type: "applyGeneratedResult",
      payload: { timetable: timetableEdit(state), warnings: chance(0.5) ? [] : ["未配置の授業があります: x (1コマ)"] },
    })],
    [1, () => ({ type: "setSaveError", payload: chance(0.5) ? null : "保存できませんでした" })],
    [0.2, () => ({ type: "generateTimetable" })],
    [0.005, () => ({ type: "loadSampleData" })],
    [0.6, () => ({ type: "reset" })],
    [0.7, async (state) => importAction(await exportedText(state))],
    [0.5, async (state) => importAction(asOtherApplication(await exportedText(state)))],
    [0.8, async (state) => {
      let text = await exportedText(state);
      for (let n = int(1, 3); n > 0; n--) text = damaged(random, text);
      return importAction(text);
    }],
  ];
  const totalWeight = actionMakers.reduce((sum, [weight]) => sum + weight, 0);

  function settingsUpdate() {
    const days = some(DAY_KEYS, 3);
    return {
      ...(chance(0.3) ? { schoolName: pick(["桜高校", "", "北高校🍙"]) } : {}),
      ...(chance(0.2) ? { grades: int(1, 6) } : {}),
      ...(days.length > 0 ? { periodsPerDay: Object.fromEntries(days.map((day) => [day, int(0, 8)])) } : {}),
      ...(chance(0.2) ? { generationOptions: { balanceWeeklyLoad: chance(0.5) } } : {}),
    };
  }

  /** The file as another application would leave it: its own exporter name, extensions of its own. */
  function asOtherApplication(text: string): string {
    const file = JSON.parse(text) as { exportedBy: string; extensions: Record<string, unknown> };
    file.exportedBy = "other-app";
    if (chance(0.5)) file.extensions = {};
    file.extensions[pick(["other", "別のアプリ", "__proto__", "constructor"])] = { kept: [1, "二", null] };
    return JSON.stringify(file);
  }

  /** The next action for the state; undefined when an import refused its file. */
  return async function nextAction(state: AppState): Promise<Action | undefined> {
    let draw = random.int(0, 1_000_000) / 1_000_000 * totalWeight;
    for (const [weight, make] of actionMakers) {
      draw -= weight;
      if (draw <= 0) return make(state);
    }
    return actionMakers[0]![1](state) as Action;
  };
}
