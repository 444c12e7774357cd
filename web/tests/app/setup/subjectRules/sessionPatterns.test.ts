import { describe, expect, it } from "vitest";
import { fitsSessionLengths, lengthsOfKind, sessionPattern } from "../../../../src/app/setup/subjectRules";
import { slot } from "../../../helpers/storeFixtures";

describe("session lengths of a kind", () => {
  it.each([
    // prefer3: threes, four as 2+2 unless asked for 3+1, one left over as two 2s.
    ["prefer3", 3, 6, undefined, [3]],
    ["prefer3", 5, 6, undefined, [3, 2]],
    ["prefer3", 6, 6, undefined, [3, 3]],
    ["prefer3", 4, 6, undefined, [2, 2]],
    ["prefer3", 4, 6, "3+1", [3, 1]],
    ["prefer3", 7, 6, "3+1", [3, 2, 2]],
    ["prefer3", 10, 6, undefined, [3, 3, 2, 2]],
    ["prefer3", 1, 6, undefined, [1]],
    ["prefer3", 5, 2, undefined, [2, 2, 1]],
    ["prefer2", 3, 6, undefined, [2, 1]],
    ["prefer2", 4, 6, undefined, [2, 2]],
    ["one2", 4, 6, undefined, [2, 1, 1]],
    ["one2", 1, 6, undefined, [1]],
    ["all", 5, 4, undefined, [4, 1]],
    ["all", 3, 1, undefined, [1, 1, 1]],
    ["single", 3, 6, undefined, [1, 1, 1]],
    ["all", 0, 6, undefined, []],
    ["prefer2", 3.7, 6, undefined, [2, 1]],
  ] as const)("%s of %d with days of %d (%s) gives %j", (kind, weekly, largestDay, fourAs, expected) => {
    expect(lengthsOfKind(kind, weekly, largestDay, fourAs)).toEqual(expected);
  });

  it.each([
    [[1, 1, 1], "1コマずつ"],
    [[], "1コマずつ"],
    [[2, 1], "2+1"],
  ])("the pattern of %j is %s", (lengths, pattern) => {
    expect(sessionPattern(lengths)).toBe(pattern);
  });
});

describe("placed slots fitting session lengths", () => {
  it.each([
    [[], [2, 1], true],
    [["mon-1", "mon-2", "tue-3"], [2, 1], true],
    // A run of three filled by 2 and 1; the separate single then has no session left.
    [["mon-1", "mon-2", "mon-3", "tue-1"], [2, 1, 1], true],
    [["mon-1", "mon-2", "mon-3", "tue-1"], [2, 2], false],
    [["mon-1", "mon-3"], [2], false],
    [["mon-2", "mon-1"], [2], true],
    // Fewer slots than sessions: the rest are left over.
    [["wed-4"], [3, 1], true],
    [["mon-1", "mon-1", "mon-2"], [2], true],
    [["mon-6", "tue-1"], [2], false],
  ])("%j with %j: %s", (keys, lengths, fits) => {
    expect(fitsSessionLengths(keys.map(slot), lengths)).toBe(fits);
  });
});
