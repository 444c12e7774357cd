// Data safety through random use: seeded sequences of a few hundred actions each
// (edits of every list, settings, timetable edits, imports of good, foreign and damaged
// files, resets, the sample school, generation). After every action the store must be
// in normal form and what persistence saved must load back as the same store; every few
// actions, and at the end, the exported file must import as the same store again.

import { isDeepStrictEqual } from "node:util";
import { beforeAll, describe, expect, it } from "vitest";
import type { EnginePlace } from "../../../src/app/engine/enginePlace";
import { generateBuiltIn, runGenerator } from "../../../src/app/engine/generatorRun";
import { connectPersistence } from "../../../src/app/persistence/persistence";
import { buildSampleStore, sequentialIds } from "../../../src/app/sample";
import { createAppReducer } from "../../../src/app/state/reducer";
import { storeOf, type AppState } from "../../../src/app/state/appState";
import { createStateContainer } from "../../../src/app/state/stateContainer";
import { normaliseLoadedStore, type LoadedStore, type Store } from "../../../src/model";
import { expectSame, seedBatches } from "../../helpers/propertyRuns";
import { MemoryStorage } from "../../helpers/memoryStorage";
import { exportedText, importAction, randomStepMaker } from "../../helpers/randomActions";
import { loadRealEngine } from "../../helpers/realEngine";
import { randomSource } from "../../helpers/randomStore";

const SEQUENCES = 200;
const STEPS = 200;
const ROUND_TRIP_EVERY = 50;

// The generator runs as on the interface thread: the engine module when it loads, else
// the built-in copy. It is deterministic, so equal stores share one run.
let engine: EnginePlace;
beforeAll(async () => {
  engine = await loadRealEngine();
});
const generated = new Map<string, ReturnType<typeof generateBuiltIn>>();
const reducer = createAppReducer({
  generate: (store: Store) => {
    const key = JSON.stringify(storeOf(store as AppState));
    if (!generated.has(key)) generated.set(key, runGenerator(engine, generateBuiltIn, store));
    const { timetable, warnings } = structuredClone(generated.get(key)!);
    return { timetable, warnings };
  },
  sampleStore: () => buildSampleStore(sequentialIds()),
});

function persisted(state: AppState): LoadedStore {
  return { ...storeOf(state), otherExtensions: state.otherExtensions };
}

/** The store the application starts with from this storage. */
function loaded(storage: MemoryStorage): LoadedStore {
  const container = createStateContainer(reducer);
  connectPersistence(container, storage);
  return persisted(container.getState());
}

/** Export, validate and import the state's file: the store the import dialog would put in place. */
async function reimported(state: AppState): Promise<LoadedStore | undefined> {
  const action = await importAction(await exportedText(state));
  return action === undefined ? undefined : persisted(reducer(state, action));
}

describe(`random sequences of actions (${SEQUENCES} sequences of ${STEPS})`, () => {
  it.each(seedBatches(SEQUENCES, 20))(
    "keep the store normalised, saved as it is and exported as it is: seeds %i to %i",
    async (first, last) => {
      for (let seed = first; seed <= last; seed++) await checkSequence(seed);
    },
  );
});

async function checkSequence(seed: number) {
  const random = randomSource(seed);
  const nextAction = randomStepMaker(random, seed);
  const storage = new MemoryStorage();
  const container = createStateContainer(reducer);
  connectPersistence(container, storage);
  for (let step = 1; step <= STEPS; step++) {
    const before = container.getState();
    const action = await nextAction(before);
    const where = `seed ${seed}, step ${step}: ${action?.type ?? "a refused import"}`;
    if (action === undefined) {
      expect(container.getState(), where).toBe(before);
      continue;
    }
    container.dispatch(action);
    const state = container.getState();
    const store = persisted(state);
    expect(state.saveError, where).toBeNull();
    // Loading normalises what was saved, so one comparison shows both: the store is in
    // normal form and comes back from storage as it is.
    const reloaded = loaded(storage);
    if (!isDeepStrictEqual(reloaded, store)) {
      expect(normaliseLoadedStore(store), `${where}: normalising changed the store`).toEqual(store);
      expect(reloaded, `${where}: the saved copy loads as another store`).toEqual(store);
    }
    if (step % ROUND_TRIP_EVERY === 0 || step === STEPS) {
      expectSame(await reimported(state), store, `${where}: the exported file imports as another store`);
    }
  }
}
