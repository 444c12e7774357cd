import { describe, expect, it } from "vitest";
import { runLengths, runsMatchSessions } from "../../../src/app/solve/sessionRuns";
import { slot } from "../../helpers/storeFixtures";

describe("session runs", () => {
  it("finds the runs of consecutive periods per day in week order", () => {
    const slots = ["tue-2", "mon-3", "mon-1", "mon-2", "tue-4", "mon-5", "tue-3"].map(slot);
    expect(runLengths(slots)).toEqual([3, 1, 3]);
  });

  it.each([
    [[3], [2, 1], true],
    [[1, 2], [2, 1], true],
    [[2, 1], [1, 2], true],
    [[1, 1, 1], [2, 1], false],
    [[4, 2], [3, 3], false],
    [[4, 2], [3, 2, 1], true],
    [[5, 1], [3, 2, 1], true],
    [[4, 2], [2, 2, 2], true],
    [[3, 3], [2, 2, 2], false],
    [[2], [1, 1, 1], false],
    [[], [], true],
  ])("runs %j against sessions %j: %s", (runs, lengths, matches) => {
    expect(runsMatchSessions(runs, lengths)).toBe(matches);
  });
});
