import { describe, expect, it, vi } from "vitest";
import { conflictMarks } from "../../../src/app/checks";
import { lastGeneratorCore } from "../../../src/app/engine/interfaceEngine";
import { generateBuiltIn } from "../../../src/app/engine/generatorRun";
import { buildSampleStore, sequentialIds } from "../../../src/app/sample";
import { createInitialAppState, type AppState } from "../../../src/app/state/appState";
import { appReducer, createAppReducer } from "../../../src/app/state/reducer";
import { assignment, gradeClass, room, teacher } from "../../helpers/storeFixtures";

const generate = vi.fn(generateBuiltIn);
const reducer = createAppReducer({ generate, sampleStore: () => buildSampleStore(sequentialIds()) });

function smallState(): AppState {
  return {
    ...createInitialAppState(),
    hydrated: true,
    saveError: "容量",
    classes: [gradeClass("c1", "1-1")],
    teachers: [teacher("t1")],
    rooms: [room("r1")],
    assignments: [
      assignment("a", { classIds: ["c1"], teacherIds: ["t1"], roomId: "r1", weeklyPeriods: 3 }),
      assignment("b", { classIds: ["c1"], teacherIds: ["t1"], roomId: "r1", weeklyPeriods: 2 }),
    ],
    generationWarnings: ["前の警告"],
  };
}

describe("generator actions", () => {
  it("generateTimetable runs the generator on the whole state and stores its timetable and warnings", () => {
    const before = smallState();
    const after = reducer(before, { type: "generateTimetable" });
    expect(generate).toHaveBeenCalledWith(before);
    expect(after.timetable).toHaveLength(5);
    expect(conflictMarks(after).size).toBe(0);
    expect(after.generationWarnings).toEqual([]);
    expect({ ...after, timetable: before.timetable, generationWarnings: before.generationWarnings }).toEqual(before);
  });

  it("loadSampleData replaces the store by the sample, keeps the save error and builds its timetable", () => {
    const before = { ...smallState(), otherExtensions: { other: 1 } };
    const after = reducer(before, { type: "loadSampleData" });
    expect(after).toMatchObject({ hydrated: true, saveError: "容量", otherExtensions: {}, generationWarnings: [] });
    expect(after.settings.schoolName).toBe("サンプル高校");
    expect([after.classes.length, after.assignments.length, after.timetable.length]).toEqual([24, 320, 720]);
    expect(conflictMarks(after).size).toBe(0);
    expect(reducer(after, { type: "reset" })).toEqual({ ...createInitialAppState(), hydrated: true, saveError: "容量" });
  });

  it("the application's reducer generates with the built-in generator while the engine is not loaded", () => {
    const after = appReducer(smallState(), { type: "generateTimetable" });
    expect(after.timetable).toHaveLength(5);
    expect(lastGeneratorCore()).toBe("built-in");
  });
});
