import { describe, expect, it } from "vitest";
import {
  appendBlocked,
  baseIsStale,
  canAppend,
  EMPTY_OPTION_LIST,
  foldOutcome,
  MAX_OPTIONS,
  optionBase,
  planRun,
  type OptionList,
  type Plan,
} from "../../../../src/app/timetable/proposals/optionList";
import { runPlans } from "../../../../src/app/timetable/proposals/optionRun";
import { cells, store, teacher } from "../../../helpers/storeFixtures";
import { blocked, ok, rejected, standInSolver } from "./optionFixtures";

const complete = [...cells("a", "mon-1", "tue-2"), ...cells("b", "wed-3")];
const other = [...cells("a", "mon-2", "tue-2"), ...cells("b", "wed-3")];

function foldAll(plans: readonly Plan[], outcomes: Parameters<typeof foldOutcome>[2][], start: OptionList = EMPTY_OPTION_LIST) {
  let list = start;
  for (const [at, outcome] of outcomes.entries()) {
    const step = foldOutcome(list, plans[at]!, outcome, 10 * plans[at]!.seed);
    list = step.list;
    if (step.failure !== null) return { list, failure: step.failure };
  }
  return { list, failure: null };
}

describe("the plans of a run", () => {
  it.each([
    ["fresh goes on from its counter", "fresh", 3, false, { fresh: 2, keep: 4 }, [3, 4, 5], { fresh: 5, keep: 4 }],
    ["fresh appended goes on too", "fresh", 1, true, { fresh: 5, keep: 0 }, [6], { fresh: 6, keep: 0 }],
    ["keep starts again from 1", "keep", 4, false, { fresh: 3, keep: 5 }, [1, 2, 3, 4], { fresh: 3, keep: 4 }],
    ["keep appended goes on", "keep", 1, true, { fresh: 0, keep: 3 }, [4], { fresh: 0, keep: 4 }],
  ] as const)("%s", (_, mode, count, append, counters, seeds, after) => {
    const planned = planRun(mode, count, append, "some", counters);
    expect(planned.plans.map((plan) => plan.seed)).toEqual(seeds);
    expect(planned.counters).toEqual(after);
  });

  it("gives keep plans the amount's weight and note, fresh plans neither weight nor that note", () => {
    expect(planRun("keep", 1, false, "few", { fresh: 0, keep: 0 }).plans).toEqual([
      { mode: "keep", seed: 1, movedWeight: 30, note: "残して組み直す（少しだけ動かす）" },
    ]);
    expect(planRun("fresh", 1, false, "few", { fresh: 0, keep: 0 }).plans).toEqual([{ mode: "fresh", seed: 1, note: "はじめから組む" }]);
  });
});

describe("folding the answers", () => {
  it("keeps one option and two duplicates when three keep runs with the needed amount return the complete timetable", () => {
    const { plans } = planRun("keep", 3, false, "needed", { fresh: 0, keep: 0 });
    const { list, failure } = foldAll(plans, [ok(complete), ok([...complete].reverse()), ok(complete)]);
    expect(failure).toBeNull();
    expect(list.options.map((option) => [option.id, option.seed, option.note])).toEqual([[1, 1, "残して組み直す（要る分だけ動かす）"]]);
    expect(list.duplicates).toEqual([
      { seed: 2, note: "残して組み直す（要る分だけ動かす）", sameAs: 1 },
      { seed: 3, note: "残して組み直す（要る分だけ動かす）", sameAs: 1 },
    ]);
    expect(list.nextId).toBe(2);
  });

  it("stops at a blocked answer and keeps the options made before it", () => {
    const { plans } = planRun("fresh", 3, false, "needed", { fresh: 0, keep: 0 });
    const { list, failure } = foldAll(plans, [ok(complete), blocked, ok(other)]);
    expect(failure).toBe(blocked);
    expect(list.options.map((option) => option.id)).toEqual([1]);
  });

  it("lists rejected runs with their reasons and goes on numbering the options", () => {
    const { plans } = planRun("fresh", 3, false, "needed", { fresh: 0, keep: 0 });
    const { list } = foldAll(plans, [rejected, ok(complete), ok(other)]);
    expect(list.rejected).toEqual([{ seed: 1, note: "はじめから組む", reason: "採りませんでした。", details: ["a", "b", "c", "d"] }]);
    expect(list.options.map((option) => [option.id, option.seed])).toEqual([[1, 2], [2, 3]]);
  });
});

describe("running the plans on several solvers", () => {
  const outcomeOf = (seed: number) => (seed === 2 ? rejected : seed % 3 === 0 ? ok(complete) : ok(cells("a", `mon-${seed}`)));

  it.each([1, 2, 3, 8])("folds in plan order whatever the order of the answers (%i solvers)", async (count) => {
    const { plans } = planRun("fresh", 6, false, "needed", { fresh: 0, keep: 0 });
    const solvers = Array.from({ length: count }, () => standInSolver((request) => outcomeOf(request.seed), (seed) => 30 - 4 * seed));
    const progress: number[] = [];
    const run = runPlans(store(), plans, solvers.map((entry) => entry.solve), EMPTY_OPTION_LIST, (step) => progress.push(step.folded));
    const outcome = await run.done;
    const sequential = foldAll(plans, plans.map((plan) => outcomeOf(plan.seed)));
    expect(outcome.list).toEqual(sequential.list);
    expect(outcome.list.duplicates).toEqual([{ seed: 6, note: "はじめから組む", sameAs: 2 }]);
    expect(progress).toEqual([1, 2, 3, 4, 5, 6]);
    expect(outcome.added).toBe(4);
    // Never more solvers at work than there are plans; every plan asked once.
    expect(solvers.filter((entry) => entry.asked.length > 0)).toHaveLength(Math.min(count, plans.length));
    expect(solvers.flatMap((entry) => entry.asked.map((request) => request.seed)).sort()).toEqual([1, 2, 3, 4, 5, 6]);
  });

  it("stops at a blocked second answer, cancels what still runs and keeps the first option", async () => {
    const { plans } = planRun("fresh", 4, false, "needed", { fresh: 0, keep: 0 });
    const solvers = [0, 1].map(() => standInSolver((request) => (request.seed === 2 ? blocked : ok(cells("a", `mon-${request.seed}`))), (seed) => (seed === 3 ? 1000 : 5)));
    const outcome = await runPlans(store(), plans, solvers.map((entry) => entry.solve), EMPTY_OPTION_LIST).done;
    expect(outcome).toMatchObject({ failure: blocked, cancelled: false, added: 1 });
    expect(outcome.list.options.map((option) => option.seed)).toEqual([1]);
    expect(solvers.flatMap((entry) => entry.cancelled)).toEqual([3]);
  });

  it("on cancel ends every solver and keeps the options already folded", async () => {
    const { plans } = planRun("fresh", 3, false, "needed", { fresh: 0, keep: 0 });
    const solvers = [0, 1, 2].map(() => standInSolver((request) => ok(cells("a", `mon-${request.seed}`)), (seed) => (seed === 1 ? 0 : 1000)));
    const run = runPlans(store(), plans, solvers.map((entry) => entry.solve), EMPTY_OPTION_LIST, () => run.cancel());
    const outcome = await run.done;
    expect(outcome).toMatchObject({ cancelled: true, added: 1, failure: null });
    expect(outcome.list.options.map((option) => option.seed)).toEqual([1]);
    expect(solvers.flatMap((entry) => entry.cancelled).sort()).toEqual([2, 3]);
  });

  it("sends the keep plans' weight with every request", async () => {
    const { plans } = planRun("keep", 2, false, "many", { fresh: 0, keep: 0 });
    const solver = standInSolver(() => ok(complete));
    await runPlans(store(), plans, [solver.solve], EMPTY_OPTION_LIST).done;
    expect(solver.asked.map((request) => [request.mode, request.seed, request.movedWeight])).toEqual([["keep", 1, 4], ["keep", 2, 4]]);
  });
});

describe("staleness and adding one more", () => {
  const state = store({ timetable: complete, teachers: [teacher("t1")] });
  const withOptions = (count: number): OptionList =>
    foldAll(
      planRun("fresh", count, false, "needed", { fresh: 0, keep: 0 }).plans,
      Array.from({ length: count }, (_, at) => ok(cells("a", `mon-${at + 1}`))),
    ).list;

  it.each([
    ["nothing changed", (current: typeof state) => current, false],
    ["the timetable changed", (current: typeof state) => ({ ...current, timetable: other }), false],
    ["a teacher changed", (current: typeof state) => ({ ...current, teachers: [teacher("t1", "新しい名前")] }), true],
    ["the assignments changed", (current: typeof state) => ({ ...current, assignments: [] }), true],
    ["the rooms changed", (current: typeof state) => ({ ...current, rooms: [] }), true],
    ["the classes changed", (current: typeof state) => ({ ...current, classes: [] }), true],
    ["the settings changed", (current: typeof state) => ({ ...current, settings: { ...current.settings } }), true],
  ])("is stale when %s: %s", (_, change, stale) => {
    const base = optionBase("fresh", "needed", state);
    const current = change(state);
    expect(baseIsStale(base, current)).toBe(stale);
    expect(canAppend(withOptions(3), base, current, false)).toBe(!stale);
  });

  it("adds no more at 8 options, while building or to a keep list whose timetable changed", () => {
    const fresh = optionBase("fresh", "needed", state);
    expect(canAppend(withOptions(MAX_OPTIONS - 1), fresh, state, false)).toBe(true);
    expect(canAppend(withOptions(MAX_OPTIONS), fresh, state, false)).toBe(false);
    expect(canAppend(withOptions(3), fresh, state, true)).toBe(false);
    const keep = optionBase("keep", "few", state);
    const edited = { ...state, timetable: other };
    expect(appendBlocked(keep, edited)).toBe(true);
    expect(canAppend(withOptions(3), keep, edited, false)).toBe(false);
    expect(appendBlocked(fresh, edited)).toBe(false);
  });
});
