// The shell around test pages, on a memory history and a fresh application state, so
// that component tests see the navigation bar, the dialogs and the notices as users do.

import { createMemoryHistory, createRootRoute, createRoute, createRouter, RouterProvider } from "@tanstack/react-router";
import { render, screen } from "@testing-library/react";
import type { ReactNode } from "react";
import { ShellFrame } from "../../src/ui/shell/Shell";
import { AppStateProvider } from "../../src/app/state/AppStateProvider";
import { createInitialAppState, type AppState } from "../../src/app/state/appState";
import { createStateContainer } from "../../src/app/state/stateContainer";

interface ShellOptions {
  path?: string;
  state?: Partial<AppState>;
  /** Pages by path; every other path of the shell's links shows its path as text. */
  pages?: Record<string, () => ReactNode>;
}

const LINKED_PATHS = ["/", "/about", "/setup", "/timetable", "/timetable/class", "/timetable/teacher", "/timetable/room", "/start/curriculum"];

export async function renderShell({ path = "/", state = {}, pages = {} }: ShellOptions = {}) {
  // The router scrolls to the top after each navigation; jsdom has no scrolling.
  window.scrollTo = () => {};
  const container = createStateContainer(undefined, { ...createInitialAppState(), hydrated: true, ...state });
  const root = createRootRoute({
    component: () => (
      <AppStateProvider container={container}>
        <ShellFrame container={container} />
      </AppStateProvider>
    ),
  });
  const paths = [...new Set([...LINKED_PATHS, ...Object.keys(pages)])];
  const routes = paths.map((routePath) =>
    createRoute({ getParentRoute: () => root, path: routePath, component: pages[routePath] ?? (() => <p>page {routePath}</p>) }),
  );
  const router = createRouter({ routeTree: root.addChildren(routes), history: createMemoryHistory({ initialEntries: [path] }) });
  render(<RouterProvider router={router as never} />);
  await screen.findByRole("navigation", { name: "Solneaアプリ" });
  return { container, router };
}
