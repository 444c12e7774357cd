#!/usr/bin/env node
// Timetable options of the sample school on solver workers under Node: 3 fresh
// options with 1 worker and with 2, repeated, with the median wall time of each and
// their ratio. Each worker is a worker thread with an engine instance of its own,
// running the application's own solve pipeline and option run (bundled from src/ with
// esbuild). The engines are loaded before the clock starts, as the page keeps its
// workers. Every repetition checks that both give the same options, and says how many
// seconds of plan computing the 2 workers did per second of wall time (2 at most).
//
//   node scripts/proposals-bench.mjs [RUNS]   (default 5; SOLNEA_WASM as for the tests)

import { build } from "esbuild";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { performance } from "node:perf_hooks";
import process from "node:process";
import { fileURLToPath, pathToFileURL } from "node:url";
import { isMainThread, parentPort, Worker, workerData } from "node:worker_threads";

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");

/** The parts of the application the bench runs, bundled into one module. */
const LIBRARY = `
export { buildSampleStore, sequentialIds } from "./src/app/sample";
export { EMPTY_OPTION_LIST, planRun } from "./src/app/timetable/proposals/optionList";
export { runPlans } from "./src/app/timetable/proposals/optionRun";
export { createEnginePlace } from "./src/app/engine/enginePlace";
export { createSolverWorkerHandler } from "./src/app/engine/solverWorkerHandler";
`;

if (isMainThread) await main();
else await serve();

/** A worker thread: loads its engine at once, then answers solve requests one at a time. */
async function serve() {
  const { library, wasm } = workerData;
  const port = /** @type {import("node:worker_threads").MessagePort} */ (parentPort);
  const { createEnginePlace, createSolverWorkerHandler } = await import(library);
  const bytes = await readFile(wasm);
  const place = createEnginePlace(pathToFileURL(wasm).href, async () => new Response(bytes));
  const handle = createSolverWorkerHandler(() => place);
  const status = await place.load();
  let queue = Promise.resolve();
  port.on("message", (message) => {
    queue = queue.then(async () => port.postMessage(await handle(message)));
  });
  port.postMessage({ ready: status.state });
}

async function main() {
  const runs = Number(process.argv[2] ?? 5);
  const wasm = process.env.SOLNEA_WASM ?? path.join(web, "../build/wasm/timetable_core.wasm");
  const folder = await mkdtemp(path.join(os.tmpdir(), "proposals-bench-"));
  const library = path.join(folder, "library.mjs");
  try {
    await build({
      stdin: { contents: LIBRARY, resolveDir: web, loader: "ts" },
      bundle: true,
      platform: "node",
      format: "esm",
      outfile: library,
      logLevel: "warning",
    });
    const lib = await import(pathToFileURL(library).href);
    const store = { ...lib.buildSampleStore(lib.sequentialIds()), timetable: [] };
    const { plans } = lib.planRun("fresh", 3, false, "needed", { fresh: 0, keep: 0 });
    /** One run's figures. @type {{ alone: number, paired: number, ideal: number, load: number }[]} */
    const runsDone = [];
    for (let run = 0; run < runs; run++) {
      /** @type {Map<number, { ms: number, list: string, ideal: number, busy: number }>} */
      const byCount = new Map();
      // Alternating which goes first spreads the changes of the machine's load over both.
      for (const count of run % 2 === 0 ? [1, 2] : [2, 1]) {
        const workers = await Promise.all(Array.from({ length: count }, () => startWorker(pathToFileURL(library).href, wasm)));
        const start = performance.now();
        const outcome = await lib.runPlans(store, plans, workers.map(solverOf), lib.EMPTY_OPTION_LIST).done;
        const ms = performance.now() - start;
        await Promise.all(workers.map((worker) => worker.terminate()));
        // The sample's three fresh seeds give three different complete timetables.
        if (outcome.failure !== null || outcome.list.options.length !== 3) {
          throw new Error(`run ${run + 1}, ${count} worker(s): ${outcome.failure?.reason ?? JSON.stringify([outcome.list.rejected, outcome.list.duplicates])}`);
        }
        // The computing times aside, the lists must be the same.
        const list = JSON.stringify(outcome.list, (key, value) => (key === "ms" ? undefined : value));
        const plansMs = solveTimes(outcome.list);
        byCount.set(count, { ms, list, ideal: idealRatio(plansMs), busy: plansMs.reduce((sum, one) => sum + one, 0) / ms });
      }
      const alone = byCount.get(1);
      const paired = byCount.get(2);
      if (alone === undefined || paired === undefined || alone.list !== paired.list) {
        throw new Error(`run ${run + 1}: the options differ between 1 and 2 workers`);
      }
      runsDone.push({ alone: alone.ms, paired: paired.ms, ideal: alone.ideal, load: os.loadavg()[0] ?? 0 });
      console.log(
        `run ${run + 1}: 1 worker ${seconds(alone.ms)} s, 2 workers ${seconds(paired.ms)} s ` +
          `(best possible ratio for these plan times: ${alone.ideal.toFixed(2)}; ` +
          `the 2 workers computed ${paired.busy.toFixed(2)} plan-seconds per second)`,
      );
    }
    const one = median(runsDone.map((done) => done.alone));
    const two = median(runsDone.map((done) => done.paired));
    const loads = runsDone.map((done) => done.load);
    console.log(
      `3 fresh options of the sample school (${runs} runs, identical options every run): ` +
        `median 1 worker ${seconds(one)} s, 2 workers ${seconds(two)} s, ratio ${(two / one).toFixed(2)}; ` +
        `best possible ratio (median) ${median(runsDone.map((done) => done.ideal)).toFixed(2)}; ` +
        `${os.cpus().length} cores, load average during the runs ${Math.min(...loads).toFixed(1)}–${Math.max(...loads).toFixed(1)}`,
    );
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

/**
 * A worker thread whose engine has loaded.
 * @param {string} library
 * @param {string} wasm
 * @returns {Promise<Worker>}
 */
function startWorker(library, wasm) {
  const worker = new Worker(fileURLToPath(import.meta.url), { workerData: { library, wasm } });
  return new Promise((resolve, reject) => {
    worker.once("error", reject);
    worker.once("message", (message) => (message.ready === "ready" ? resolve(worker) : reject(new Error(`engine ${message.ready}`))));
  });
}

/**
 * Solve in background over a worker thread, as the page's solver client does over a Worker.
 * @param {Worker} worker
 */
function solverOf(worker) {
  let lastId = 0;
  /** @param {unknown} request */
  return (request) => {
    const id = ++lastId;
    const answer = new Promise((resolve) => {
      /** @param {{ id: number }} message */
      const listen = (message) => {
        if (message.id !== id) return;
        worker.off("message", listen);
        resolve(message);
      };
      worker.on("message", listen);
    });
    worker.postMessage({ id, request, moduleUrl: "" });
    return { answer, cancel: () => void worker.terminate() };
  };
}

/**
 * The plans' computing times inside the worker, in plan order.
 * @param {{ options: { ms: number }[] }} list
 */
function solveTimes(list) {
  return list.options.map((option) => option.ms);
}

/**
 * What 2 workers could reach at best for three plans of these times: the first two run
 * side by side, the third on whichever worker is free first.
 * @param {number[]} times
 */
function idealRatio([a = 0, b = 0, c]) {
  if (c === undefined) return 1;
  return Math.max(a, b, Math.min(a, b) + c) / (a + b + c);
}

/** @param {number[]} values */
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  const at = (index = 0) => sorted[index] ?? 0;
  return sorted.length % 2 ? at(mid) : (at(mid - 1) + at(mid)) / 2;
}

/** @param {number} ms */
function seconds(ms) {
  return (ms / 1000).toFixed(2);
}
