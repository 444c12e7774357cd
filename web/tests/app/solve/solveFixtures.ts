// A small school and the engine answers for it, written by hand so that a test can
// bend one of them. The engine's own answers are checked against this pipeline in
// pipelineEngine.test.ts.

import { vi } from "vitest";
import type { CallSolver, SolveRequest } from "../../../src/app/solve";
import type { Problem, SolveResult } from "../../../src/app/solve/problem";
import { assignment, gradeClass, slot, store, subject, teacher } from "../../helpers/storeFixtures";

export function school() {
  return store({
    classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2")],
    subjects: [subject("math", "数学"), subject("eng", "英語")],
    teachers: [teacher("t1", "山田"), teacher("t2", "佐藤")],
    assignments: [
      assignment("a", { classIds: ["c1"], subjectId: "math", teacherIds: ["t1"], weeklyPeriods: 3, sessionLengths: [2, 1], fixedSlots: [slot("mon-1"), slot("mon-2")] }),
      assignment("b", { classIds: ["c2"], subjectId: "eng", teacherIds: ["t2"], weeklyPeriods: 1 }),
    ],
  });
}

export function request(fields: Partial<SolveRequest> = {}): SolveRequest {
  return { store: school(), mode: "fresh", seed: 7, ...fields };
}

export function problem(fields: Partial<Problem> = {}): Problem {
  return {
    format: "timetable-problem",
    days: ["mon", "tue", "wed", "thu", "fri"].map((id) => ({ id, periods: 6 })),
    resources: [],
    events: [
      { id: "a", sessions: [2, 1], members: ["a"], resources: ["t:t1", "c:c1"] },
      { id: "b", sessions: [1], members: ["b"], resources: ["t:t2", "c:c2"] },
    ],
    options: {},
    notes: [],
    placements: [{ eventId: "a", session: 0, day: "mon", period: 1, fixed: true }],
    ...fields,
  };
}

export function result(fields: Partial<SolveResult> = {}): SolveResult {
  return {
    ok: true,
    precheck: [],
    placements: [
      { eventId: "b", session: 0, day: "tue", period: 1 },
      { eventId: "a", session: 1, day: "wed", period: 3 },
      { eventId: "a", session: 0, day: "mon", period: 1, fixed: true },
    ],
    unplaced: [],
    score: { total: 300, items: { classHole: { count: 1, weight: 300, cost: 300 }, sameDay: { count: 2, weight: 200, cost: 0 } } },
    violations: [],
    ...fields,
  };
}

/** An engine stand-in answering each operation with the given value. */
export function engineAnswering(answers: { problem?: unknown; result?: unknown } = {}) {
  const { problem: theProblem = problem(), result: theResult = result() } = answers;
  return vi.fn<CallSolver>((operation) => (operation === "tt_problem_from_store" ? theProblem : theResult));
}

/** The JSON the pipeline sent with the n-th call, parsed. */
export function sentInput(call: ReturnType<typeof engineAnswering>, n: number): Record<string, unknown> {
  return JSON.parse(call.mock.calls[n]![1]) as Record<string, unknown>;
}
