// Run generator: the engine's generator when the place's engine is ready and answers
// in a usable shape, otherwise the built-in one, which follows the same algorithm.

import type { Store, TimetableCell } from "../../model";
import { isJsonObject } from "../../model/json";
import { DEFAULT_ATTEMPTS, generate } from "../generator";
import type { EnginePlace } from "./enginePlace";
import type { GeneratedTimetable, GeneratorCore } from "./messages";

export type BuiltInGenerator = (store: Store) => GeneratedTimetable;

export interface GeneratorRun extends GeneratedTimetable {
  readonly core: GeneratorCore;
}

/** Never fails: the built-in generator always answers. */
export function runGenerator(place: EnginePlace, builtIn: BuiltInGenerator, store: Store): GeneratorRun {
  if (place.status().state === "ready") {
    const generated = acceptedGeneration(place.call("tt_generate", JSON.stringify(store), DEFAULT_ATTEMPTS));
    if (generated !== undefined) return { ...generated, core: "engine" };
  }
  return { ...builtIn(store), core: "built-in" };
}

/**
 * The built-in generator. A store it cannot read keeps its timetable and gets the
 * reader's message as its one warning, so a bad store never loses placed lessons.
 */
export function generateBuiltIn(store: Store): GeneratedTimetable {
  const result = generate(store);
  if ("error" in result) return { timetable: store.timetable, warnings: [result.error] };
  return { timetable: result.timetable as TimetableCell[], warnings: result.warnings };
}

/** An object, `ok` not false, `timetable` a list and `warnings` a list. */
function acceptedGeneration(value: unknown): GeneratedTimetable | undefined {
  if (!isJsonObject(value) || value.ok === false) return undefined;
  const { timetable, warnings } = value;
  return Array.isArray(timetable) && Array.isArray(warnings) ? { timetable, warnings } : undefined;
}
