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

/** The seeds 1 … count in batches of `size`, as [first, last]: one test per batch keeps each test short. */
export function seedBatches(count: number, size: number): [number, number][] {
  return Array.from({ length: Math.ceil(count / size) }, (_, i) => [i * size + 1, Math.min((i + 1) * size, count)]);
}
