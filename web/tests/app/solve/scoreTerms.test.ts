import { expect, it } from "vitest";
import { SCORE_ITEM_LABELS } from "../../../src/app/solve/report";
import { SCORE_ITEM_KEYS } from "../../../src/app/solve/types";
import { sharedFixture } from "../../helpers/sharedFixtures";

// The engine's tests read the same list of terms.
const engineTerms = sharedFixture<{ name: string }[]>("score-terms.json").map((term) => term.name).sort();

it("shows and labels every term the engine scores, and no other", () => {
  expect([...SCORE_ITEM_KEYS].sort()).toEqual(engineTerms);
  expect(Object.keys(SCORE_ITEM_LABELS).sort()).toEqual(engineTerms);
});
