import { useAppState } from "../state/AppStateProvider";
import type { AppState } from "../state/appState";
import { buildStatus, type BuildStatus } from "./buildStatus";

// The navigation bar and the page both need the status of the same state; each state
// object is looked at once (actions replace the state, so identity means "unchanged").
const computed = new WeakMap<AppState, BuildStatus>();

export function useBuildStatus(): BuildStatus {
  const state = useAppState();
  let status = computed.get(state);
  if (status === undefined) {
    status = buildStatus(state);
    computed.set(state, status);
  }
  return status;
}
