// The engine module loaded in Node the way the screens load it, into an engine place.

import { existsSync, readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { createEnginePlace, type EnginePlace } from "../../src/app/engine/enginePlace";
import { ENGINE_WASM } from "./engines";

/** `make web-test` sets SOLNEA_REQUIRE_ENGINE: a missing module then fails the tests instead of skipping them. */
export const requireEngine = process.env.SOLNEA_REQUIRE_ENGINE === "1";
/** With SOLNEA_REQUIRE_SOLVER=1, a module without tt_solve and tt_solve_moves fails the solver tests. */
export const requireSolver = process.env.SOLNEA_REQUIRE_SOLVER === "1";

export async function loadRealEngine(): Promise<EnginePlace> {
  const place = createEnginePlace(pathToFileURL(ENGINE_WASM).href, async () =>
    existsSync(ENGINE_WASM) ? new Response(readFileSync(ENGINE_WASM)) : new Response("", { status: 404 }),
  );
  await place.load();
  return place;
}
