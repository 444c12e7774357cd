// The rules of the adjacency and pull-out screens, made by the screens' own functions on
// the sample school, built by the solve pipeline on the real engine module, and checked
// with the checks the screens show.

import { describe, expect, it } from "vitest";
import { adjacencyCheck, fixedPlacement, pulloutCheck } from "../../../src/app/checks";
import { buildSampleStore, sequentialIds } from "../../../src/app/sample";
import { addRule, areaChoice, EMPTY_RULE_DRAFT, groupChoice } from "../../../src/app/setup/adjacencyRuleEdits";
import { NEW, newPulloutDraft, savePullout } from "../../../src/app/setup/pulloutForm";
import { saveGroup } from "../../../src/app/setup/subjectGroups";
import { runSolvePipeline, type SolveRequest } from "../../../src/app/solve";
import { listOf, normaliseAssignmentList, slotKey, type Store, type TimetableCell } from "../../../src/model";
import { loadRealEngine, requireSolver } from "../../helpers/realEngine";

const engine = await loadRealEngine();
const solverPresent = engine.offers("tt_solve") && engine.offers("tt_solve_moves");

function build(store: Store, seed = 3): TimetableCell[] {
  const request: SolveRequest = { store: { ...store, timetable: [] }, mode: "fresh", seed };
  const outcome = runSolvePipeline(request, (operation, input) => engine.call(operation, input));
  if (!outcome.ok) throw new Error(`${outcome.kind}: ${outcome.reason} ${outcome.details.join(" / ")}`);
  expect(fixedPlacement(store.assignments, outcome.timetable).missing).toEqual([]);
  return outcome.timetable;
}

const sample = () => ({ ...buildSampleStore(sequentialIds()), timetable: [] });
const subjectNamed = (store: Store, name: string) => store.subjects.find((subject) => subject.name === name)!;
const classLabelled = (store: Store, label: string) => store.classes.find((entry) => entry.label === label)!;

// A build of the sample school takes a few seconds on a busy machine.
describe.runIf(solverPresent || requireSolver)("the screens' rules on the engine", { timeout: 120_000 }, () => {
  it("meets an avoid rule that the sample school can meet: 体育 never right after 家庭基礎", () => {
    const base = sample();
    const pe = saveGroup(base, { name: "体育", subjectIds: [subjectNamed(base, "体育").id], categories: [] });
    const withGroup = { ...base, settings: { ...base.settings, subjectGroups: pe.subjectGroups } };
    const draft = { ...EMPTY_RULE_DRAFT, first: areaChoice("家庭"), second: groupChoice(pe.subjectGroups[0]!), bothOrders: false };
    const added = addRule(withGroup.settings, draft);
    if ("refused" in added) throw new Error(added.refused);
    expect(added.message).toBe("決まりを足しました: ［家庭］のあとに［体育］を続けない");
    const ruled: Store = { ...base, settings: { ...base.settings, ...added.settings } };

    // Built without the rule, the same school breaks it; built with it, nowhere.
    expect(adjacencyCheck(ruled, build(base)).avoid).toBeGreaterThan(0);
    const check = adjacencyCheck(ruled, build(ruled));
    expect(check.byRule).toEqual([{ ruleId: added.settings.adjacencyRules[0]!.id, kind: "avoid", text: "［家庭］のあとに［体育］を続けない", count: 0 }]);
  });

  it("places a pull-out only where every source class has a lesson its students may miss", () => {
    const base = sample();
    const math = subjectNamed(base, "数学I").id;
    const sources = ["1-1", "1-5"].map((label) => ({ classId: classLabelled(base, label).id, subjectIds: [math] }));
    // 数学I of 1-1 and of 1-5 are taught by different teachers, so they can share periods.
    const teachers = sources.map((source) => base.assignments.find((lesson) => lesson.subjectId === math && lesson.classIds.includes(source.classId))!.teacherIds);
    expect(teachers[0]).not.toEqual(teachers[1]);
    const draft = { ...newPulloutDraft(base), classChoice: NEW, className: "ひまわり学級", weekly: "2", sources };
    const { message: _message, ...payload } = savePullout(base, draft);
    const store: Store = { ...base, ...payload, assignments: normaliseAssignmentList(payload.assignments) };
    const pullout = store.assignments.at(-1)!;

    const timetable = build(store);
    const check = pulloutCheck(store, timetable);
    expect(check.byPullout).toEqual([{ assignmentId: pullout.id, label: "ひまわり学級 取り出し", count: 0, placed: 2, weekly: 2 }]);
    // Independently of the check: in each of its periods both classes are in 数学I.
    const slots = timetable.filter((cell) => cell.assignmentId === pullout.id).map((cell) => slotKey(cell.slot));
    for (const source of sources) {
      const mathLessons = new Set(store.assignments.filter((lesson) => lesson.subjectId === math && listOf(lesson.classIds).includes(source.classId)).map((lesson) => lesson.id));
      const mathSlots = new Set(timetable.filter((cell) => mathLessons.has(cell.assignmentId)).map((cell) => slotKey(cell.slot)));
      expect(slots.every((key) => mathSlots.has(key))).toBe(true);
    }
  });
});
