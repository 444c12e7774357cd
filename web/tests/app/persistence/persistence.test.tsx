// @vitest-environment jsdom
import { cleanup, render, screen } from "@testing-library/react";
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { SAVE_ERROR_MESSAGE, SAVED_COPY_KEY } from "../../../src/app/persistence/savedCopy";
import { connectPersistence } from "../../../src/app/persistence/persistence";
import { PERSISTENCE, storeToPersist } from "../../../src/app/persistence/persistenceTable";
import { SaveErrorBanner } from "../../../src/ui/shell/SaveErrorBanner";
import type { Action } from "../../../src/app/state/actions";
import { AppStateProvider } from "../../../src/app/state/AppStateProvider";
import { createInitialAppState } from "../../../src/app/state/appState";
import { createStateContainer } from "../../../src/app/state/stateContainer";
import { createDefaultStore } from "../../../src/model";
import { MemoryStorage } from "../../helpers/memoryStorage";
import { gradeClass } from "../../helpers/storeFixtures";

function connected(storage: MemoryStorage) {
  const container = createStateContainer();
  connectPersistence(container, storage);
  return container;
}

const addClass: Action = { type: "setClasses", payload: [gradeClass("c1", "1-1")] };

describe("local persistence", () => {
  afterEach(cleanup);

  it("shows the default store from an empty storage and writes it only after the first change", () => {
    const storage = new MemoryStorage();
    const container = connected(storage);
    expect(container.getState()).toEqual({ ...createInitialAppState(), hydrated: true });
    expect(storage.setItem).not.toHaveBeenCalled();
    container.dispatch(addClass);
    expect(storage.setItem).toHaveBeenCalledOnce();
    expect(storage.stored()).toEqual({ ...createDefaultStore(), classes: [gradeClass("c1", "1-1")] });
    expect(storage.texts.get(SAVED_COPY_KEY)).not.toContain("\n");
  });

  it("keeps unreadable text until a change overwrites it", () => {
    const storage = new MemoryStorage("{not json");
    const container = connected(storage);
    expect(container.getState().classes).toEqual([]);
    expect(storage.texts.get(SAVED_COPY_KEY)).toBe("{not json");
    container.dispatch(addClass);
    expect(storage.stored().classes).toEqual([gradeClass("c1", "1-1")]);
  });

  it("repairs a stored store of an older shape and writes the keys in order", () => {
    const older = { classes: [gradeClass("c1")], settings: { schoolName: "北高校" } };
    const storage = new MemoryStorage(JSON.stringify(older));
    const container = connected(storage);
    container.dispatch({ type: "applyGeneratedResult", payload: { timetable: [], warnings: ["w"] } });
    expect(Object.keys(storage.stored())).toEqual(["settings", "classes", "subjects", "teachers", "rooms", "assignments", "timetable", "coursePrograms"]);
    expect(storage.stored()).toMatchObject({ coursePrograms: [], settings: { schoolName: "北高校", grades: 3 } });
  });

  it("writes the extension entries last, and only when there are some", () => {
    const state = { ...createInitialAppState(), otherExtensions: {} };
    expect(Object.keys(storeToPersist(state))).not.toContain("otherExtensions");
    expect(Object.keys(storeToPersist({ ...state, otherExtensions: { other: 1 } })).at(-1)).toBe("otherExtensions");
    expect(Object.entries(PERSISTENCE).filter(([, kind]) => kind === "transient").map(([key]) => key)).toEqual([
      "generationWarnings",
      "hydrated",
      "saveError",
    ]);
  });

  it("reports a refused write once, keeps the data in memory, and clears the error after a good save", () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    const storage = new MemoryStorage();
    const container = connected(storage);
    storage.refuse = true;
    container.dispatch(addClass);
    // The change and the error it set: two saves, then nothing more.
    expect(storage.setItem).toHaveBeenCalledTimes(2);
    expect(container.getState()).toMatchObject({ saveError: SAVE_ERROR_MESSAGE, classes: [gradeClass("c1", "1-1")] });
    container.dispatch({ type: "setTimetable", payload: [] });
    expect(storage.setItem).toHaveBeenCalledTimes(3);
    storage.refuse = false;
    container.dispatch({ type: "setTimetable", payload: [] });
    expect(container.getState().saveError).toBeNull();
    expect(storage.stored().classes).toEqual([gradeClass("c1", "1-1")]);
    log.mockRestore();
  });

  it("shows the banner while the last save failed", () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    const storage = new MemoryStorage();
    const container = connected(storage);
    render(
      <AppStateProvider container={container}>
        <SaveErrorBanner />
      </AppStateProvider>,
    );
    expect(screen.queryByRole("alert")).toBeNull();
    storage.refuse = true;
    act(() => container.dispatch(addClass));
    expect(screen.getByRole("alert").textContent).toBe(`エラー: ${SAVE_ERROR_MESSAGE}`);
    storage.refuse = false;
    act(() => container.dispatch({ type: "setTimetable", payload: [] }));
    expect(screen.queryByRole("alert")).toBeNull();
    log.mockRestore();
  });

  it("hydrates with the default store when storage cannot be reached", () => {
    const container = createStateContainer();
    connectPersistence(container, undefined);
    expect(container.getState().hydrated).toBe(true);
  });
});
