/// <reference types="node" />
// The engine module built at the repository root (build/wasm/timetable_core.wasm, or
// SOLNEA_WASM), loaded in Node the way the screens load it.

import { existsSync, readFileSync } from "node:fs";
import { fileURLToPath, pathToFileURL } from "node:url";
import { createEnginePlace, type EnginePlace } from "../../src/app/engine/enginePlace";

const MODULE_PATH = process.env.SOLNEA_WASM ?? fileURLToPath(new URL("../../../build/wasm/timetable_core.wasm", import.meta.url));

/** `make web-test` sets these: a missing engine module, or one without the solver, then fails the tests. */
export const requireEngine = process.env.SOLNEA_REQUIRE_ENGINE === "1";
export const requireSolver = process.env.SOLNEA_REQUIRE_SOLVER === "1";

export async function loadRealEngine(): Promise<EnginePlace> {
  const place = createEnginePlace(pathToFileURL(MODULE_PATH).href, async () =>
    existsSync(MODULE_PATH) ? new Response(readFileSync(MODULE_PATH)) : new Response("", { status: 404 }),
  );
  await place.load();
  return place;
}
