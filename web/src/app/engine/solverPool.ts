// Solver workers for work that can run side by side (the option runs): the
// application's own solver client first, then as many more as asked for, each a
// worker of its own with its own engine instance, created on first use and kept.

import type { SolveInBackground } from "./solverClient";

export interface SolverPool {
  /** `count` clients (at least one), the application's own first. */
  take(count: number): SolveInBackground[];
}

export function createSolverPool(first: SolveInBackground, createClient: () => SolveInBackground): SolverPool {
  const clients: SolveInBackground[] = [first];
  return {
    take(count) {
      while (clients.length < count) clients.push(createClient());
      return clients.slice(0, Math.max(1, count));
    },
  };
}

/** Workers for `plans` plans on a machine reporting `cores` cores (unknown: one). */
export function workersFor(plans: number, cores: number | undefined): number {
  return Math.max(1, Math.min(plans, Number.isInteger(cores) && cores! > 0 ? cores! : 1));
}
