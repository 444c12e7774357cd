// Small readers for untrusted JSON values.

export type JsonObject = Record<string, unknown>;

/** A JSON object; arrays and null are not. */
export function isJsonObject(value: unknown): value is JsonObject {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export function isNonEmptyString(value: unknown): value is string {
  return typeof value === "string" && value !== "";
}

/** The non-empty strings of a list, duplicates removed, first occurrence first; not a list: []. */
export function uniqueNonEmptyStrings(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return [...new Set(value.filter(isNonEmptyString))];
}
