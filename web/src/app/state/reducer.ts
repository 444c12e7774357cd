// The one reducer: each action type has exactly one handler; any other type leaves
// the state as it is.

import type { Action, ActionType, Handlers } from "./actions";
import type { AppState } from "./appState";
import { editHandlers } from "./editActions";
import { listHandlers } from "./listActions";
import { storeHandlers } from "./storeActions";

const handlers: Handlers<AppState, ActionType> = { ...storeHandlers, ...listHandlers, ...editHandlers };

export function appReducer(state: AppState, action: Action): AppState {
  if (!Object.hasOwn(handlers, action.type)) return state;
  const handle = handlers[action.type] as (state: AppState, action: Action) => AppState;
  return handle(state, action);
}
