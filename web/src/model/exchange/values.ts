// JSON values as the exchange rules see them.

import { isJsonObject, type JsonObject } from "../json";

/** The member `key` of an object; undefined when absent or when `value` is no object. */
export function member(value: unknown, key: string): unknown {
  return isJsonObject(value) && Object.hasOwn(value, key) ? value[key] : undefined;
}

/** A finite number without a fractional part (3 and 3.0 both count). */
export function isIntegral(value: unknown): value is number {
  return typeof value === "number" && Number.isInteger(value);
}

export function isStringList(value: unknown): value is string[] {
  return Array.isArray(value) && value.every((entry) => typeof entry === "string");
}

/** An object whose `id` is a string. */
export function isIdentified(value: unknown): value is JsonObject & { id: string } {
  return typeof member(value, "id") === "string";
}
