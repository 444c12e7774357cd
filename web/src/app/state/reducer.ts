// The one reducer: each action type has exactly one handler; any other type leaves
// the state as it is.

import { generateOnInterface } from "../engine/interfaceEngine";
import { buildSampleStore } from "../sample";
import type { Action, ActionType, Handlers } from "./actions";
import type { AppState } from "./appState";
import { editHandlers, generatorHandlers, listHandlers, storeHandlers, type GeneratorDependencies } from "./handlers";

export type AppReducer = (state: AppState, action: Action) => AppState;

export function createAppReducer(dependencies: GeneratorDependencies): AppReducer {
  const handlers: Handlers<AppState, ActionType> = {
    ...storeHandlers,
    ...listHandlers,
    ...editHandlers,
    ...generatorHandlers(dependencies),
  };
  return (state, action) => {
    if (!Object.hasOwn(handlers, action.type)) return state;
    const handle = handlers[action.type] as AppReducer;
    return handle(state, action);
  };
}

/** The application's reducer: the generator runs on the interface thread's engine or the built-in one. */
export const appReducer: AppReducer = createAppReducer({
  generate: generateOnInterface,
  sampleStore: () => buildSampleStore(),
});
