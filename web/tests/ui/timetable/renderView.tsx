// Renders one view inside the application state, a router and stand-ins for the
// shell's confirmation and notice, which the tests answer and read.

import { createMemoryHistory, createRootRoute, createRoute, createRouter, Outlet, RouterProvider } from "@tanstack/react-router";
import { act, render } from "@testing-library/react";
import type { FunctionComponent } from "react";
import { vi } from "vitest";
import { CommandsProvider, type Commands, type ConfirmRequest } from "../../../src/app/commands";
import { AppStateProvider } from "../../../src/app/state/AppStateProvider";
import { createInitialAppState } from "../../../src/app/state/appState";
import { createStateContainer, type StateContainer } from "../../../src/app/state/stateContainer";
import type { Store } from "../../../src/model";

export interface RenderedView {
  readonly stateContainer: StateContainer;
  readonly confirm: ReturnType<typeof vi.fn<(request: ConfirmRequest) => Promise<boolean>>>;
  readonly notify: ReturnType<typeof vi.fn<(text: string) => void>>;
}

export async function renderView(path: string, View: FunctionComponent, store: Store, answer = true): Promise<RenderedView> {
  const stateContainer = createStateContainer(undefined, { ...createInitialAppState(), ...store, hydrated: true });
  const confirm = vi.fn<(request: ConfirmRequest) => Promise<boolean>>(() => Promise.resolve(answer));
  const notify = vi.fn<(text: string) => void>();
  const commands: Commands = {
    confirm,
    notify,
    openImport: () => {},
    loadSample: () => Promise.resolve(false),
    resetAll: () => Promise.resolve(false),
  };
  const root = createRootRoute({
    component: () => (
      <AppStateProvider container={stateContainer}>
        <CommandsProvider value={commands}>
          <Outlet />
        </CommandsProvider>
      </AppStateProvider>
    ),
  });
  const page = createRoute({ getParentRoute: () => root, path, component: View });
  const router = createRouter({ routeTree: root.addChildren([page]), history: createMemoryHistory({ initialEntries: [path] }) });
  // jsdom has no scrolling; the router restores scroll positions and the room view scrolls to blocks.
  window.scrollTo = () => {};
  Element.prototype.scrollIntoView = () => {};
  await act(async () => {
    render(<RouterProvider router={router} />);
    await router.load();
  });
  return { stateContainer, confirm, notify };
}
