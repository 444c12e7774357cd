import { describe, expect, it } from "vitest";
import { conflictMarks, indexRecords } from "../../../src/app/checks";
import { runSolvePipeline } from "../../../src/app/solve";
import { applyMoves } from "../../../src/app/timetable/moves/applyMoves";
import { findMoves, type CallMoves } from "../../../src/app/timetable/moves/findMoves";
import type { Candidate, MoveHints } from "../../../src/app/timetable/moves/moveHints";
import { hintMarks } from "../../../src/app/timetable/moves/moveMarks";
import { weekSlots } from "../../../src/app/timetable/grid/gridLayout";
import { HINTS_UNAVAILABLE, HINTS_STALE } from "../../../src/app/timetable/texts";
import { buildSampleStore, sequentialIds } from "../../../src/app/sample";
import { slotKey, type Store } from "../../../src/model";
import { loadRealEngine, requireSolver } from "../../helpers/realEngine";
import { slot } from "../../helpers/storeFixtures";
import { gridSchool, placed } from "./gridFixtures";

const school = gridSchool();
const index = indexRecords(school);

const candidate = (key: string, fields: Partial<Candidate>): Candidate => ({
  ...slot(key),
  status: "blocked",
  moves: [],
  conflicts: [],
  unavailableResources: [],
  ...fields,
});
const step = (eventId: string, from: string | null, to: string, session = 0) => ({
  eventId,
  session,
  fromDay: from === null ? null : slot(from).day,
  fromPeriod: from === null ? null : slot(from).period,
  toDay: slot(to).day,
  toPeriod: slot(to).period,
});

/** The double period of 数学 (Monday 1–2) asked about, with one candidate of each kind. */
const doubleHints: MoveHints = {
  eventId: "ma",
  session: 0,
  length: 2,
  candidates: [
    candidate("mon-1", { status: "current" }),
    candidate("mon-3", { status: "chain", costDelta: 220, moves: [step("ma", "mon-1", "mon-3"), step("en", "mon-3", "thu-2"), step("en", "wed-1", "thu-3", 1)] }),
    candidate("tue-3", { status: "free", costDelta: -3, moves: [step("ma", "mon-1", "tue-3")] }),
    candidate("tue-4", { status: "unavailable", unavailableResources: ["t:t1", "r:gone"] }),
    candidate("wed-1", { status: "fixed", conflicts: [{ eventId: "jp", session: 0, day: "wed", period: 1, fixed: true, resources: ["c:c1"] }] }),
    candidate("wed-3", { status: "fixed" }),
  ],
  events: {
    ma: { id: "ma", members: ["ma"], sessions: [2, 1] },
    en: { id: "en", members: ["en"], sessions: [1, 1] },
    jp: { id: "jp", members: ["jp"], sessions: [1, 1] },
  },
};

describe("move hints as marks on the class's periods", () => {
  const marks = hintMarks(index, doubleHints, weekSlots(school.settings));
  it.each([
    ["mon-1", "current", "●", "いま、この授業がある所です", undefined],
    ["mon-2", "current", "●", "いま、この授業がある所です", undefined],
    ["mon-3", "chain", "△2", "ほかの授業を 2 つ動かせば入ります", "+220"],
    ["tue-3", "free", "○", "そのまま入ります", "−3"],
    ["tue-4", "unavailable", "×", "教員「青木」、教室「gone」が使えないコマです", undefined],
    ["wed-1", "fixed", "×", "固定のコマ（「1-1 国語」）があるので入りません", undefined],
    ["wed-3", "fixed", "×", "この授業のこのコマは固定なので、動かせません", undefined],
    ["thu-1", "tooShort", "×", "2コマ続きなので、ここからは入りきりません", undefined],
  ])("%s: %s", (key, kind, symbol, text, cost) => {
    const mark = marks.get(key)!;
    expect({ kind: mark.kind, symbol: mark.symbol, text: mark.text, cost: mark.cost }).toEqual({ kind, symbol, text, cost });
  });

  it("gives every period of the week a mark", () => {
    expect([...marks.keys()]).toEqual(weekSlots(school.settings).map(slotKey));
  });
});

describe("making a hinted move", () => {
  it("applies the engine's whole move list and names the lessons moved along", () => {
    const result = applyMoves(school, index, doubleHints, doubleHints.candidates[1]!);
    if (!result.ok) throw new Error(result.text);
    const after = placed(result.timetable);
    expect(after.filter((entry) => /^(ma|en)@/.test(entry))).toEqual(["en@thu-2", "en@thu-3", "ma@mon-3", "ma@mon-4", "ma@tue-1"]);
    expect(result.timetable).toHaveLength(school.timetable.length);
    expect(result.text).toBe("「1-1 数学」を 月 3限 へ動かしました。一緒に動かした授業: 「1-1 英語」（月 3限→木 2限）、「1-1 英語」（水 1限→木 3限）。");
  });

  it("refuses when a lesson to move is no longer where the engine found it", () => {
    const edited = { ...school, timetable: school.timetable.filter((cell) => !(cell.assignmentId === "en" && cell.slot.day === "wed")) };
    expect(applyMoves(edited, index, doubleHints, doubleHints.candidates[1]!)).toEqual({ ok: false, text: HINTS_STALE });
  });
});

describe("asking the engine for hints", () => {
  /** A stand-in engine: the conversion answers `problem`, the moves operation records its input. */
  const standIn = (problem: unknown, moves: unknown = { ok: true, candidates: [] }) => {
    const asked: unknown[] = [];
    const call: CallMoves = (operation, input) => {
      if (operation === "tt_problem_from_store") return problem;
      asked.push(JSON.parse(input));
      return moves;
    };
    return { call, asked };
  };
  const problem = {
    events: [
      { id: "ma", sessions: [2, 1], members: ["ma"] },
      { id: "link:芸術", sessions: [1], members: ["art", "mus"] },
    ],
    placements: [
      { eventId: "ma", session: 1, day: "tue", period: 1 },
      { eventId: "ma", session: 0, day: "mon", period: 1 },
    ],
  };

  it.each([
    ["a period of a long session", "ma", "mon-2", "ma", 0],
    ["a single period", "ma", "tue-1", "ma", 1],
    ["a lesson of a link group", "mus", null, "link:芸術", 0],
  ])("asks about the session over %s", (_case, lessonId, key, eventId, session) => {
    const { call, asked } = standIn(problem);
    const outcome = findMoves({ store: school, lessonId, slot: key === null ? null : slot(key) }, call);
    expect(outcome.ok).toBe(true);
    expect(asked[0]).toMatchObject({ eventId, session, depth: 2 });
  });

  it.each([
    ["the timetable breaks a hard rule", { ok: false, error: "いまの配置が硬い決まりを満たしていません", violations: [] }, HINTS_UNAVAILABLE.violations],
    ["a fatal precheck", { ok: false, precheck: [{ kind: "fixedConflict", fatal: true }] }, HINTS_UNAVAILABLE.precheck],
    ["no usable answer", null, HINTS_UNAVAILABLE.engine],
  ])("explains in one line when %s", (_case, answer, reason) => {
    expect(findMoves({ store: school, lessonId: "ma", slot: slot("mon-1") }, standIn(problem, answer).call)).toEqual({ ok: false, reason });
  });

  it("explains a lesson the problem does not hold and a period no session covers", () => {
    expect(findMoves({ store: school, lessonId: "hr", slot: null }, standIn(problem).call)).toEqual({ ok: false, reason: HINTS_UNAVAILABLE.notInProblem });
    expect(findMoves({ store: school, lessonId: "ma", slot: slot("fri-5") }, standIn(problem).call)).toEqual({ ok: false, reason: HINTS_UNAVAILABLE.noSession });
  });
});

const engine = await loadRealEngine();
const solverPresent = engine.offers("tt_solve") && engine.offers("tt_solve_moves");

describe("hints from the engine module", () => {
  it.runIf(solverPresent || requireSolver)("every move it offers in the sample school keeps the timetable free of conflicts", () => {
    const sample = buildSampleStore(sequentialIds());
    const built = runSolvePipeline({ store: { ...sample, timetable: [] }, mode: "fresh", seed: 1 }, (operation, input) => engine.call(operation, input));
    if (!built.ok) throw new Error(built.reason);
    const solved: Store = { ...sample, timetable: built.timetable };
    const lesson = solved.assignments.find((entry) => entry.fixedSlots.length === 0)!;
    const outcome = findMoves({ store: solved, lessonId: lesson.id, slot: null }, (operation, input) => engine.call(operation, input));
    // Every session of the lesson is placed, so there is no unplaced one to ask about.
    expect(outcome).toEqual({ ok: false, reason: HINTS_UNAVAILABLE.noSession });

    const first = solved.timetable.find((cell) => cell.assignmentId === lesson.id)!;
    const answered = findMoves({ store: solved, lessonId: lesson.id, slot: first.slot }, (operation, input) => engine.call(operation, input));
    if (!answered.ok) throw new Error(answered.reason);
    const fitting = answered.hints.candidates.filter((entry) => entry.status === "free" || entry.status === "chain");
    expect(fitting.length).toBeGreaterThan(0);
    for (const choice of fitting) {
      const moved = applyMoves(solved, indexRecords(solved), answered.hints, choice);
      if (!moved.ok) throw new Error(moved.text);
      expect(conflictMarks({ ...solved, timetable: moved.timetable }).size).toBe(0);
      expect(moved.timetable).toHaveLength(solved.timetable.length);
      expect(moved.timetable.some((cell) => cell.assignmentId === lesson.id && slotKey(cell.slot) === slotKey(choice))).toBe(true);
    }
    // Solving the sample school takes a second on an idle machine; a busy one needs longer.
  }, 60_000);
});
