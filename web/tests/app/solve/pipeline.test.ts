import { describe, expect, it } from "vitest";
import { improveStepsFor, runSolvePipeline, SOLVE_TEXTS } from "../../../src/app/solve";
import type { Placement, Violation } from "../../../src/app/solve/problem";
import { assignment, cell, gradeClass, store, subject } from "../../helpers/storeFixtures";
import { engineAnswering, problem, request, result, school, sentInput } from "./solveFixtures";

const REJECTED = (n: number) =>
  `組んだ結果を検査したところ、決まりに合わない所が ${n} 件あったので、採りませんでした。いまの時間割は変えていません。`;

describe("solve pipeline", () => {
  it("turns an accepted result into cells in week order and a report", () => {
    const theStore = { ...school(), timetable: [cell("b", "tue-1"), cell("b", "fri-6")] };
    const outcome = runSolvePipeline(request({ store: theStore }), engineAnswering());
    expect(outcome).toMatchObject({
      ok: true,
      timetable: [cell("a", "mon-1"), cell("a", "mon-2"), cell("b", "tue-1"), cell("a", "wed-3")],
      report: {
        mode: "fresh",
        seed: 7,
        requiredPeriods: 4,
        placedPeriods: 4,
        unplacedPeriods: 0,
        unplaced: [],
        precheck: [],
        notes: [],
        scoreTotal: 300,
        score: [{ key: "classHole", label: "クラスの空きコマ（授業のあいだの空き）", count: 1, cost: 300 }],
        changedCells: [cell("a", "mon-1"), cell("a", "mon-2"), cell("a", "wed-3")],
        removedCells: [cell("b", "fri-6")],
        adjacencyRules: { avoid: 0, prefer: 0 },
      },
    });
    if (!outcome.ok) throw new Error("expected a result");
    expect(outcome.report.counts).toEqual({
      unplaced: 0, sameDay: 2, classHole: 1, adjacentAvoid: 0, adjacentPrefer: 0, teacherConsecutive: 0,
      teacherDayBalance: 0, groupDayBalance: 0, edgePeriod: 0, acrossLunch: 0, teacherGap: 0, moved: 0,
    });
    expect(outcome.report).not.toHaveProperty("pullout");
  });

  it("blocks linked lessons that cannot share periods, before calling the engine", () => {
    const theStore = school();
    theStore.assignments = theStore.assignments.map((entry) => ({ ...entry, linkGroup: "L" }));
    const engine = engineAnswering();
    expect(runSolvePipeline(request({ store: theStore }), engine)).toEqual({
      ok: false,
      kind: "blocked",
      reason: SOLVE_TEXTS.linkGroups,
      details: [
        "同時に動かす授業（「1-1 数学」、「1-2 英語」）の週コマ数がそろっていません。同じコマに置くので、週コマ数を同じにしてください。",
      ],
    });
    expect(engine).not.toHaveBeenCalled();
  });

  it.each([
    ["no problem (an error envelope)", { problem: { error: "settings.periodsPerDay がありません", ok: false } }, "unavailable", SOLVE_TEXTS.problemUnavailable, []],
    ["no problem (events missing)", { problem: { days: [] } }, "unavailable", SOLVE_TEXTS.problemUnavailable, []],
    ["no solve result (an error envelope without a boolean ok)", { result: { error: "x" } }, "failed", SOLVE_TEXTS.solveFailed, []],
    ["nothing at all from the solver", { result: undefined as unknown }, "failed", SOLVE_TEXTS.solveFailed, []],
    ["a problem the solver could not read", { result: { ok: false, errors: ["重複した出来事: a"], precheck: [] } }, "failed", SOLVE_TEXTS.unreadableProblem, ["重複した出来事: a"]],
    [
      "a fatal precheck issue, followed by the notes",
      {
        problem: problem({ notes: ["同じ固定スロットが2回あるので1つにしました: a（mon 1限）"] }),
        result: {
          ok: false,
          precheck: [
            { kind: "resourceOverload", fatal: false, resourceId: "t:t1", need: 40, have: 30 },
            { kind: "fixedConflict", fatal: true, eventId: "a", resourceId: "c:c1", day: "mon", period: 1 },
          ],
        },
      },
      "blocked",
      SOLVE_TEXTS.fatalPrecheck,
      [
        "固定のコマどうしが重なっています: 「1-1 数学」（月 1限）で、クラス「1-1」 が重なります。どちらかの固定を外してください。",
        "同じ固定スロットが2回あるので1つにしました: 「1-1 数学」（月 1限）",
      ],
    ],
  ])("answers %s", (_case, answers, kind, reason, details) => {
    const answer = "result" in answers && answers.result === undefined ? engineAnswering({ ...answers, result: null }) : engineAnswering(answers);
    expect(runSolvePipeline(request(), answer)).toEqual({ ok: false, kind, reason, details });
  });

  it("rejects a result that leaves a fixed slot empty", () => {
    const moved = result({
      placements: [
        { eventId: "a", session: 0, day: "thu", period: 1 },
        { eventId: "a", session: 1, day: "wed", period: 3 },
        { eventId: "b", session: 0, day: "tue", period: 1 },
      ],
    });
    expect(runSolvePipeline(request(), engineAnswering({ result: moved }))).toEqual({
      ok: false,
      kind: "rejected",
      reason: REJECTED(2),
      details: ["固定のコマが、決めた場所にありません: a（mon-1）", "固定のコマが、決めた場所にありません: a（mon-2）"],
    });
  });

  it("accepts an empty fixed slot that the problem did not hold as fixed", () => {
    const unfixed = problem({ placements: [] });
    const moved = result({
      placements: [
        { eventId: "a", session: 0, day: "thu", period: 1 },
        { eventId: "a", session: 1, day: "wed", period: 3 },
        { eventId: "b", session: 0, day: "tue", period: 1 },
      ],
    });
    expect(runSolvePipeline(request(), engineAnswering({ problem: unfixed, result: moved })).ok).toBe(true);
  });

  it("allows the periods of unplaced sessions and explains them", () => {
    const short = result({
      placements: [{ eventId: "a", session: 0, day: "mon", period: 1, fixed: true }, { eventId: "b", session: 0, day: "tue", period: 1 }],
      unplaced: [{ eventId: "a", session: 1, length: 1, reason: "resourceFull", tightest: [{ resourceId: "t:t1", free: 0 }, { resourceId: "c:gone", free: 2 }] }],
    });
    const outcome = runSolvePipeline(request(), engineAnswering({ result: short }));
    expect(outcome).toMatchObject({
      ok: true,
      report: {
        placedPeriods: 3,
        unplacedPeriods: 1,
        unplaced: ["「1-1 数学」の1コマを置けませんでした。空きコマが足りない教員・クラス・教室があります。 空きが少ない: 教員「山田」（空き 0 コマ）、クラス「gone」（空き 2 コマ）"],
      },
    });
  });

  const fixedA = { eventId: "a", session: 0, day: "mon", period: 1, fixed: true };
  type Bent = { placements: Placement[]; violations?: Violation[]; teacherOfB?: string };

  it.each<[string, Bent, string[]]>([
    [
      "a missing period not reported as unplaced",
      { placements: [fixedA, { eventId: "b", session: 0, day: "tue", period: 1 }] },
      ["週コマ数が合いません: a（置いてある 2、あるはず 3）"],
    ],
    [
      "placements off the day's periods (an unknown event's cells are dropped)",
      {
        placements: [
          fixedA,
          { eventId: "a", session: 1, day: "mon", period: 7 },
          { eventId: "b", session: 0, day: "sat", period: 1 },
          { eventId: "ghost", session: 0, day: "tue", period: 1 },
        ],
      },
      ["時限の枠の外に置かれています: a（mon-7）", "時限の枠の外に置かれています: b（sat-1）"],
    ],
    [
      "two lessons of one teacher at once, after the solver's own violation",
      {
        placements: [fixedA, { eventId: "a", session: 1, day: "tue", period: 1 }, { eventId: "b", session: 0, day: "tue", period: 1 }],
        violations: [{ kind: "resourceClash", message: "solver: 重なり" }],
        teacherOfB: "t1",
      },
      ["solver: 重なり", "重なりがあります: a（tue-1） 教員重複: 山田", "重なりがあります: b（tue-1） 教員重複: 山田"],
    ],
  ])("rejects %s", (_case, { placements, violations = [], teacherOfB = "t2" }, details) => {
    const theStore = school();
    theStore.assignments[1]!.teacherIds = [teacherOfB];
    const answer = result({ placements, violations });
    expect(runSolvePipeline(request({ store: theStore }), engineAnswering({ result: answer }))).toEqual({
      ok: false,
      kind: "rejected",
      reason: REJECTED(details.length),
      details,
    });
  });

  it("rejects periods that do not form the lesson's sessions", () => {
    // A problem whose event lost the double session: three single periods on three days.
    const stale = problem({
      events: [{ id: "a", sessions: [1, 1, 1], members: ["a"] }, { id: "b", sessions: [1], members: ["b"] }],
      placements: [fixedA],
    });
    const placements = [fixedA, { eventId: "a", session: 1, day: "tue", period: 1 }, { eventId: "a", session: 2, day: "wed", period: 1 }, { eventId: "b", session: 0, day: "thu", period: 1 }];
    expect(runSolvePipeline(request(), engineAnswering({ problem: stale, result: result({ placements }) }))).toEqual({
      ok: false,
      kind: "rejected",
      reason: REJECTED(1),
      details: ["続きコマが、続いた時限に置かれていません: a"],
    });
  });

  it("lists at most 20 reasons and counts them all", () => {
    const violations = Array.from({ length: 25 }, (_, i) => ({ kind: "x", message: `違反 ${i + 1}` }));
    const outcome = runSolvePipeline(request(), engineAnswering({ result: result({ violations }) }));
    expect(outcome).toMatchObject({ kind: "rejected", reason: REJECTED(25) });
    expect(!outcome.ok && outcome.details).toEqual(violations.slice(0, 20).map((violation) => violation.message));
  });

  it("completes the problem's options for the solver", () => {
    const engine = engineAnswering({ problem: problem({ options: { maxConsecutive: 5, weights: { moved: 3, sameDay: 9 } } }) });
    runSolvePipeline(request({ mode: "keep", seed: -2, weights: { sameDay: 1 } }), engine);
    expect(sentInput(engine, 0)).toEqual({ store: school(), useTimetable: true });
    expect(sentInput(engine, 1).options).toEqual({
      maxConsecutive: 5,
      seed: 1,
      improveSteps: 200_000,
      keepPlacements: true,
      weights: { moved: 1000, sameDay: 1 },
    });
  });

  it.each([
    ["fresh without a moved weight keeps the problem's", { mode: "fresh" }, { moved: 3 }],
    ["a given moved weight wins", { mode: "keep", movedWeight: 5 }, { moved: 5 }],
  ] as const)("weights: %s", (_case, fields, weights) => {
    const engine = engineAnswering({ problem: problem({ options: { weights: { moved: 3 } } }) });
    runSolvePipeline(request(fields), engine);
    expect((sentInput(engine, 1).options as { weights: unknown }).weights).toEqual(weights);
  });

  it.each([
    [0, 200_000],
    [571, 200_000],
    [572, 200_200],
    [5714, 1_999_900],
    [5715, 2_000_000],
    [100_000, 2_000_000],
  ])("gives %i sessions %i improvement steps", (sessions, steps) => {
    expect(improveStepsFor(sessions)).toBe(steps);
  });
});

describe("solve pipeline with pull-outs and link groups", () => {
  const pulloutSchool = () =>
    store({
      classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2")],
      subjects: [subject("math", "数学"), subject("eng", "英語"), subject("jp", "日本語")],
      assignments: [
        assignment("p", { classIds: ["c1"], subjectId: "jp", weeklyPeriods: 2, pulloutSources: [{ classId: "c2", subjectIds: ["math"] }] }),
        assignment("m2", { classIds: ["c2"], subjectId: "math" }),
        assignment("e2", { classIds: ["c2"], subjectId: "eng", weeklyPeriods: 2 }),
      ],
    });
  const pulloutProblem = problem({
    events: [
      { id: "p", sessions: [1, 1], members: ["p"] },
      { id: "m2", sessions: [1], members: ["m2"] },
      { id: "e2", sessions: [1, 1], members: ["e2"] },
    ],
    placements: [],
  });
  const unplacedP = [{ eventId: "p", session: 1, length: 1, reason: "pulloutNoCover" }];

  it("explains a pull-out left short, followed by its setup issue", () => {
    const placements = [
      { eventId: "p", session: 0, day: "mon", period: 1 },
      { eventId: "m2", session: 0, day: "mon", period: 1 },
      { eventId: "e2", session: 0, day: "tue", period: 1 },
      { eventId: "e2", session: 1, day: "tue", period: 2 },
    ];
    const engine = engineAnswering({ problem: pulloutProblem, result: result({ placements, unplaced: unplacedP }) });
    const outcome = runSolvePipeline(request({ store: pulloutSchool() }), engine);
    expect((sentInput(engine, 1).options as { pullouts: unknown }).pullouts).toEqual([
      { event: "p", sources: [{ resource: "c:c2", allowed: ["m2"] }] },
    ]);
    expect(outcome).toMatchObject({ ok: true, report: { unplacedPeriods: 1 } });
    expect(outcome.ok && outcome.report.pullout).toEqual({
      rules: 1,
      unplacedPeriods: 1,
      reasons: [
        "取り出し「1-1 日本語」を 1 コマ置けませんでした。対象のクラスがすべて抜けてよい科目の授業になるコマを、作れませんでした。いちばん近いのは 月 2限 で、1-2 が授業なし（抜けてよい科目: 数学）です。",
        "1-2 の抜けてよい科目（数学）の授業は週1コマで、取り出し「1-1 日本語」の週2コマに足りません。置けるのは1コマまでです。",
      ],
    });
  });

  it("counts the good periods left when the pull-out's own resources were busy", () => {
    const placements = [
      { eventId: "p", session: 0, day: "mon", period: 1 },
      { eventId: "m2", session: 0, day: "mon", period: 1 },
      { eventId: "e2", session: 0, day: "tue", period: 1 },
      { eventId: "e2", session: 1, day: "tue", period: 2 },
    ];
    const theStore = pulloutSchool();
    theStore.assignments[1] = { ...theStore.assignments[1]!, weeklyPeriods: 2 };
    const twoMath = problem({
      ...pulloutProblem,
      events: pulloutProblem.events.map((event) => (event.id === "m2" ? { ...event, sessions: [1, 1] } : event)),
    });
    const withSecondMath = [...placements, { eventId: "m2", session: 1, day: "wed", period: 3 }];
    const outcome = runSolvePipeline(request({ store: theStore }), engineAnswering({ problem: twoMath, result: result({ placements: withSecondMath, unplaced: unplacedP }) }));
    expect(outcome.ok && outcome.report.pullout?.reasons).toEqual([
      "取り出し「1-1 日本語」を 1 コマ置けませんでした。対象のクラスがすべて抜けてよい科目になるコマは、ほかに 1 コマありますが、そのコマでは、取り出しの教員・教室・クラスが空いていません。",
    ]);
  });

  it.each([
    [
      "the acceptance check's pull-out hit replaces the solver's pull-out violation",
      [{ eventId: "p", session: 0, day: "tue", period: 1 }],
      ["ほかの違反", "取り出し「1-1 日本語」の 火 1限: 1-2 は「英語」です（抜けてよい科目: 数学）"],
    ],
    ["the solver's pull-out violation stays when the acceptance check found none", [{ eventId: "p", session: 0, day: "mon", period: 1 }], ["取り出しの違反", "ほかの違反"]],
  ])("%s", (_case, pulloutPlacement, expectedMessages) => {
    const placements = [
      ...pulloutPlacement,
      { eventId: "m2", session: 0, day: "mon", period: 1 },
      { eventId: "e2", session: 0, day: "tue", period: 1 },
      { eventId: "e2", session: 1, day: "tue", period: 2 },
    ];
    const violations = [
      { kind: "pulloutUncovered", message: "取り出しの違反" },
      { kind: "other", message: "ほかの違反" },
    ];
    const outcome = runSolvePipeline(
      request({ store: pulloutSchool() }),
      engineAnswering({ problem: pulloutProblem, result: result({ placements, unplaced: unplacedP, violations }) }),
    );
    expect(!outcome.ok && outcome.details).toEqual(expectedMessages);
  });

  it("rejects linked lessons placed in different periods", () => {
    const theStore = store({
      assignments: [assignment("a", { linkGroup: "L" }), assignment("b", { linkGroup: "L" })],
    });
    const separate = problem({ events: [{ id: "a", sessions: [1], members: ["a"] }, { id: "b", sessions: [1], members: ["b"] }], placements: [] });
    const placements = [{ eventId: "a", session: 0, day: "mon", period: 1 }, { eventId: "b", session: 0, day: "tue", period: 1 }];
    expect(runSolvePipeline(request({ store: theStore }), engineAnswering({ problem: separate, result: result({ placements }) }))).toMatchObject({
      kind: "rejected",
      details: ["同時に動かす組「L」の授業が、別々のコマに置かれています。"],
    });
  });
});
