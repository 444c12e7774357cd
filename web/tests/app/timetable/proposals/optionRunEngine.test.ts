// Options made on the real engine module: the same list with one solver and with
// several, each with an engine instance of its own, whose answers come back in another
// order than asked. Runs when the module offers the solver (SOLNEA_REQUIRE_SOLVER=1
// makes a module without it fail).

import { describe, expect, it } from "vitest";
import type { PendingSolve, SolveInBackground } from "../../../../src/app/engine/solverClient";
import { createSolverWorkerHandler } from "../../../../src/app/engine/solverWorkerHandler";
import { EMPTY_OPTION_LIST, planRun, type Plan } from "../../../../src/app/timetable/proposals/optionList";
import { runPlans } from "../../../../src/app/timetable/proposals/optionRun";
import type { Store } from "../../../../src/model";
import { loadRealEngine, requireSolver } from "../../../helpers/realEngine";
import { sampleSchool } from "../../../helpers/sampleSchool";

const probe = await loadRealEngine();
const solverPresent = probe.offers("tt_solve") && probe.offers("tt_solve_moves");

/** A solver worker's handler on an engine instance of its own; the n-th answer waits `lag(n)` ms. */
async function ownWorker(lag: (asked: number) => number): Promise<SolveInBackground> {
  const place = await loadRealEngine();
  const handle = createSolverWorkerHandler(() => place);
  let asked = 0;
  let lastId = 0;
  return (request): PendingSolve => {
    const wait = lag(asked++);
    const id = ++lastId;
    const answer = handle({ id, request, moduleUrl: "" }).then((solved) => new Promise<typeof solved>((resolve) => setTimeout(() => resolve(solved), wait)));
    return { answer, cancel() {} };
  };
}

async function optionsWith(workers: number, store: Store, plans: readonly Plan[]) {
  // The first worker answers slowest, so later plans come back before earlier ones.
  const solvers = await Promise.all(Array.from({ length: workers }, (_, at) => ownWorker((asked) => (workers - at) * 40 - asked * 10)));
  const outcome = await runPlans(store, plans, solvers, EMPTY_OPTION_LIST).done;
  const { options, duplicates, rejected } = outcome.list;
  return { ids: options.map((option) => [option.id, option.seed]), timetables: options.map((option) => option.timetable), duplicates, rejected, failure: outcome.failure };
}

describe.runIf(solverPresent || requireSolver)("options on the engine module", () => {
  const school = { ...sampleSchool(), timetable: [] };

  it("are the same with one worker and with three: ids, timetables, duplicates, rejections", { timeout: 120_000 }, async () => {
    expect(solverPresent, "the engine module offers tt_solve and tt_solve_moves").toBe(true);
    const { plans } = planRun("fresh", 4, false, "needed", { fresh: 0, keep: 0 });
    const alone = await optionsWith(1, school, plans);
    expect(alone.failure).toBeNull();
    expect(alone.ids.length + alone.duplicates.length + alone.rejected.length).toBe(4);
    expect(await optionsWith(3, school, plans)).toEqual(alone);

    // Three keep options with the needed amount on that complete timetable: one option, two duplicates.
    const complete = { ...school, timetable: alone.timetables[0]! };
    const keep = planRun("keep", 3, false, "needed", { fresh: 0, keep: 0 }).plans;
    const kept = await optionsWith(1, complete, keep);
    expect(kept.ids).toEqual([[1, 1]]);
    expect(kept.duplicates.map((entry) => [entry.seed, entry.sameAs])).toEqual([[2, 1], [3, 1]]);
    expect(await optionsWith(3, complete, keep)).toEqual(kept);
  });
});
