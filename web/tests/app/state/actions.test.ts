import { describe, expect, it } from "vitest";
import type { Action } from "../../../src/app/state/actions";
import { createInitialAppState, storeOf, type AppState } from "../../../src/app/state/appState";
import { appReducer } from "../../../src/app/state/reducer";
import { createDefaultStore } from "../../../src/model";
import { assignment, cell, gradeClass, room, subject, teacher } from "../../helpers/storeFixtures";

/** A hydrated state with a placed timetable and warnings, frozen so that no handler can change it. */
function placedState(fields: Partial<AppState> = {}): AppState {
  return deepFreeze({
    ...createInitialAppState(),
    hydrated: true,
    classes: [gradeClass("c1")],
    assignments: [assignment("a", { classIds: ["c1"] })],
    timetable: [cell("a", "mon-1")],
    generationWarnings: ["置けませんでした"],
    ...fields,
  });
}

function deepFreeze<T>(value: T): T {
  if (typeof value === "object" && value !== null) {
    Object.values(value).forEach(deepFreeze);
    Object.freeze(value);
  }
  return value;
}

describe("whole-list actions", () => {
  it.each<[Extract<Action, { payload: unknown }>, keyof AppState]>([
    [{ type: "setClasses", payload: [gradeClass("c1")] }, "classes"],
    [{ type: "setSubjects", payload: [subject("s")] }, "subjects"],
    [{ type: "setTeachers", payload: [teacher("t")] }, "teachers"],
    [{ type: "setRooms", payload: [room("r")] }, "rooms"],
    [{ type: "setCoursePrograms", payload: [{ id: "cp", name: "普通科", subjectHours: {} }] }, "coursePrograms"],
  ])("%j replaces its list, empties the timetable and keeps the warnings", (action, key) => {
    const before = placedState();
    const after = appReducer(before, action);
    expect(after[key]).toBe(action.payload);
    expect(after.timetable).toEqual([]);
    expect(after.generationWarnings).toBe(before.generationWarnings);
    expect(after.assignments).toBe(before.assignments);
  });

  it("empties the timetable even when the list is the same one", () => {
    const before = placedState();
    expect(appReducer(before, { type: "setClasses", payload: before.classes }).timetable).toEqual([]);
  });

  it("normalises assignments: a link group left with one member is dropped", () => {
    const before = placedState({
      assignments: [assignment("a", { linkGroup: "L" }), assignment("b", { linkGroup: "L" })],
    });
    const edited = [assignment("a", { linkGroup: "L" }), assignment("b")];
    const after = appReducer(before, { type: "setAssignments", payload: edited });
    expect(after.assignments).toEqual([assignment("a"), assignment("b")]);
    expect(after.timetable).toEqual([]);
  });

  it("keeps the timetable when only the timetable is set back right after", () => {
    const before = placedState();
    const changed = [assignment("a", { classIds: ["c1"], fixedSlots: [{ day: "mon", period: 1 }] })];
    const after = [
      { type: "setAssignments", payload: changed },
      { type: "setTimetable", payload: before.timetable },
    ].reduce<AppState>((state, action) => appReducer(state, action as Action), before);
    expect(after.timetable).toBe(before.timetable);
    expect(after.assignments).toEqual(changed);
  });
});

describe("settings", () => {
  it("merges periods per day and generation options key by key and keeps the timetable", () => {
    const before = placedState({ timetable: [cell("a", "sat-6")] });
    const after = appReducer(before, { type: "updateSettings", payload: { periodsPerDay: { sat: 4 }, schoolName: "南高校" } });
    expect(after.settings.periodsPerDay).toEqual({ mon: 6, tue: 6, wed: 6, thu: 6, fri: 6, sat: 4, sun: 0 });
    expect(after.settings.schoolName).toBe("南高校");
    expect(after.timetable).toBe(before.timetable);
    const balanced = appReducer(after, { type: "updateSettings", payload: { generationOptions: { balanceWeeklyLoad: false } } });
    expect(balanced.settings).toEqual({ ...after.settings, generationOptions: { balanceWeeklyLoad: false } });
  });
});

describe("editor actions", () => {
  it("applyRoomEdit keeps the timetable; applySubjectRules and applyPullout take theirs", () => {
    const before = placedState();
    const linkedAlone = [assignment("a", { linkGroup: "L", roomId: "r1" })];
    const rooms = appReducer(before, { type: "applyRoomEdit", payload: { rooms: [room("r1")], assignments: linkedAlone } });
    expect(rooms).toMatchObject({ rooms: [room("r1")], assignments: [assignment("a", { roomId: "r1" })], timetable: before.timetable });

    const rules = appReducer(before, { type: "applySubjectRules", payload: { teachers: [teacher("t")], assignments: linkedAlone, timetable: [] } });
    expect(rules).toMatchObject({ teachers: [teacher("t")], assignments: [assignment("a", { roomId: "r1" })], timetable: [] });

    const payload = { classes: [gradeClass("c2")], subjects: [subject("s")], assignments: linkedAlone, timetable: [cell("a", "tue-1")] };
    expect(appReducer(before, { type: "applyPullout", payload })).toMatchObject({ ...payload, assignments: [assignment("a", { roomId: "r1" })] });
  });

  it("applyGeneratedResult sets the timetable and the warnings", () => {
    const after = appReducer(placedState(), { type: "applyGeneratedResult", payload: { timetable: [cell("a", "fri-2")], warnings: ["w"] } });
    expect([after.timetable, after.generationWarnings]).toEqual([[cell("a", "fri-2")], ["w"]]);
  });
});

describe("store actions", () => {
  it("hydrate replaces the store keys, clears the warnings and marks the state hydrated", () => {
    const stored = { ...createDefaultStore(), classes: [gradeClass("c9")] };
    const after = appReducer(placedState({ hydrated: false }), { type: "hydrate", payload: stored });
    expect(after).toEqual({ ...stored, otherExtensions: {}, generationWarnings: [], hydrated: true, saveError: null });
    const withExtensions = appReducer(createInitialAppState(), { type: "hydrate", payload: { ...stored, otherExtensions: { x: 1 } } });
    expect(withExtensions.otherExtensions).toEqual({ x: 1 });
  });

  it("replaceStore normalises the store and keeps the given extensions", () => {
    const after = appReducer(placedState({ saveError: "失敗" }), {
      type: "replaceStore",
      payload: { store: { assignments: "none", classes: [gradeClass("c5")] }, otherExtensions: { other: { v: 1 } } },
    });
    expect(storeOf(after)).toEqual({ ...createDefaultStore(), classes: [gradeClass("c5")] });
    expect(after).toMatchObject({ otherExtensions: { other: { v: 1 } }, generationWarnings: [], hydrated: true, saveError: "失敗" });
  });

  it("setSaveError with the current value leaves the very same state object", () => {
    const failing = appReducer(placedState(), { type: "setSaveError", payload: "容量" });
    expect(failing.saveError).toBe("容量");
    expect(appReducer(failing, { type: "setSaveError", payload: "容量" })).toBe(failing);
    const cleared = appReducer(failing, { type: "setSaveError", payload: null });
    expect(appReducer(cleared, { type: "setSaveError", payload: null })).toBe(cleared);
  });

  it("reset gives the initial state, hydrated, with the current save error", () => {
    const after = appReducer(placedState({ saveError: "容量", otherExtensions: { x: 1 } }), { type: "reset" });
    expect(after).toEqual({ ...createInitialAppState(), hydrated: true, saveError: "容量" });
  });

  it("leaves the state as it is for an action of any other type", () => {
    const before = placedState();
    expect(appReducer(before, { type: "loadSomething" } as unknown as Action)).toBe(before);
    expect(appReducer(before, { type: "toString" } as unknown as Action)).toBe(before);
  });
});
