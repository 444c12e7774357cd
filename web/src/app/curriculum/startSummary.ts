// The lines that tell, on the timetable page, what starting from curriculum tables made.
// They live in the window's own temporary storage and are gone when the window closes.

export const START_SUMMARY_KEY = "timetable-solnea-curriculum-start-summary";

type SessionStorage = Pick<Storage, "getItem" | "setItem" | "removeItem">;

export function windowStorage(): SessionStorage | undefined {
  try {
    return globalThis.sessionStorage;
  } catch {
    return undefined;
  }
}

/** The stored lines; none when the key is missing or cannot be read. */
export function readStartSummary(storage: SessionStorage | undefined): string[] {
  try {
    const value: unknown = JSON.parse(storage?.getItem(START_SUMMARY_KEY) ?? "[]");
    return Array.isArray(value) ? value.filter((line): line is string => typeof line === "string") : [];
  } catch {
    return [];
  }
}

export function writeStartSummary(storage: SessionStorage | undefined, lines: readonly string[]): void {
  try {
    storage?.setItem(START_SUMMARY_KEY, JSON.stringify(lines));
  } catch {
    // Without the window's storage the notice is simply not shown.
  }
}

export function clearStartSummary(storage: SessionStorage | undefined): void {
  try {
    storage?.removeItem(START_SUMMARY_KEY);
  } catch {
    // Nothing to clear.
  }
}
