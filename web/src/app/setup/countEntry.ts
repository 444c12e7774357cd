// Reading the whole numbers the setup screens ask for (grades, periods, weekly hours).
// The field keeps the text as typed; it is read when the user leaves it or saves, so
// that clearing a field to type another number does not jump to a default meanwhile.

export interface CountRange {
  readonly min: number;
  readonly max: number;
  /** Taken for an empty entry and for 0. */
  readonly blank: number;
}

export type CountReading = { readonly value: number } | { readonly error: string };

export const NOT_A_NUMBER = "数字で入れてください。";
export const NOT_WHOLE = "整数で入れてください。";

/** Full-width digits and signs, typed with the Japanese input method on, read as ASCII. */
function plainText(text: string): string {
  return text.normalize("NFKC").trim();
}

const DECIMAL = /^[+-]?(\d+(\.\d*)?|\.\d+)$/;

/** An integer, or the reason the text is not one; "" reads as null. */
export function readWholeNumber(text: string): { value: number | null } | { error: string } {
  const plain = plainText(text);
  if (plain === "") return { value: null };
  if (!DECIMAL.test(plain)) return { error: NOT_A_NUMBER };
  const value = Number(plain);
  return Number.isInteger(value) ? { value: value === 0 ? 0 : value } : { error: NOT_WHOLE };
}

/** Empty or 0 gives the blank value; anything else is brought into the range. */
export function readCount(text: string, range: CountRange): CountReading {
  const reading = readWholeNumber(text);
  if ("error" in reading) return reading;
  const { value } = reading;
  if (value === null || value === 0) return { value: range.blank };
  return { value: Math.min(range.max, Math.max(range.min, value)) };
}
