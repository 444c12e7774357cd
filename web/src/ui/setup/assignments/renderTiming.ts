// Performance marks around the lesson list, read by the end-to-end test: how long the
// list takes to appear when the page opens and when another class is chosen.

import { useEffect } from "react";

export const RENDER_TIMING = "solnea:assignments-render";
export const FILTER_TIMING = "solnea:assignments-filter";

/** Marks the moment the work to be timed begins (a page opening, a class chosen). */
export function startTiming(name: string): void {
  performance.mark(`${name}:start`);
}

/**
 * Measures from the last start mark to the first moment after the change has been
 * committed and painted (a frame, then a task); no mark, no entry.
 */
export function useTimingEnd(name: string, change: unknown): void {
  useEffect(() => {
    const start = `${name}:start`;
    requestAnimationFrame(() =>
      setTimeout(() => {
        // Another change may have measured and cleared the mark meanwhile.
        if (performance.getEntriesByName(start, "mark").length === 0) return;
        performance.measure(name, start);
        performance.clearMarks(start);
      }),
    );
  }, [name, change]);
}
