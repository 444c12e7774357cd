// The fixtures the interface's tests share with the engine's tests
// (engine/tests/data/shared): one source for the lists both languages need.

import { readFileSync } from "node:fs";
import path from "node:path";

const folder = path.resolve(import.meta.dirname, "../../../engine/tests/data/shared");

export function sharedFixture<T>(name: string): T {
  return JSON.parse(readFileSync(path.join(folder, name), "utf8")) as T;
}

const exchangeMessages = sharedFixture<Record<string, string>>("exchange-messages.json");

/** A message of the exchange-file validator with each {name} replaced by its value. */
export function exchangeMessage(key: string, fields: Record<string, string | number> = {}): string {
  const text = exchangeMessages[key];
  if (text === undefined) throw new Error(`no message ${key} in exchange-messages.json`);
  return Object.entries(fields).reduce((filled, [name, value]) => {
    if (!filled.includes(`{${name}}`)) throw new Error(`${key} has no field {${name}}`);
    return filled.replace(`{${name}}`, String(value));
  }, text);
}
