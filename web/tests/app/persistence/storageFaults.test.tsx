// @vitest-environment jsdom
// Data safety when local storage fails, seeded and repeatable: a storage that refuses
// writes (full, or throwing) never loses what it already holds and the banner says so;
// a stored text damaged at a random place never stops the application from starting
// with what it can read, and stays until a change replaces it.

import { cleanup, render, screen } from "@testing-library/react";
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { connectPersistence } from "../../../src/app/persistence/persistence";
import { SAVE_ERROR_MESSAGE, SAVED_COPY_KEY } from "../../../src/app/persistence/savedCopy";
import { storeToPersist } from "../../../src/app/persistence/persistenceTable";
import { AppStateProvider } from "../../../src/app/state/AppStateProvider";
import { storeOf, type AppState } from "../../../src/app/state/appState";
import { createAppReducer } from "../../../src/app/state/reducer";
import { createStateContainer } from "../../../src/app/state/stateContainer";
import { buildSampleStore, sequentialIds } from "../../../src/app/sample";
import { createDefaultStore, normaliseLoadedStore } from "../../../src/model";
import { HomePage } from "../../../src/ui/home/HomePage";
import { SaveErrorBanner } from "../../../src/ui/shell/SaveErrorBanner";
import { expectSame, seedBatches } from "../../helpers/propertyRuns";
import { MemoryStorage } from "../../helpers/memoryStorage";
import { damaged, randomStepMaker } from "../../helpers/randomActions";
import { randomSource } from "../../helpers/randomStore";
import { renderShell } from "../../helpers/renderShell";

const SEQUENCES = 200;

// The generator's timetable is beside the point here; the sample school comes without one.
const reducer = createAppReducer({
  generate: (store) => ({ timetable: store.timetable, warnings: [] }),
  sampleStore: () => buildSampleStore(sequentialIds()),
});

/** The other keys the application keeps in the same storage. */
const OTHER_KEYS: Record<string, string> = {
  theme: "dark",
  "timetable-solnea-solver-method": "old",
  "curriculum-store-v1": JSON.stringify({ documents: [{ id: "doc-1", name: "普通科" }] }),
};

function storageWith(stored?: string): MemoryStorage {
  const storage = new MemoryStorage(stored);
  for (const [key, text] of Object.entries(OTHER_KEYS)) storage.texts.set(key, text);
  return storage;
}

function persisted(state: AppState) {
  return { ...storeOf(state), otherExtensions: state.otherExtensions };
}

/** The store the application starts with from this storage. */
function loaded(storage: MemoryStorage) {
  const container = createStateContainer(reducer);
  connectPersistence(container, storage);
  return persisted(container.getState());
}

function expectOtherKeysKept(storage: MemoryStorage, where: string) {
  for (const [key, text] of Object.entries(OTHER_KEYS)) expect(storage.texts.get(key), `${where}: ${key}`).toBe(text);
}

/** A state some random use reaches, sometimes from the sample school. */
async function reachedState(seed: number, sampleChance: number): Promise<AppState> {
  const random = randomSource(seed);
  const nextAction = randomStepMaker(random, seed);
  const container = createStateContainer(reducer);
  connectPersistence(container, storageWith());
  if (random.chance(sampleChance)) container.dispatch({ type: "loadSampleData" });
  for (let step = random.int(0, 40); step > 0; step--) {
    const action = await nextAction(container.getState());
    if (action) container.dispatch(action);
  }
  return container.getState();
}

describe(`when storage refuses writes (${SEQUENCES} sequences)`, () => {
  afterEach(() => {
    cleanup();
    vi.restoreAllMocks();
  });

  it.each(seedBatches(SEQUENCES, 25))(
    "keeps what was stored, keeps every change in memory and shows the banner: seeds %i to %i",
    async (first, last) => {
      vi.spyOn(console, "error").mockImplementation(() => {});
      for (let seed = first; seed <= last; seed++) await checkRefusedWrites(seed);
    },
  );
});

async function checkRefusedWrites(seed: number) {
  const random = randomSource(seed);
  const nextAction = randomStepMaker(random, seed);
  const storage = storageWith(random.chance(0.5) ? JSON.stringify(persisted(await reachedState(seed + 1000, 0))) : undefined);
  const container = createStateContainer(reducer);
  connectPersistence(container, storage);
  const unsaved = createStateContainer(reducer, container.getState());
  let lastSaved = loaded(storage);
  render(
    <AppStateProvider container={container}>
      <SaveErrorBanner />
    </AppStateProvider>,
  );
  for (let step = 1; step <= 40; step++) {
    if (random.chance(0.3)) storage.refuse = !storage.refuse;
    // A full storage: room for a little less or a little more than the store needs.
    const needed = JSON.stringify(storeToPersist(container.getState())).length + 200;
    storage.quota = random.chance(0.3) ? Math.floor(needed * (0.9 + random.int(0, 20) / 100)) : Infinity;
    const action = await nextAction(container.getState());
    if (action === undefined) continue;
    act(() => container.dispatch(action));
    unsaved.dispatch(action);
    const where = `seed ${seed}, step ${step}: ${action.type}`;
    const state = container.getState();
    expectSame(persisted(state), persisted(unsaved.getState()), `${where}: a change was lost`);
    expectOtherKeysKept(storage, where);
    // The banner is the one alert on this page (a query by role costs more than a step).
    const banner = document.querySelector('[role="alert"]')?.textContent ?? null;
    if (state.saveError === null) {
      lastSaved = persisted(state);
      expect(banner, where).toBeNull();
    } else {
      expect(state.saveError, where).toBe(SAVE_ERROR_MESSAGE);
      expect(banner, where).toBe(`エラー: ${SAVE_ERROR_MESSAGE}`);
    }
    expectSame(loaded(storage), lastSaved, `${where}: the stored copy changed`);
  }
  cleanup();
}

describe(`a stored text damaged at a random place (${SEQUENCES} seeds)`, () => {
  afterEach(cleanup);

  it.each(seedBatches(SEQUENCES, 25))(
    "starts the application with what it can read and stays until a change: seeds %i to %i",
    async (first, last) => {
      for (let seed = first; seed <= last; seed++) await checkDamagedText(seed);
    },
  );
});

async function checkDamagedText(seed: number) {
  const random = randomSource(seed);
  const text = damaged(random, JSON.stringify(storeToPersist(await reachedState(seed, 0.2))));
  const storage = storageWith(text);
  const where = `seed ${seed}: ${JSON.stringify(text.slice(0, 80))}…`;

  const container = createStateContainer(reducer);
  connectPersistence(container, storage);
  let readable: unknown;
  try {
    readable = JSON.parse(text);
  } catch {
    readable = createDefaultStore();
  }
  expectSame(persisted(container.getState()), normaliseLoadedStore(readable), where);
  await renderShell({ state: container.getState(), pages: { "/": HomePage } });
  expect(screen.queryByText("入れたデータは、このパソコンの中だけに保存され、外へは送られません。"), where).not.toBeNull();
  cleanup();
  expect(storage.texts.get(SAVED_COPY_KEY), where).toBe(text);

  container.dispatch({ type: "updateSettings", payload: { schoolName: "変えた高校" } });
  expect(storage.texts.get(SAVED_COPY_KEY), where).toBe(JSON.stringify(storeToPersist(container.getState())));
  expectOtherKeysKept(storage, where);
}
