// Engine results are used only in the shapes the callers can read; anything else
// counts as no result.

import { isJsonObject } from "../../model/json";
import type { Problem, SolveResult } from "./problem";

/** tt_problem_from_store: an object, `ok` not false, `events` a list. */
export function acceptedProblem(value: unknown): Problem | undefined {
  return isJsonObject(value) && value.ok !== false && Array.isArray(value.events) ? (value as unknown as Problem) : undefined;
}

/** tt_solve: an object whose `ok` is a boolean. */
export function acceptedSolveResult(value: unknown): SolveResult | undefined {
  return isJsonObject(value) && typeof value.ok === "boolean" ? (value as unknown as SolveResult) : undefined;
}
