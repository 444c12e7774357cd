import { describe, expect, it } from "vitest";
import { pulloutCapacity, pulloutSetupIssues, PULLOUT_SEARCH_LIMIT } from "../../../src/app/checks";
import type { Assignment } from "../../../src/model";
import { assignment, gradeClass, store, subject } from "../../helpers/storeFixtures";

const classes = [gradeClass("c1", "1-1"), gradeClass("c2", "1-2"), gradeClass("c3", "1-3")];
const subjects = [subject("math", "数学"), subject("eng", "英語"), subject("jp", "日本語")];

function pullout(sources: { classId: string; subjectIds: string[] }[], fields: Partial<Assignment> = {}) {
  return assignment("p", { classIds: ["c1"], subjectId: "jp", teacherIds: ["tp"], weeklyPeriods: 2, pulloutSources: sources, ...fields });
}

const lesson = (id: string, classIds: string[], subjectId: string, weeklyPeriods: number, teacherIds: string[] = [`t-${id}`]) =>
  assignment(id, { classIds, subjectId, weeklyPeriods, teacherIds });

describe("pull-out setup issues", () => {
  it.each([
    [
      "no effective source",
      pullout([{ classId: "c1", subjectIds: ["math"] }, { classId: "gone", subjectIds: ["math"] }]),
      [],
      [["no-sources", undefined, "取り出し「1-1 日本語」に、対象のクラスがありません。このままでは、ふつうの授業として置かれます。"]],
    ],
    [
      "a source without subjects, another without lessons",
      pullout([{ classId: "c2", subjectIds: [] }, { classId: "c3", subjectIds: ["math", "eng"] }]),
      [lesson("j3", ["c3"], "jp", 5)],
      [
        ["no-subjects", "c2", "取り出し「1-1 日本語」の対象 1-2 に、抜けてよい科目を選んでいません。選ぶまで、この取り出しは置けません。"],
        ["no-lessons", "c3", "1-3 には、抜けてよい科目（数学・英語）の授業がありません。取り出し「1-1 日本語」は置けません。"],
      ],
    ],
    [
      "too few allowed periods",
      pullout([{ classId: "c2", subjectIds: ["math"] }], { weeklyPeriods: 3 }),
      [lesson("m2", ["c2"], "math", 1), lesson("m2b", ["c2", "c3"], "math", 1), lesson("e2", ["c2"], "eng", 4)],
      [["short", "c2", "1-2 の抜けてよい科目（数学）の授業は週2コマで、取り出し「1-1 日本語」の週3コマに足りません。置けるのは2コマまでです。"]],
    ],
    [
      "exactly as many allowed periods as needed",
      pullout([{ classId: "c2", subjectIds: ["math"] }]),
      [lesson("m2", ["c2"], "math", 2)],
      [],
    ],
    [
      "the pull-out's own teacher teaching the allowed lesson",
      pullout([{ classId: "c2", subjectIds: ["math"] }]),
      [lesson("m2", ["c2"], "math", 2, ["tp"])],
      [
        [
          "teacher-clash",
          undefined,
          "取り出し「1-1 日本語」は週2コマですが、教員の重なりを考えると、置けるのは0コマまでです。対象のクラスの抜けてよい科目の授業を同じコマにそろえると、同じ教員が2か所に要るためです。取り出しの担当の教員が、対象のクラスの抜けてよい科目の授業も持っています（担当を替えると2コマまで置けます）。",
        ],
      ],
    ],
    [
      "one teacher needed by two source classes",
      pullout([{ classId: "c2", subjectIds: ["math"] }, { classId: "c3", subjectIds: ["math"] }]),
      [lesson("m2", ["c2"], "math", 2, ["t"]), lesson("m3", ["c3"], "math", 2, ["t"])],
      [
        [
          "teacher-clash",
          undefined,
          "取り出し「1-1 日本語」は週2コマですが、教員の重なりを考えると、置けるのは0コマまでです。対象のクラスの抜けてよい科目の授業を同じコマにそろえると、同じ教員が2か所に要るためです。抜けてよい科目を増やすか、対象のクラスを分けて、取り出しを2つにしてください。",
        ],
      ],
    ],
  ])("%s", (_case, thePullout, lessons, expected) => {
    const issues = pulloutSetupIssues(store({ classes, subjects, assignments: [thePullout, ...lessons] }));
    expect(issues).toEqual(
      expected.map(([kind, classId, message]) => ({ kind, assignmentId: "p", message, ...(classId ? { classId } : {}) })),
    );
  });
});

describe("pull-out capacity", () => {
  const both = [{ classId: "c2", subjectIds: ["math"] }, { classId: "c3", subjectIds: ["math"] }];

  it.each([
    ["no effective source: the weekly periods", pullout([{ classId: "gone", subjectIds: ["math"] }]), [], 2],
    ["a source without any allowed lesson", pullout(both), [lesson("m2", ["c2"], "math", 2)], 0],
    [
      "a lesson with an allowed and a forbidden class member is no candidate",
      pullout(both),
      [lesson("m2", ["c2"], "math", 2), assignment("x", { classIds: ["c3"], subjectId: "eng", linkGroup: "G", weeklyPeriods: 2 }), assignment("y", { classIds: ["c3"], subjectId: "math", linkGroup: "G", weeklyPeriods: 2 })],
      0,
    ],
    ["a joint lesson of both source classes", pullout(both, { weeklyPeriods: 4 }), [lesson("j", ["c2", "c3"], "math", 3)], 3],
    [
      "a joint lesson cannot run while one of its classes is in another lesson",
      pullout([{ classId: "c2", subjectIds: ["eng"] }, { classId: "c3", subjectIds: ["math"] }]),
      [lesson("e2", ["c2"], "eng", 2), lesson("j", ["c2", "c3"], "math", 2), lesson("m3", ["c3"], "math", 1)],
      1,
    ],
    [
      "limited by the weekly periods of the scarcer unit",
      pullout(both, { weeklyPeriods: 5 }),
      [lesson("m2", ["c2"], "math", 1), lesson("m2b", ["c2"], "math", 1), lesson("m3", ["c3"], "math", 4)],
      2,
    ],
    [
      "the pull-out's own link group is not a candidate",
      pullout([{ classId: "c2", subjectIds: ["math"] }], { linkGroup: "P" }),
      [assignment("partner", { classIds: ["c2"], subjectId: "math", linkGroup: "P", weeklyPeriods: 2 })],
      0,
    ],
  ])("%s", (_case, thePullout, lessons, expected) => {
    expect(pulloutCapacity(store({ classes, subjects, assignments: [thePullout, ...lessons] }), thePullout)).toBe(expected);
  });

  it("counts the pull-out's own teachers only when asked to", () => {
    const thePullout = pullout([{ classId: "c2", subjectIds: ["math"] }]);
    const school = store({ classes, subjects, assignments: [thePullout, lesson("m2", ["c2"], "math", 2, ["tp"])] });
    expect(pulloutCapacity(school, thePullout)).toBe(0);
    expect(pulloutCapacity(school, thePullout, false)).toBe(2);
  });

  it("gives up past the limit of combinations", () => {
    const side = Math.ceil(Math.sqrt(PULLOUT_SEARCH_LIMIT)) + 1;
    const lessons = Array.from({ length: side }, (_, i) => [lesson(`m2-${i}`, ["c2"], "math", 1), lesson(`m3-${i}`, ["c3"], "math", 1)]).flat();
    const thePullout = pullout(both);
    expect(pulloutCapacity(store({ classes, subjects, assignments: [thePullout, ...lessons] }), thePullout)).toBeUndefined();
  });

  it.each([
    // n single-period choices and a need of n + 1: the search visits every subset, 2^n nodes.
    [15, 15],
    [17, undefined],
  ])("with %i single-period choices and one more period needed, gives %s", (choices, expected) => {
    const lessons = Array.from({ length: choices }, (_, i) => lesson(`m2-${i}`, ["c2"], "math", 1));
    const thePullout = pullout([{ classId: "c2", subjectIds: ["math"] }], { weeklyPeriods: choices + 1 });
    expect(pulloutCapacity(store({ classes, subjects, assignments: [thePullout, ...lessons] }), thePullout)).toBe(expected);
  });
});
