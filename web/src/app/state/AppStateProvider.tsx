// Gives every screen the same application state and the function that sends actions.

import { createContext, useContext, useSyncExternalStore, type ReactNode } from "react";
import type { Action } from "./actions";
import type { AppState } from "./appState";
import type { StateContainer } from "./stateContainer";

const StateContainerContext = createContext<StateContainer | null>(null);

export function AppStateProvider({ container, children }: { container: StateContainer; children: ReactNode }) {
  return <StateContainerContext.Provider value={container}>{children}</StateContainerContext.Provider>;
}

function useStateContainer(): StateContainer {
  const container = useContext(StateContainerContext);
  if (container === null) throw new Error("useAppState needs an AppStateProvider above it");
  return container;
}

export function useAppState(): AppState {
  const container = useStateContainer();
  return useSyncExternalStore(container.subscribe, container.getState);
}

export function useAppDispatch(): (action: Action) => void {
  return useStateContainer().dispatch;
}
