// A setup screen inside the shell, with the neighbouring steps as plain pages, so that
// tests can follow the previous/next bar and read the store the screen changed.

import { screen } from "@testing-library/react";
import type { ComponentType } from "react";
import type { AppState } from "../../../src/app/state/appState";
import { renderShell } from "../../helpers/renderShell";

const SETUP_PATHS = ["/setup/basic", "/setup/curriculum", "/setup/classes", "/setup/rooms", "/setup/teachers", "/setup/assignments"];

export async function renderSetupPage(path: string, Page: ComponentType, state: Partial<AppState> = {}) {
  const pages = Object.fromEntries(SETUP_PATHS.map((other) => [other, () => <p>page {other}</p>]));
  const shell = await renderShell({ path, state, pages: { ...pages, [path]: () => <Page /> } });
  await screen.findByRole("heading", { level: 1 });
  return { ...shell, store: () => shell.container.getState() };
}
