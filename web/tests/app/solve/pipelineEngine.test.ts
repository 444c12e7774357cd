// The solve pipeline on the real engine module. It runs when the module offers the
// solver; with SOLNEA_REQUIRE_SOLVER=1 it fails instead of skipping when it does not.

import { describe, expect, it } from "vitest";
import { conflictMarks, fixedPlacement, indexRecords } from "../../../src/app/checks";
import { acceptedProblem } from "../../../src/app/solve/accepted";
import { allowancesFrom } from "../../../src/app/solve/allowances";
import { eventTable } from "../../../src/app/solve/events";
import { rewriteNotes } from "../../../src/app/solve/notes";
import { completeProblem } from "../../../src/app/solve/options";
import { runSolvePipeline, SCORE_ITEM_LABELS, type CallSolver, type SolveRequest } from "../../../src/app/solve";
import type { SolveResult } from "../../../src/app/solve/problem";
import { buildSampleStore, sequentialIds } from "../../../src/app/sample";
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

describe("the engine's conversion feeding the pipeline", () => {
  it.runIf(engine.offers("tt_problem_from_store") || requireEngine)("completes a converted problem and reads its notes and fixed placements", () => {
    const theStore = store({
      classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2"), gradeClass("c3", "1-3")],
      subjects: [subject("ma", "数学"), subject("en", "英語"), subject("jp", "日本語")],
      assignments: [
        assignment("a", { classIds: ["c1"], subjectId: "ma", weeklyPeriods: 2, linkGroup: "L" }),
        assignment("b", { classIds: ["c2"], subjectId: "en", weeklyPeriods: 2, linkGroup: "L" }),
        assignment("d", { classIds: ["c3"], subjectId: "ma", weeklyPeriods: 2, sessionLengths: [2], fixedSlots: [slot("mon-1")] }),
        assignment("e", { classIds: ["c3"], subjectId: "en", weeklyPeriods: 1, fixedSlots: [slot("tue-2")] }),
        assignment("p", { classIds: ["c1"], subjectId: "jp", pulloutSources: [{ classId: "c3", subjectIds: ["ma"] }] }),
      ],
      settings: {
        ...store().settings,
        subjectGroups: [{ id: "g1", name: "数", subjectIds: ["ma"] }, { id: "g2", name: "英", subjectIds: ["en"] }],
        adjacencyRules: [{ id: "r", kind: "avoid", firstGroupId: "g1", secondGroupId: "g2", ordered: true }],
      },
    });
    const problem = acceptedProblem(engine.call("tt_problem_from_store", JSON.stringify({ store: theStore, useTimetable: false })));
    expect(problem).toBeDefined();
    const index = indexRecords(theStore);
    const completed = completeProblem(problem!, { store: theStore, mode: "fresh", seed: 9 }, index);
    expect(completed.problem.options).toMatchObject({
      seed: 9,
      improveSteps: 200_000,
      keepPlacements: true,
      adjacency: [{ kind: "avoid", first: ["link:L", "d"], second: ["link:L", "e"], ordered: true }],
      pullouts: [{ event: "p", sources: [{ resource: "c:c3", allowed: ["d"] }] }],
    });
    expect(rewriteNotes(problem!.notes ?? [], index)).toEqual([
      "固定スロットが回の切り方に当てはまらないので外しました: 「1-3 数学」（月 1限）。続きコマの回は、続くコマをすべて固定してください",
    ]);
    const allowances = allowancesFrom(problem!, { ok: true }, eventTable(problem!), theStore);
    expect([...allowances.released]).toEqual(["d|mon-1"]);
  });
});

describe("solve pipeline on the engine module", () => {
  it.runIf(requireEngine)("loads the engine module", () => {
    expect(engine.status()).toEqual({ state: "ready", error: "" });
  });

  const builds = (name: string, school: () => Store, seed: number, expectedCells?: number) =>
    it.runIf(solverPresent || requireSolver)(`builds ${name} completely and passes its own acceptance check`, () => {
      expect(solverPresent, "the engine module offers tt_solve and tt_solve_moves").toBe(true);
      const theStore = school();
      const { outcome, solved } = solveOnEngine({ store: theStore, mode: "fresh", seed });
      if (!outcome.ok) throw new Error(`${outcome.kind}: ${outcome.reason} ${outcome.details.join(" / ")}`);
      const required = theStore.assignments.reduce((total, entry) => total + entry.weeklyPeriods, 0);
      if (expectedCells !== undefined) expect(required).toBe(expectedCells);
      expect(outcome.timetable).toHaveLength(required);
      expect(outcome.report).toMatchObject({ requiredPeriods: required, placedPeriods: required, unplacedPeriods: 0, unplaced: [] });
      // An independent look at the cells: no clash, every fixed lesson where it belongs.
      expect(conflictMarks({ ...theStore, timetable: outcome.timetable }).size).toBe(0);
      expect(fixedPlacement(theStore.assignments, outcome.timetable).missing).toEqual([]);
      const score = solved()!.score!;
      for (const key of Object.keys(SCORE_ITEM_LABELS) as (keyof typeof SCORE_ITEM_LABELS)[]) {
        expect(outcome.report.counts[key]).toBe(score.items?.[key]?.count ?? 0);
      }
      expect(outcome.report.scoreTotal).toBe(score.total);
    });

  builds("a small school", smallSchool, 5);
  builds("the sample school", () => buildSampleStore(sequentialIds()), 1, 720);
});
