import { vi } from "vitest";
import { createEnginePlace } from "../../../src/app/engine/enginePlace";

/** A place that loads the given bytes (or a 404 when there are none) as its engine module. */
export function placeServing(bytes?: Uint8Array<ArrayBuffer>) {
  const fetchModule = vi.fn(async () => (bytes === undefined ? new Response("", { status: 404 }) : new Response(bytes)));
  return createEnginePlace("app://engine/timetable_core.wasm", fetchModule);
}
