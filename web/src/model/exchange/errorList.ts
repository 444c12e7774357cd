// The messages of a refused exchange file: the first 50 are kept and the rest only
// counted, so that a file with thousands of faults still gives a list one can read.

const KEPT_ERRORS = 50;

export interface ErrorList {
  add(message: string): void;
  readonly isEmpty: boolean;
  /** The kept messages, followed by "ほか N 件のエラーがあります。" when some were dropped. */
  finish(): string[];
}

export function createErrorList(): ErrorList {
  const kept: string[] = [];
  let dropped = 0;
  return {
    add(message) {
      if (kept.length < KEPT_ERRORS) kept.push(message);
      else dropped++;
    },
    get isEmpty() {
      return kept.length === 0;
    },
    finish: () => (dropped > 0 ? [...kept, `ほか ${dropped} 件のエラーがあります。`] : [...kept]),
  };
}
