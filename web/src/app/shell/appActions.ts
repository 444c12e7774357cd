// What the shell offers every screen: asking for confirmation, showing a short notice,
// opening the import dialog, loading the sample and erasing everything. The shell
// provides them; screens only use them.

import { createContext, useContext } from "react";

export interface ConfirmRequest {
  readonly title: string;
  /** One entry per paragraph. */
  readonly body: readonly string[];
  readonly confirmLabel: string;
  /** "やめる" when absent. */
  readonly cancelLabel?: string;
  /** The confirm button is shown as a dangerous action. */
  readonly danger?: boolean;
}

export interface AppActions {
  /** Answers true for yes, false for no (cancel or Escape). */
  confirm(request: ConfirmRequest): Promise<boolean>;
  notify(text: string): void;
  openImport(): void;
  /** Answers whether the sample was loaded. */
  loadSample(): Promise<boolean>;
  /** Answers whether everything was erased. */
  resetAll(): Promise<boolean>;
}

const AppActionsContext = createContext<AppActions | null>(null);

export const AppActionsProvider = AppActionsContext.Provider;

export function useAppActions(): AppActions {
  const actions = useContext(AppActionsContext);
  if (actions === null) throw new Error("useAppActions needs an AppActionsProvider above it");
  return actions;
}
