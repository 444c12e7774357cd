// The subject palette's width, a preference of this computer kept in local storage.

export const PALETTE_WIDTH = { initial: 200, min: 176, max: 420 } as const;

const KEY = "curriculumPaletteWidth";

export function clampPaletteWidth(width: number): number {
  return Math.round(Math.min(PALETTE_WIDTH.max, Math.max(PALETTE_WIDTH.min, width)));
}

/** The stored width; the initial one when nothing usable is stored or storage fails. */
export function readPaletteWidth(): number {
  try {
    const stored = localStorage.getItem(KEY) ?? "";
    const width = stored.trim() === "" ? Number.NaN : Number(stored);
    return Number.isFinite(width) ? clampPaletteWidth(width) : PALETTE_WIDTH.initial;
  } catch {
    return PALETTE_WIDTH.initial;
  }
}

/** A failure to store is ignored: the width then lasts until the page is closed. */
export function storePaletteWidth(width: number): void {
  try {
    localStorage.setItem(KEY, String(width));
  } catch {
    // The preference is not worth a message.
  }
}
