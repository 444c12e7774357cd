// The application's one state container and what starts when the screens first appear:
// reading the stored data and loading the interface thread's engine.

import { engineStatusSource } from "./engine/engineStatus";
import { connectPersistence, localStorageOrNone } from "./persistence/persistence";
import { createAppStore } from "./state/appStore";

export const appStore = createAppStore();

let started = false;

/** Runs once however often the screens mount. */
export function startApplication(): void {
  if (started) return;
  started = true;
  connectPersistence(appStore, localStorageOrNone());
  void engineStatusSource.start();
}
