import { describe, expect, it } from "vitest";
import type { SolveInBackground } from "../../../src/app/engine/solverClient";
import { createSolverPool, workersFor } from "../../../src/app/engine/solverPool";

describe("solver workers for option runs", () => {
  it.each([
    [3, 2, 2],
    [3, 8, 3],
    [1, 8, 1],
    [5, undefined, 1],
    [5, 0, 1],
    [5, 1.5, 1],
  ])("%i plans on %s cores: %i workers", (plans, cores, workers) => {
    expect(workersFor(plans, cores)).toBe(workers);
  });

  it("puts the application's own client first and keeps the others it made", () => {
    const first = (() => {}) as unknown as SolveInBackground;
    let made = 0;
    const pool = createSolverPool(first, () => (made++, (() => {}) as unknown as SolveInBackground));
    expect(pool.take(1)).toEqual([first]);
    const three = pool.take(3);
    expect(three[0]).toBe(first);
    expect(pool.take(2)).toEqual(three.slice(0, 2));
    expect(made).toBe(2);
  });
});
