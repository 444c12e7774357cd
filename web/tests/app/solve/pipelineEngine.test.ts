// The solve pipeline on the real engine module. It runs when the module offers the
// solver; with SOLNEA_REQUIRE_SOLVER=1 it fails instead of skipping when it does not.

import { describe, expect, it } from "vitest";
import { conflictMarks, fixedPlacement } from "../../../src/app/checks";
import { runSolvePipeline, SCORE_ITEM_LABELS, type CallSolver, type SolveRequest } from "../../../src/app/solve";
import type { SolveResult } from "../../../src/app/solve/problem";
import type { Store } from "../../../src/model";
import { loadRealEngine, requireEngine, requireSolver } from "../../helpers/realEngine";
import { assignment, gradeClass, room, slot, store, subject, teacher } from "../../helpers/storeFixtures";

const engine = await loadRealEngine();
const solverPresent = engine.offers("tt_solve") && engine.offers("tt_solve_moves");

/** Runs the pipeline on the engine and keeps the solver's own result beside it. */
function solveOnEngine(request: SolveRequest) {
  let solved: SolveResult | undefined;
  const call: CallSolver = (operation, input) => {
    const value = engine.call(operation, input);
    if (operation === "tt_solve") solved = value as SolveResult;
    return value;
  };
  return { outcome: runSolvePipeline(request, call), solved: () => solved };
}

/** Two classes, a joint linked pair, a double period, a fixed lesson and a teacher's blocked period. */
function smallSchool(): Store {
  const classes = [gradeClass("c1", "1-1"), gradeClass("c2", "1-2")];
  const subjects = ["国語", "数学", "英語", "理科", "体育", "美術", "音楽"].map((name, i) => subject(`s${i}`, name));
  const teachers = ["t0", "t1", "t2", "t3", "t4", "t5"].map((id, i) => teacher(id, `先生${i}`, i === 1 ? ["mon-1", "mon-2"] : []));
  const lessons = classes.flatMap((theClass, c) => [
    assignment(`jp${c}`, { classIds: [theClass.id], subjectId: "s0", teacherIds: [`t${c}`], weeklyPeriods: 4 }),
    assignment(`ma${c}`, { classIds: [theClass.id], subjectId: "s1", teacherIds: ["t2"], weeklyPeriods: 4, sessionLengths: [2, 1, 1] }),
    assignment(`en${c}`, { classIds: [theClass.id], subjectId: "s2", teacherIds: ["t3"], weeklyPeriods: 4 }),
    assignment(`sc${c}`, { classIds: [theClass.id], subjectId: "s3", teacherIds: ["t4"], weeklyPeriods: 3, roomId: "lab" }),
  ]);
  return store({
    classes,
    subjects,
    teachers,
    rooms: [room("lab", "理科室"), room("gym", "体育館")],
    assignments: [
      ...lessons,
      assignment("pe", { classIds: ["c1", "c2"], subjectId: "s4", teacherIds: ["t5"], weeklyPeriods: 2, roomId: "gym", fixedSlots: [slot("wed-3")] }),
      assignment("art", { classIds: ["c1"], subjectId: "s5", teacherIds: ["t0"], weeklyPeriods: 2, linkGroup: "芸術" }),
      assignment("mus", { classIds: ["c1"], subjectId: "s6", teacherIds: ["t1"], weeklyPeriods: 2, linkGroup: "芸術" }),
    ],
  });
}

describe("solve pipeline on the engine module", () => {
  it.runIf(requireEngine)("loads the engine module", () => {
    expect(engine.status()).toEqual({ state: "ready", error: "" });
  });

  it.runIf(solverPresent || requireSolver)("builds a small school completely and passes its own acceptance check", () => {
    expect(solverPresent, "the engine module offers tt_solve and tt_solve_moves").toBe(true);
    const theStore = smallSchool();
    const { outcome, solved } = solveOnEngine({ store: theStore, mode: "fresh", seed: 5 });
    if (!outcome.ok) throw new Error(`${outcome.kind}: ${outcome.reason} ${outcome.details.join(" / ")}`);
    const required = theStore.assignments.reduce((total, entry) => total + entry.weeklyPeriods, 0);
    expect(outcome.timetable).toHaveLength(required);
    expect(outcome.report).toMatchObject({ requiredPeriods: required, placedPeriods: required, unplacedPeriods: 0, unplaced: [] });
    // An independent look at the cells: no clash, every fixed lesson where it belongs.
    expect(conflictMarks({ ...theStore, timetable: outcome.timetable }).size).toBe(0);
    expect(fixedPlacement(theStore.assignments, outcome.timetable).missing).toEqual([]);
    const items = solved()!.score!.items!;
    for (const key of Object.keys(SCORE_ITEM_LABELS) as (keyof typeof SCORE_ITEM_LABELS)[]) {
      expect(outcome.report.counts[key]).toBe(items[key]?.count ?? 0);
    }
    expect(outcome.report.scoreTotal).toBe(solved()!.score!.total);
  });
});
