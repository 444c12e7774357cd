// Long lists show their first entries and how many more there are.

export interface ShortList<T> {
  readonly shown: readonly T[];
  /** "ほか {n} 件" (or the given unit) when entries were left out, else "". */
  readonly more: string;
}

/** Page lists show 8 entries, the proposal panel 5, the failure panel 10. */
export const LIST_LIMITS = { page: 8, proposal: 5, failure: 10, hits: 40 } as const;

export function shortList<T>(entries: readonly T[], limit: number, unit = "件"): ShortList<T> {
  const rest = entries.length - limit;
  return { shown: entries.slice(0, limit), more: rest > 0 ? `ほか ${rest} ${unit}` : "" };
}
