// What a value cell shows and keeps: 0 shows as an empty cell, and typed text is read as
// a whole number in base 10 that is never negative.

/** The cell's text: empty for 0. */
export function cellText(value: number): string {
  return value === 0 ? "" : String(value);
}

/**
 * 2.5 gives 2, -3 gives 0, text that is not a number (or nothing) gives 0. Full-width
 * digits typed through the Japanese input method count as digits.
 */
export function readCellValue(text: string): number {
  const value = Number.parseInt(text.normalize("NFKC"), 10);
  return Number.isNaN(value) ? 0 : Math.max(0, value);
}
