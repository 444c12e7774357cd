// Helpers for property tests that run thousands of steps in one test.

import { isDeepStrictEqual } from "node:util";
import { expect } from "vitest";

/**
 * toEqual for large values: a strict comparison settles nearly every case far sooner,
 * and toEqual (which lets an undefined member match a missing one) decides only when
 * that one fails, with its usual report.
 */
export function expectSame(actual: unknown, expected: unknown, message: string): void {
  if (!isDeepStrictEqual(actual, expected)) expect(actual, message).toEqual(expected);
}

/** Lets the test runner's own messages through between long synchronous stretches. */
export function letTheRunnerIn(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve));
}
