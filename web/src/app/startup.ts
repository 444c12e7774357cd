// The application's one state container and what starts when the screens first appear:
// reading the stored data and loading the interface thread's engine.

import { engineStatusSource } from "./engine/engineStatus";
import { connectPersistence, localStorageOrNone } from "./persistence/persistence";
import { createStateContainer } from "./state/stateContainer";

export const stateContainer = createStateContainer();

let started = false;

/** Runs once however often the screens mount. */
export function startApplication(): void {
  if (started) return;
  started = true;
  connectPersistence(stateContainer, localStorageOrNone());
  void engineStatusSource.start();
}
