// Run generator: the engine's generator when the place's engine is ready and answers
// in a usable shape, otherwise the built-in one, which follows the same algorithm.

import type { Store } from "../../model";
import { isJsonObject } from "../../model/json";
import type { EnginePlace } from "./enginePlace";
import type { GeneratedTimetable, GeneratorCore } from "./messages";

/** Both generators make this many attempts and keep the best. */
export const GENERATOR_ATTEMPTS = 24;

export type BuiltInGenerator = (store: Store) => GeneratedTimetable;

export interface GeneratorRun extends GeneratedTimetable {
  readonly core: GeneratorCore;
}

/** Never fails: the built-in generator always answers. */
export function runGenerator(place: EnginePlace, builtIn: BuiltInGenerator, store: Store): GeneratorRun {
  if (place.status().state === "ready") {
    const generated = acceptedGeneration(place.call("tt_generate", JSON.stringify(store), GENERATOR_ATTEMPTS));
    if (generated !== undefined) return { ...generated, core: "engine" };
  }
  return { ...builtIn(store), core: "built-in" };
}

/** An object, `ok` not false, `timetable` a list and `warnings` a list. */
function acceptedGeneration(value: unknown): GeneratedTimetable | undefined {
  if (!isJsonObject(value) || value.ok === false) return undefined;
  const { timetable, warnings } = value;
  return Array.isArray(timetable) && Array.isArray(warnings) ? { timetable, warnings } : undefined;
}
