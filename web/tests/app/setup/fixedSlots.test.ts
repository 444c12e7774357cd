import { describe, expect, it } from "vitest";
import { indexRecords } from "../../../src/app/checks";
import { fitsSessions, FIXED_SLOT_PROBLEM_LABELS, fixedSlotProblems } from "../../../src/app/setup/fixedSlotCheck";
import { pressFixedSlot, removeFixedSlot, toggleLesson, withLinkPartners } from "../../../src/app/setup/fixedSlotEdits";
import { fixedOverview, gridPeriod, stepInPeriods } from "../../../src/app/setup/fixedSlotViews";
import { filteredLessons, filterChoices, NO_FILTERS, withCategory } from "../../../src/app/setup/lessonFilters";
import { slotKey, type Assignment, type Store } from "../../../src/model";
import { assignment, gradeClass, room, slot, store, subject, teacher } from "../../helpers/storeFixtures";

const slots = (...keys: string[]) => keys.map(slot);

/** Two classes, two teachers (t2 cannot teach on Monday period 1), one room. */
function school(assignments: Assignment[]): Store {
  return store({
    classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2")],
    subjects: [subject("ma", "数学"), subject("en", "英語"), subject("hr", "LHR", "特別活動")],
    teachers: [teacher("t1", "佐藤"), teacher("t2", "鈴木", ["mon-1"])],
    rooms: [room("lab", "理科室")],
    assignments,
  });
}

const fixedOn = (id: string, keys: string[], fields: Partial<Assignment> = {}) =>
  assignment(id, { classIds: ["c1"], subjectId: "ma", weeklyPeriods: 3, fixedSlots: slots(...keys), ...fields });

describe("the fixed-slot check", () => {
  it.each<[string, Assignment[], string[]]>([
    ["nothing fixed", [fixedOn("a", [])], []],
    [
      "a period the day does not have, and an unknown day",
      [fixedOn("a", ["mon-7", "sat-1", "mon-0"])],
      [
        "時限の無いコマ 「1-1 数学」を、時限の無いコマ（月 7限）に固定しています。",
        "時限の無いコマ 「1-1 数学」を、時限の無いコマ（土 1限）に固定しています。",
        "時限の無いコマ 「1-1 数学」を、時限の無いコマ（月 0限）に固定しています。",
      ],
    ],
    [
      "a teacher's blocked period",
      [fixedOn("a", ["mon-1"], { teacherIds: ["t1", "t2", "t2"] })],
      ["授業を入れない時間 月 1限：教員「鈴木」の授業を入れない時間に、「1-1 数学」を固定しています。"],
    ],
    [
      "more fixed slots than weekly periods, a repeated slot counted once; no session check then",
      [fixedOn("a", ["mon-1", "mon-1", "tue-1", "wed-3"], { weeklyPeriods: 2, sessionLengths: [2] })],
      ["週コマ数を超える 「1-1 数学」は週 2 コマですが、3 コマを固定しています。"],
    ],
    [
      "2+1 fixed at Monday periods 1 and 3: the double period is not whole",
      [fixedOn("a", ["mon-1", "mon-3"], { sessionLengths: [2, 1] })],
      [
        "続きコマに合わない 「1-1 数学」は回の切り方が 2+1 ですが、固定のコマがそれに合っていません。続きコマは、続くコマをすべて固定してください（合わない固定は、自動で組むときに外れます）。",
      ],
    ],
    ["2+1 fixed at Monday periods 1 and 2", [fixedOn("a", ["mon-2", "mon-1"], { sessionLengths: [2, 1] })], []],
    [
      "two lessons of one teacher at one period, even in one link group",
      [
        fixedOn("a", ["tue-2"], { teacherIds: ["t1"], linkGroup: "G" }),
        fixedOn("b", ["tue-2"], { classIds: ["c2"], subjectId: "en", teacherIds: ["t1"], linkGroup: "G" }),
      ],
      ["教員が重なる 火 2限：教員「佐藤」の授業を 2 つ固定しています（1-1 数学、1-2 英語）。"],
    ],
    [
      "two lessons of one link group share their class and room",
      [
        fixedOn("a", ["tue-2"], { roomId: "lab", linkGroup: "G" }),
        fixedOn("b", ["tue-2"], { subjectId: "en", roomId: "lab", linkGroup: "G" }),
      ],
      [],
    ],
    [
      "two lessons of one class and room outside a link group; kinds in their order",
      [
        fixedOn("a", ["tue-2", "mon-9"], { roomId: "lab" }),
        fixedOn("b", ["tue-2"], { subjectId: "en", roomId: "lab", teacherIds: ["t2"] }),
      ],
      [
        "クラスが重なる 火 2限：クラス「1-1」の授業を 2 つ固定しています（1-1 数学、1-1 英語）。",
        "教室が重なる 火 2限：教室「理科室」の授業を 2 つ固定しています（1-1 数学、1-1 英語）。",
        "時限の無いコマ 「1-1 数学」を、時限の無いコマ（月 9限）に固定しています。",
      ],
    ],
    [
      "a link group fixed apart (out-of-range slots do not count)",
      [fixedOn("a", ["tue-2", "mon-9"], { linkGroup: "G" }), fixedOn("b", ["wed-2"], { classIds: ["c2"], linkGroup: "G" }), fixedOn("c", ["tue-2"], { classIds: ["c2"], linkGroup: "H" }), fixedOn("d", ["tue-2", "sun-1"], { classIds: ["c2"], linkGroup: "H" })],
      [
        "組でそろっていない 同時に動かす授業（1-1 数学、1-2 数学）の固定のコマが、そろっていません。自動で組むときは、どれかで固定したコマに、組ごと置きます。",
        "時限の無いコマ 「1-1 数学」を、時限の無いコマ（月 9限）に固定しています。",
        "時限の無いコマ 「1-2 数学」を、時限の無いコマ（日 1限）に固定しています。",
      ],
    ],
  ])("%s", (_case, lessons, expected) => {
    expect(fixedSlotProblems(school(lessons)).map((problem) => `${FIXED_SLOT_PROBLEM_LABELS[problem.kind]} ${problem.message}`)).toEqual(expected);
  });

  it("names the lessons and the period of each problem", () => {
    const problems = fixedSlotProblems(school([fixedOn("a", ["tue-2"], { teacherIds: ["t1"] }), fixedOn("b", ["tue-2"], { classIds: ["c2"], teacherIds: ["t1"] })]));
    expect(problems).toEqual([expect.objectContaining({ kind: "teacher-overlap", assignmentIds: ["a", "b"], slot: slot("tue-2") })]);
  });

  it.each<[string, string[], number[], boolean]>([
    ["a run filled by two sessions", ["mon-1", "mon-2", "mon-3"], [2, 1], true],
    ["runs on two days", ["mon-5", "mon-6", "tue-1"], [2, 1, 1], true],
    ["a run longer than every session left", ["mon-1", "mon-2", "mon-3"], [2, 2], false],
    ["two runs needing the one single", ["mon-1", "wed-1"], [2, 1], false],
    ["sessions may be left over", ["thu-4", "thu-5"], [2, 2, 1], true],
    ["a run of four from two doubles, not from the triple", ["mon-1", "mon-2", "mon-3", "mon-4", "tue-1", "tue-2", "tue-3"], [3, 2, 2], true],
    ["more periods than sessions", ["mon-1", "mon-2", "mon-3", "tue-1", "tue-2"], [3, 1], false],
  ])("fits sessions: %s", (_case, keys, lengths, fits) => {
    expect(fitsSessions(slots(...keys), lengths)).toBe(fits);
  });
});

describe("pressing a period", () => {
  const fixedAt = (theStore: Store, key: string) =>
    theStore.assignments.filter((lesson) => lesson.fixedSlots.some((fixed) => slotKey(fixed) === key)).map((lesson) => lesson.id);

  it("adds the slot where it is missing, then takes it from all", () => {
    const start = school([fixedOn("a", ["fri-6"]), fixedOn("b", ["fri-6"], { classIds: ["c2"] }), fixedOn("c", [], { classIds: ["c2"], subjectId: "en" })]);
    const added = pressFixedSlot(start, ["a", "b", "c"], slot("fri-6"));
    expect(added.status).toBe("1 件の授業に、金 6限を固定として足しました。注意が 1 件あります。");
    const after = { ...start, assignments: added.assignments! };
    expect(fixedAt(after, "fri-6")).toEqual(["a", "b", "c"]);
    expect(after.assignments[0]).toBe(start.assignments[0]);

    const removed = pressFixedSlot(after, ["a", "b", "c"], slot("fri-6"));
    expect(removed.status).toBe("3 件の授業から、金 6限の固定を外しました。");
    expect(fixedAt({ ...after, assignments: removed.assignments! }, "fri-6")).toEqual([]);
  });

  it("acts on the whole link group of a chosen lesson", () => {
    const start = school([fixedOn("a", [], { linkGroup: "G" }), fixedOn("b", [], { classIds: ["c2"], linkGroup: "G" }), fixedOn("c", [])]);
    expect([...toggleLesson(start.assignments, new Set(), "b", true)]).toEqual(["a", "b"]);
    expect([...toggleLesson(start.assignments, new Set(["a", "b", "c"]), "a", false)]).toEqual(["c"]);
    const edit = pressFixedSlot(start, ["b"], slot("mon-2"));
    expect(edit.status).toBe("2 件の授業に、月 2限を固定として足しました。");
    expect(fixedAt({ ...start, assignments: edit.assignments! }, "mon-2")).toEqual(["a", "b"]);
  });

  it("asks for a choice first", () => {
    expect(pressFixedSlot(school([fixedOn("a", [])]), [], slot("mon-1"))).toEqual({
      status: "先に、「1. 授業を選ぶ」の一覧から授業を選んでください。",
    });
  });

  it("removes one slot from a lesson and its link group, repeats included", () => {
    const start = school([fixedOn("a", ["mon-9", "mon-9", "tue-1"], { linkGroup: "G" }), fixedOn("b", ["mon-9", "tue-1"], { classIds: ["c2"], linkGroup: "G" })]);
    const edit = removeFixedSlot(start, "a", slot("mon-9"));
    expect(edit.status).toBe("「1-1 数学」の、月 9限の固定を外しました。");
    expect(edit.assignments!.map((lesson) => lesson.fixedSlots.map(slotKey))).toEqual([["tue-1"], ["tue-1"]]);
  });
});

describe("what the screen shows", () => {
  it("counts a period over the chosen lessons, or over all without a choice", () => {
    const theStore = school([fixedOn("a", ["mon-1"], { teacherIds: ["t2"] }), fixedOn("b", ["mon-1"], { classIds: ["c2"] }), fixedOn("c", [])]);
    const problems = fixedSlotProblems(theStore);
    expect(gridPeriod(theStore.assignments, new Set(), slot("mon-1"), problems)).toEqual({ fixed: 2, chosen: 0, warning: true });
    expect(gridPeriod(theStore.assignments, new Set(["b", "c"]), slot("mon-1"), problems)).toEqual({ fixed: 1, chosen: 2, warning: false });
  });

  it("lays the fixed lessons out per class and per teacher", () => {
    const theStore = school([fixedOn("a", ["mon-2", "mon-8"], { teacherIds: ["t1"], classIds: ["c1", "c2"] }), fixedOn("b", ["tue-1"], { subjectId: "hr" })]);
    const index = indexRecords(theStore);
    const byClass = fixedOverview(index, "class", []);
    expect(byClass.columns).toHaveLength(30);
    expect(byClass.rows.map((row) => [row.label, [...row.cells].map(([key, entries]) => `${key}:${entries.map((entry) => entry.text).join(",")}`)])).toEqual([
      ["1-1", ["mon-2:数学", "tue-1:LHR"]],
      ["1-2", ["mon-2:数学"]],
    ]);
    const byTeacher = fixedOverview(index, "teacher", []);
    expect(byTeacher.rows.map((row) => row.label)).toEqual(["佐藤"]);
    expect(byTeacher.rows[0]!.cells.get("mon-2")).toEqual([
      { assignmentId: "a", slot: slot("mon-2"), text: "数学 1-1・1-2", title: "1-1・1-2 数学（佐藤）の固定を外す", warning: false },
    ]);
  });

  it("moves on the grid, skipping days without the period", () => {
    const days = [
      { key: "mon", periods: 6 },
      { key: "tue", periods: 0 },
      { key: "wed", periods: 4 },
      { key: "thu", periods: 6 },
    ] as const;
    expect(stepInPeriods(days, slot("mon-6"), "right")).toEqual(slot("thu-6"));
    expect(stepInPeriods(days, slot("mon-3"), "right")).toEqual(slot("wed-3"));
    expect(stepInPeriods(days, slot("thu-6"), "right")).toEqual(slot("thu-6"));
    expect(stepInPeriods(days, slot("wed-4"), "down")).toEqual(slot("wed-4"));
    expect(stepInPeriods(days, slot("wed-1"), "up")).toEqual(slot("wed-1"));
  });
});

describe("narrowing the lesson list", () => {
  const lessons = [
    assignment("x", { classIds: ["c2"], subjectId: "hr" }),
    assignment("y", { classIds: ["c1"], subjectId: "en", teacherIds: ["t1"] }),
    assignment("z", { classIds: ["c1"], subjectId: "ma" }),
    assignment("w", { classIds: [], subjectId: "ma" }),
  ];
  const index = indexRecords({ ...school(lessons), classes: [gradeClass("c1", "1-1"), { ...gradeClass("c2", "2-1"), grade: 2 }] });

  it("lists by first class, then subject, then id, and filters on every set field", () => {
    expect(filteredLessons(index, NO_FILTERS).map((lesson) => lesson.id)).toEqual(["z", "y", "x", "w"]);
    expect(filteredLessons(index, { ...NO_FILTERS, grade: "2" }).map((lesson) => lesson.id)).toEqual(["x"]);
    expect(filteredLessons(index, { ...NO_FILTERS, teacherId: "t1", classId: "c1" }).map((lesson) => lesson.id)).toEqual(["y"]);
  });

  it("offers what lessons have, and drops a subject of another area", () => {
    const choices = filterChoices(index, { ...NO_FILTERS, category: "英語" });
    expect(choices.categories).toEqual(["数学", "英語", "特別活動"]);
    expect(choices.subjects.map((entry) => entry.id)).toEqual(["en"]);
    expect(choices.grades).toEqual([1, 2]);
    expect(choices.teachers.map((entry) => entry.id)).toEqual(["t1"]);
    expect(withCategory(index, { ...NO_FILTERS, subjectId: "ma" }, "数学").subjectId).toBe("ma");
    expect(withCategory(index, { ...NO_FILTERS, subjectId: "ma" }, "英語").subjectId).toBe("");
    expect([...withLinkPartners(lessons, ["gone"])]).toEqual([]);
  });
});
