// Gives every screen the same application state and the function that sends actions.

import { createContext, useContext, useSyncExternalStore, type ReactNode } from "react";
import type { Action } from "./actions";
import type { AppState } from "./appState";
import type { AppStore } from "./appStore";

const AppStoreContext = createContext<AppStore | null>(null);

export function AppStateProvider({ store, children }: { store: AppStore; children: ReactNode }) {
  return <AppStoreContext.Provider value={store}>{children}</AppStoreContext.Provider>;
}

function useAppStore(): AppStore {
  const store = useContext(AppStoreContext);
  if (store === null) throw new Error("useAppState needs an AppStateProvider above it");
  return store;
}

export function useAppState(): AppState {
  const store = useAppStore();
  return useSyncExternalStore(store.subscribe, store.getState);
}

export function useAppDispatch(): (action: Action) => void {
  return useAppStore().dispatch;
}
