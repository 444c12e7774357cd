import { describe, expect, it } from "vitest";
import { pulloutCheck, pulloutHitIndex } from "../../../src/app/checks";
import { assignment, cell, gradeClass, store, subject } from "../../helpers/storeFixtures";

const pullout = assignment("p", {
  classIds: ["c1"],
  subjectId: "jp",
  weeklyPeriods: 3,
  pulloutSources: [
    { classId: "c2", subjectIds: ["math"] },
    { classId: "c3", subjectIds: ["math", "eng"] },
    { classId: "gone", subjectIds: [] },
    { classId: "c1", subjectIds: [] },
  ],
});

const school = store({
  classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2"), gradeClass("c3", "1-3")],
  subjects: [subject("math", "数学"), subject("eng", "英語"), subject("jp", "日本語"), subject("art", "美術")],
  assignments: [
    pullout,
    assignment("m2", { classIds: ["c2"], subjectId: "math" }),
    assignment("e2", { classIds: ["c2"], subjectId: "eng" }),
    assignment("a2", { classIds: ["c2"], subjectId: "art" }),
    assignment("m3", { classIds: ["c3"], subjectId: "math" }),
    assignment("joint", { classIds: ["c2", "c3"], subjectId: "math" }),
  ],
});

describe("pull-out check", () => {
  const timetable = [
    cell("p", "tue-1"),
    cell("m2", "tue-1"),
    cell("e2", "tue-1"),
    cell("a2", "tue-1"),
    cell("e2", "tue-1"),
    cell("m3", "tue-1"),
    cell("p", "mon-1"),
    cell("p", "mon-1"),
    cell("m2", "mon-1"),
    cell("p", "mon-2"),
    cell("joint", "mon-2"),
    cell("gone", "mon-2"),
  ];

  it("finds empty and wrong source classes, slots in week order", () => {
    const result = pulloutCheck(school, timetable);
    expect(result.hits).toEqual([
      {
        assignmentId: "p",
        classId: "c3",
        day: "mon",
        period: 1,
        kind: "empty",
        lessonIds: [],
        message: "取り出し「1-1 日本語」の 月 1限: 1-3 は授業がありません（抜けてよい科目: 数学・英語）",
      },
      {
        assignmentId: "p",
        classId: "c2",
        day: "tue",
        period: 1,
        kind: "wrong",
        lessonIds: ["m2", "e2", "a2"],
        message: "取り出し「1-1 日本語」の 火 1限: 1-2 は「英語・美術」です（抜けてよい科目: 数学）",
      },
    ]);
    expect(result.total).toBe(2);
    expect(result.byPullout).toEqual([{ assignmentId: "p", label: "1-1 日本語", count: 2, placed: 3, weekly: 3 }]);
  });

  it("reports a pull-out without effective sources with no hits, and a store without pull-outs as empty", () => {
    const lonely = assignment("q", { classIds: ["gone"], pulloutSources: [] });
    const withLonely = store({ ...school, assignments: [lonely] });
    expect(pulloutCheck(withLonely, [cell("q", "mon-1")])).toEqual({
      total: 0,
      hits: [],
      byPullout: [{ assignmentId: "q", label: "gone 授業", count: 0, placed: 1, weekly: 1 }],
    });
    expect(pulloutCheck(store({ assignments: [assignment("a")] }), [cell("a", "mon-1")])).toEqual({
      total: 0,
      hits: [],
      byPullout: [],
    });
  });

  it("indexes each hit under its source class and the pull-out's own classes", () => {
    const { hits } = pulloutCheck(school, timetable);
    const index = pulloutHitIndex(hits, school);
    expect([...index.keys()]).toEqual(["c3:mon-1", "c1:mon-1", "c2:tue-1", "c1:tue-1"]);
    expect(index.get("c1:mon-1")).toEqual([hits[0]]);
    expect(index.get("c2:tue-1")).toEqual([hits[1]]);
  });
});
