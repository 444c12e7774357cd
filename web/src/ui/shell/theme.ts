// The colour theme: "dark" or "light" on the document element, chosen before the first
// paint by public/theme.js (the stored choice, else the system preference) and switched
// here. Storage failures are ignored: the look on screen stays as it is.

import { useSyncExternalStore } from "react";

export type Theme = "dark" | "light";

const THEME_KEY = "theme";

const listeners = new Set<() => void>();

function currentTheme(): Theme {
  return document.documentElement.dataset.theme === "dark" ? "dark" : "light";
}

/** Flips the theme, applies it at once and stores it under "theme". */
export function toggleTheme(): void {
  const theme: Theme = currentTheme() === "dark" ? "light" : "dark";
  document.documentElement.dataset.theme = theme;
  try {
    localStorage.setItem(THEME_KEY, theme);
  } catch {
    // Not stored: the switch still holds for this session.
  }
  for (const listener of listeners) listener();
}

export function useTheme(): Theme {
  return useSyncExternalStore(subscribe, currentTheme);
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}
