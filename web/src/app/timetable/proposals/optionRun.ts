// Running the plans of one option run on one or more solver workers at once. Each
// worker takes the next plan as soon as it is free; the answers join the list strictly
// in plan order, so the list is the same whatever the number of workers.

import type { Store } from "../../../model";
import type { PendingSolve, SolveInBackground } from "../../engine/solverClient";
import type { SolveAnswer } from "../../engine/messages";
import type { SolveFailure } from "../../solve";
import { foldOutcome, type OptionList, type Plan } from "./optionList";

export interface RunProgress {
  /** Answers joined so far. */
  readonly folded: number;
  /** Options this run has added so far. */
  readonly added: number;
}

export interface RunOutcome {
  readonly list: OptionList;
  readonly added: number;
  /** The "blocked" or "unavailable" answer that stopped the run. */
  readonly failure: SolveFailure | null;
  readonly cancelled: boolean;
}

export interface OptionRun {
  readonly done: Promise<RunOutcome>;
  /** Ends every worker still computing; the answers already joined stay. */
  cancel(): void;
}

/** `solvers` are workers of their own; as many of them work at once as there are plans, at most. */
export function runPlans(
  store: Store,
  plans: readonly Plan[],
  solvers: readonly SolveInBackground[],
  start: OptionList,
  onProgress: (progress: RunProgress) => void = () => {},
): OptionRun {
  let list = start;
  let added = 0;
  let folded = 0;
  let dispatched = 0;
  let finished = false;
  const answers: (SolveAnswer | undefined)[] = [];
  const running = new Set<PendingSolve>();
  let resolve: (outcome: RunOutcome) => void = () => {};
  const done = new Promise<RunOutcome>((settle) => (resolve = settle));

  const finish = (failure: SolveFailure | null, cancelled: boolean) => {
    if (finished) return;
    finished = true;
    for (const pending of [...running]) pending.cancel();
    running.clear();
    resolve({ list, added, failure, cancelled });
  };

  const foldReady = () => {
    for (let answer = answers[folded]; answer !== undefined && !finished; answer = answers[folded]) {
      if (answer.cancelled) return finish(null, true);
      const step = foldOutcome(list, plans[folded]!, answer.outcome, answer.ms);
      if (step.list.options.length > list.options.length) added++;
      list = step.list;
      folded++;
      if (step.failure !== null) return finish(step.failure, false);
      onProgress({ folded, added });
    }
    if (folded === plans.length) finish(null, false);
  };

  const work = (solver: SolveInBackground) => {
    if (finished || dispatched >= plans.length) return;
    const at = dispatched++;
    const plan = plans[at]!;
    const pending = solver({ store, mode: plan.mode, seed: plan.seed, ...(plan.movedWeight === undefined ? {} : { movedWeight: plan.movedWeight }) });
    running.add(pending);
    void pending.answer.then((answer) => {
      running.delete(pending);
      if (finished) return;
      answers[at] = answer;
      foldReady();
      work(solver);
    });
  };

  if (plans.length === 0) finish(null, false);
  for (const solver of solvers.slice(0, Math.max(1, Math.min(solvers.length, plans.length)))) work(solver);
  return { done, cancel: () => finish(null, true) };
}
