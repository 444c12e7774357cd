import { describe, expect, it } from "vitest";
import { applyRules, reportLines, ruleGroups, schoolFacts, type SubjectRule } from "../../../../src/app/setup/subjectRules";
import { roomIdsOf, type Assignment, type Store, type Teacher } from "../../../../src/model";
import { cells, slot } from "../../../helpers/storeFixtures";
import { countingIds, lesson, placeholder, realTeacher, ruleSchool } from "./ruleSchool";

function run(store: Store, rules: SubjectRule[]) {
  return applyRules(store, rules, countingIds());
}

/** "id[classes|teachers|rooms]" per lesson, in list order. */
function lessonsOf(result: { assignments: readonly Assignment[] }): string[] {
  return result.assignments.map((a) => `${a.id}[${a.classIds.join(",")}|${a.teacherIds.join(",")}|${roomIdsOf(a).join(",")}]`);
}

function linesOf(result: ReturnType<typeof run>): string[] {
  return reportLines(result.report).map((line) => (line.note ? `⚠ ${line.text}` : line.text));
}

const T = (...ids: string[]): Teacher[] => ids.map((id) => realTeacher(id));
const pe = (id: string, classIds: string[], teacherIds: string[], fields: Partial<Assignment> = {}) =>
  lesson(id, classIds, "pe", teacherIds, { weeklyPeriods: 3, roomId: "gym", ...fields });
const math = (id: string, classIds: string[], teacherIds: string[], fields: Partial<Assignment> = {}) =>
  lesson(id, classIds, "math", teacherIds, { weeklyPeriods: 3, ...fields });

const NO_CHANGE = "変わる所はありません。";
const ALL_KEPT = "いまの時間割のコマは、すべて残ります。";
const removedCells = (n: number) => `いまの時間割から、${n} コマが外れます（クラスのコマで数えています）。外れたコマは「2 組む」で置き直してください。`;

interface Case {
  readonly store: Store;
  readonly rules: SubjectRule[];
  readonly lessons: string[];
  readonly lines: string[];
}

function expectCase({ store, rules, lessons, lines }: Case) {
  const result = run(store, rules);
  expect(lessonsOf(result)).toEqual(lessons);
  expect(linesOf(result)).toEqual(lines);
  return result;
}

const fourPe = (weekly: number[] = [3, 3, 3, 3]) =>
  ruleSchool({ teachers: T("t1", "t2", "t3", "t4"), assignments: weekly.map((w, at) => pe(`pe${at + 1}`, [`c1-${at + 1}`], [`t${at + 1}`], { weeklyPeriods: w })) });

describe("joining classes", () => {
  it.each<[string, Case]>([
    [
      "pairs keep the first class's ids and both real teachers",
      {
        store: fourPe(),
        rules: [{ targetKey: "subject:pe", join: "pairs" }],
        lessons: ["pe1[c1-1,c1-2|t1,t2|gym]", "pe3[c1-3,c1-4|t3,t4|gym]"],
        lines: ["授業 4 件 → 2 件になります（変わる・新しくできる授業 2 件）。"],
      },
    ],
    [
      "classes with different weekly counts stay apart, with a note",
      {
        store: fourPe([3, 2, 3, 3]),
        rules: [{ targetKey: "subject:pe", join: "pairs" }],
        lessons: ["pe1[c1-1|t1|gym]", "pe2[c1-2|t2|gym]", "pe3[c1-3,c1-4|t3,t4|gym]"],
        lines: [
          "授業 4 件 → 3 件になります（変わる・新しくできる授業 1 件）。",
          "⚠ 「体育」: 1-1・1-2 は週コマ数が違うので、まとめて合同にできません。週コマ数が同じクラスどうしだけをまとめます。",
        ],
      },
    ],
    [
      "custom groups: a class taken by an earlier group is not taken again; the rest stay alone",
      {
        store: fourPe(),
        rules: [{ targetKey: "subject:pe", join: "custom", joinGroups: [["c1-3", "c1-1"], ["c1-3", "c1-4"]] }],
        lessons: ["pe1[c1-1,c1-3|t1,t3|gym]", "pe2[c1-2|t2|gym]", "pe4[c1-4|t4|gym]"],
        lines: ["授業 4 件 → 3 件になります（変わる・新しくできる授業 1 件）。"],
      },
    ],
    [
      "by grade, whatever the lessons' order",
      {
        store: ruleSchool({
          teachers: T("t1"),
          assignments: ["c2-1", "c1-1", "c1-2", "c2-2"].map((id, at) => pe(`pe${at + 1}`, [id], ["t1"])),
        }),
        rules: [{ targetKey: "subject:pe", join: "grade" }],
        lessons: ["pe2[c1-1,c1-2|t1|gym]", "pe1[c2-1,c2-2|t1|gym]"],
        lines: ["授業 4 件 → 2 件になります（変わる・新しくできる授業 2 件）。", "授業に付ける教員が、延べ 2 人ぶん減ります。"],
      },
    ],
    [
      "placeholders: a joint takes only as many as its lessons had",
      {
        store: ruleSchool({
          teachers: [realTeacher("t1"), placeholder("p1", "保健体育", 1), placeholder("p2", "保健体育", 2)],
          assignments: [pe("pe1", ["c1-1"], ["p1"]), pe("pe2", ["c1-2"], ["p2", "t1"])],
        }),
        rules: [{ targetKey: "subject:pe", join: "program" }],
        lessons: ["pe1[c1-1,c1-2|t1,p1|gym]"],
        lines: ["授業 2 件 → 1 件になります（変わる・新しくできる授業 1 件）。", "授業に付ける教員が、延べ 1 人ぶん減ります。", "受け持つ授業が無くなる仮の教員 1 人を消します（保健体育2）。"],
      },
    ],
  ])("%s", (_case, example) => {
    expectCase(example);
  });

  it("splits a joint lesson: the new part gets the least loaded placeholder and its class's home room, both keep the placement", () => {
    const store = ruleSchool({
      teachers: [placeholder("p1", "保健体育", 1), placeholder("p2", "保健体育", 2)],
      assignments: [pe("pe12", ["c1-1", "c1-2"], ["p1"], { roomId: "r1-2", weeklyPeriods: 2 })],
      timetable: cells("pe12", "mon-1", "tue-1"),
    });
    const result = expectCase({
      store,
      rules: [{ targetKey: "subject:pe", join: "perClass" }],
      lessons: ["pe12[c1-1|p1|r1-1]", "assignment-1[c1-2|p2|r1-2]"],
      lines: ["授業 1 件 → 2 件になります（変わる・新しくできる授業 2 件）。", "授業に付ける教員が、延べ 1 人ぶん増えます。", ALL_KEPT],
    });
    expect(result.timetable).toEqual([...cells("pe12", "mon-1", "tue-1"), ...cells("assignment-1", "mon-1", "tue-1")]);
    expect(result.teachers.find((t) => t.id === "p2")?.subjectIds).toEqual(["pe"]);
  });

  it.each([
    ["in the same periods, the joint keeps them", ["mon-1", "tue-1"], cells("pe1", "mon-1", "tue-1"), ALL_KEPT],
    ["in different periods, the joint is unplaced", ["mon-2", "tue-2"], [], removedCells(4)],
  ])("joins a pair placed %s", (_case, secondSlots, timetable, line) => {
    const store = ruleSchool({
      teachers: T("t1", "t2"),
      assignments: [pe("pe1", ["c1-1"], ["t1"], { weeklyPeriods: 2 }), pe("pe2", ["c1-2"], ["t2"], { weeklyPeriods: 2 })],
      timetable: [...cells("pe1", "mon-1", "tue-1"), ...cells("pe2", ...secondSlots)],
    });
    const result = run(store, [{ targetKey: "subject:pe", join: "pairs" }]);
    expect(result.timetable).toEqual(timetable);
    expect(linesOf(result)).toEqual(["授業 2 件 → 1 件になります（変わる・新しくできる授業 1 件）。", line]);
  });

  it("joins fixed periods and the same-day exception", () => {
    const store = ruleSchool({
      teachers: T("t1", "t2"),
      assignments: [
        pe("pe1", ["c1-1"], ["t1"], { fixedSlots: [slot("wed-6"), slot("mon-1")] }),
        pe("pe2", ["c1-2"], ["t2"], { fixedSlots: [slot("mon-1")], allowSameDay: true, roomId: "r1-2", roomIds: ["r1-2", "gym"] }),
      ],
    });
    const [joint] = run(store, [{ targetKey: "subject:pe", join: "pairs" }]).assignments;
    expect(joint).toEqual({ ...pe("pe1", ["c1-1", "c1-2"], ["t1", "t2"]), fixedSlots: [slot("wed-6"), slot("mon-1")], allowSameDay: true });
  });
});

const twoMath = (teachers: Teacher[], first: string[], second?: string[]) =>
  ruleSchool({ teachers, assignments: [math("m1", ["c1-1"], first), ...(second ? [math("m2", ["c1-2"], second)] : [])] });

describe("teacher counts", () => {
  it.each<[string, Case]>([
    [
      "no placeholder of the category and no making: the least loaded of any subject",
      {
        store: ruleSchool({
          teachers: [realTeacher("t1"), placeholder("ja", "国語", 1), placeholder("en", "英語", 1)],
          assignments: [math("m1", ["c1-1"], ["t1"]), lesson("x", ["c1-2"], "lab", ["ja"])],
        }),
        rules: [{ targetKey: "subject:math", teacherCount: 2 }],
        lessons: ["m1[c1-1|t1,en|]", "x[c1-2|ja|]"],
        lines: ["授業 2 件のうち、1 件が変わります（件数は変わりません）。", "授業に付ける教員が、延べ 1 人ぶん増えます。"],
      },
    ],
    [
      "making one: named after the category with the next free number",
      {
        store: twoMath([realTeacher("t1"), realTeacher("named", "数学1"), placeholder("en", "英語", 1)], ["t1"]),
        rules: [{ targetKey: "subject:math", teacherCount: 2, addTeachers: true }],
        lessons: ["m1[c1-1|t1,teacher-1|]"],
        lines: ["授業 1 件のうち、1 件が変わります（件数は変わりません）。", "授業に付ける教員が、延べ 1 人ぶん増えます。", "仮の教員を 1 人足します（数学2）。"],
      },
    ],
    [
      "a placeholder loaded past the heaviest load before is not taken when one can be made",
      {
        store: ruleSchool({
          teachers: [realTeacher("t1"), placeholder("p1", "数学", 1)],
          assignments: [math("m1", ["c1-1"], ["t1"], { weeklyPeriods: 4 }), math("m2", ["c1-2"], ["p1"], { weeklyPeriods: 2 })],
        }),
        rules: [{ targetKey: "subject:math", teacherCount: 2, addTeachers: true }],
        lessons: ["m1[c1-1|t1,teacher-1|]", "m2[c1-2|p1,teacher-2|]"],
        lines: ["授業 2 件のうち、2 件が変わります（件数は変わりません）。", "授業に付ける教員が、延べ 2 人ぶん増えます。", "仮の教員を 2 人足します（数学2、数学3）。"],
      },
    ],
    [
      "hand-entered teachers stay above the count",
      {
        store: twoMath(T("t1", "t2"), ["t1", "t2"]),
        rules: [{ targetKey: "subject:math", teacherCount: 1 }],
        lessons: ["m1[c1-1|t1,t2|]"],
        lines: [NO_CHANGE, "⚠ 「数学I」ほか: 手で入れた教員は外さないので、1 件の授業は 1 人より多いままです。"],
      },
    ],
    [
      "placeholders go from the end; those left without lessons go, a homeroom teacher stays",
      {
        store: twoMath(
          [realTeacher("t1"), placeholder("p1", "数学", 1), placeholder("p2", "数学", 2), { ...placeholder("p3", "数学", 3), homeroomClassId: "c1-1" }],
          ["p1", "t1", "p3", "p2"],
        ),
        rules: [{ targetKey: "subject:math", teacherCount: 1.4 }],
        lessons: ["m1[c1-1|t1|]"],
        lines: ["授業 1 件のうち、1 件が変わります（件数は変わりません）。", "授業に付ける教員が、延べ 3 人ぶん減ります。", "受け持つ授業が無くなる仮の教員 2 人を消します（数学1、数学2）。"],
      },
    ],
    [
      "too few placeholders: the shortage is counted in places",
      {
        store: twoMath(T("t1", "t2"), ["t1"], ["t2"]),
        rules: [{ targetKey: "subject:math", teacherCount: 3 }],
        lessons: ["m1[c1-1|t1|]", "m2[c1-2|t2|]"],
        lines: [NO_CHANGE, "⚠ 「数学I」ほか: 足せる仮の教員が、延べ 4 人ぶん足りません。「足りなければ仮の教員を増やす」を入れると、仮の教員を作って足します。"],
      },
    ],
    [
      "a link group's teachers are not taken for its other lessons",
      {
        store: ruleSchool({
          teachers: [realTeacher("t1"), placeholder("a1", "芸術", 1), placeholder("a2", "芸術", 2)],
          assignments: [
            lesson("m", ["c1-1"], "music", ["t1"], { linkGroup: "1-1 選択" }),
            lesson("a", ["c1-1"], "art", ["a1"], { linkGroup: "1-1 選択" }),
          ],
        }),
        rules: [{ targetKey: "elective:1:選択", teacherCount: 2 }],
        lessons: ["m[c1-1|t1,a2|]", "a[c1-1|a1|]"],
        lines: [
          "授業 2 件のうち、1 件が変わります（件数は変わりません）。",
          "授業に付ける教員が、延べ 1 人ぶん増えます。",
          "⚠ 「音楽I」ほか: 足せる仮の教員が、延べ 1 人ぶん足りません。「足りなければ仮の教員を増やす」を入れると、仮の教員を作って足します。",
        ],
      },
    ],
  ])("%s", (_case, example) => {
    expectCase(example);
  });

  it("removes silently a placeholder it made and a later rule took away again", () => {
    const store = twoMath(T("t1"), ["t1"]);
    const result = run(store, [
      { targetKey: "subject:math", teacherCount: 2, addTeachers: true },
      { targetKey: "subject:math", teacherCount: 1 },
    ]);
    expect(linesOf(result)).toEqual([NO_CHANGE]);
    expect(result.teachers).toBe(store.teachers);
  });
});

describe("session lengths", () => {
  const threeLessons = (fields: Partial<Assignment>[] = [{}, {}, {}]) =>
    ruleSchool({ assignments: fields.map((extra, at) => math(`m${at + 1}`, [`c1-${at + 1}`], [], extra)) });

  it.each<[string, Store, SubjectRule, string[]]>([
    [
      "shapes by weekly count",
      threeLessons([{}, { weeklyPeriods: 2 }, {}]),
      { targetKey: "subject:math", sessionsByWeekly: { "3": [2, 1], "2": [2] } },
      ["授業 3 件のうち、3 件が変わります（件数は変わりません）。", "回の切り方: 週2コマ → 2（1件）、週3コマ → 2+1（2件）。"],
    ],
    [
      "a shape that does not add up to the weekly count is refused",
      threeLessons(),
      { targetKey: "subject:math", sessionsByWeekly: { "3": [2, 2] } },
      [NO_CHANGE, "⚠ 回の切り方「2+2」は、週3コマの授業に合わないので、当てません。"],
    ],
    [
      "a shape longer than the longest day is refused",
      { ...threeLessons(), settings: { ...ruleSchool().settings, periodsPerDay: { mon: 2, tue: 2, wed: 2, thu: 2, fri: 2, sat: 0, sun: 0 } } },
      { targetKey: "subject:math", sessionsByWeekly: { "3": [3] } },
      [NO_CHANGE, "⚠ 回の切り方「3」は、週3コマの授業に合わないので、当てません。"],
    ],
    [
      "prefer3 with four as 3+1",
      threeLessons([{ weeklyPeriods: 4 }, { weeklyPeriods: 5 }, { weeklyPeriods: 3, sessionLengths: [3] }]),
      { targetKey: "subject:math", sessions: "prefer3", fourAs: "3+1" },
      ["授業 3 件のうち、2 件が変わります（件数は変わりません）。", "回の切り方: 週4コマ → 3+1（1件）、週5コマ → 3+2（1件）。"],
    ],
    [
      "back to single periods",
      threeLessons([{ sessionLengths: [2, 1] }, {}, {}]),
      { targetKey: "subject:math", sessions: "single" },
      ["授業 3 件のうち、1 件が変わります（件数は変わりません）。", "回の切り方: 週3コマ → 1コマずつ（1件）。"],
    ],
    [
      "fixed periods that no longer fit are counted; those outside the week are not",
      threeLessons([{ fixedSlots: [slot("mon-1"), slot("mon-3")] }, { fixedSlots: [slot("tue-1"), slot("tue-2"), slot("tue-3"), slot("sat-1")] }, {}]),
      { targetKey: "subject:math", sessions: "all" },
      [
        "授業 3 件のうち、3 件が変わります（件数は変わりません）。",
        "回の切り方: 週3コマ → 3（3件）。",
        "固定のコマが回の切り方に合わなくなる授業が 1 件あります。固定は消しません。「先に決めるコマ」で直してください。",
      ],
    ],
  ])("%s", (_case, store, rule, lines) => {
    expect(linesOf(run(store, [rule]))).toEqual(lines);
  });

  it("takes placed periods away from a lesson whose new sessions they do not fit", () => {
    const store = ruleSchool({
      assignments: [math("m1", ["c1-1"], [], { weeklyPeriods: 2 }), math("m2", ["c1-2"], [], { weeklyPeriods: 2 })],
      timetable: [...cells("m1", "mon-1", "wed-1"), ...cells("m2", "mon-1", "mon-2")],
    });
    const result = run(store, [{ targetKey: "subject:math", sessions: "prefer2" }]);
    expect(result.timetable).toEqual(cells("m2", "mon-1", "mon-2"));
    expect(linesOf(result).at(-1)).toBe(removedCells(2));
  });
});

describe("same day", () => {
  it.each([
    ["allow", 2, { avoidSameDay: false, allowSameDay: true }],
    ["avoid", 2, { avoidSameDay: true, allowSameDay: undefined }],
    ["avoid", 1, { avoidSameDay: false, allowSameDay: undefined }],
  ] as const)("%s on a lesson of %d weekly periods", (sameDay, weekly, fields) => {
    const store = ruleSchool({ assignments: [math("m1", ["c1-1"], [], { weeklyPeriods: weekly, avoidSameDay: sameDay === "allow", allowSameDay: true })] });
    const [after] = run(store, [{ targetKey: "subject:math", sameDay }]).assignments;
    expect({ avoidSameDay: after!.avoidSameDay, allowSameDay: after!.allowSameDay }).toEqual(fields);
  });
});

describe("chosen lessons of a row", () => {
  const electives = () =>
    ruleSchool({
      assignments: [
        lesson("m1", ["c1-1"], "music", [], { linkGroup: "1-1 選択" }),
        lesson("a1", ["c1-1"], "art", [], { linkGroup: "1-1 選択" }),
        lesson("m2", ["c1-2"], "music", [], { linkGroup: "1-2 選択" }),
        lesson("a2", ["c1-2"], "art", [], { linkGroup: "1-2 選択" }),
      ],
    });

  it("splits the whole link group of a chosen elective lesson alike", () => {
    const result = run(electives(), [{ targetKey: "elective:1:選択", assignmentIds: ["m1"], sessions: "all" }]);
    expect(result.assignments.map((a) => `${a.id}:${a.sessionLengths?.join("+") ?? "-"}`)).toEqual(["m1:2", "a1:2", "m2:-", "a2:-"]);
  });

  it("never joins or merges a part of a row, and says so", () => {
    const result = run(fourPe(), [{ targetKey: "subject:pe", assignmentIds: ["pe1", "pe2"], join: "pairs", sameDay: "allow" }]);
    expect(lessonsOf(result)).toHaveLength(4);
    expect(result.assignments.filter((a) => a.allowSameDay).map((a) => a.id)).toEqual(["pe1", "pe2"]);
    expect(linesOf(result).at(-1)).toBe("⚠ 合同にするクラス・選択の群のまとめ方は、科目の全部に当てる決まりです。授業を選んでいるときは、当てません。");
  });

  it.each([
    ["an unknown row", { targetKey: "subject:nothing", sessions: "single" }],
    ["no chosen lesson left", { targetKey: "subject:pe", assignmentIds: ["gone"], sameDay: "allow" }],
    ["nothing to change", { targetKey: "subject:pe" }],
  ] as const)("skips %s", (_case, rule) => {
    const store = fourPe();
    const result = run(store, [rule]);
    expect(result.report.changes).toBe(false);
    expect(result.assignments).toBe(store.assignments);
  });
});

describe("merging elective groups", () => {
  it("merges a program's classes: one joint lesson per subject, one link group, placements dropped where they differ", () => {
    const store = ruleSchool({
      teachers: [realTeacher("art"), placeholder("p1", "芸術", 1), placeholder("p2", "芸術", 2)],
      assignments: [
        lesson("m1", ["c1-1"], "music", ["p1"], { roomId: "music", linkGroup: "1-1 選択A" }),
        lesson("a1", ["c1-1"], "art", ["art"], { roomId: "r1-1", linkGroup: "1-1 選択A" }),
        lesson("m2", ["c1-2"], "music", ["p2"], { roomId: "music", linkGroup: "1-2 選択A" }),
        lesson("a2", ["c1-2"], "art", ["art"], { roomId: "r1-2", linkGroup: "1-2 選択A" }),
      ],
      timetable: [...cells("m1", "mon-1", "tue-1"), ...cells("a1", "mon-1", "tue-1"), ...cells("m2", "wed-1", "thu-1"), ...cells("a2", "wed-1", "thu-1")],
    });
    const result = expectCase({
      store,
      rules: [{ targetKey: "elective:1:選択A", merge: "program" }],
      lessons: ["m1[c1-1,c1-2|p1|music]", "a1[c1-1,c1-2|art|r1-1]"],
      lines: [
        "授業 4 件 → 2 件になります（変わる・新しくできる授業 2 件）。",
        "授業に付ける教員が、延べ 2 人ぶん減ります。",
        "受け持つ授業が無くなる仮の教員 1 人を消します（芸術2）。",
        "使われなくなる教室が 1 室あります（1-2教室）。教室そのものは消しません。",
        removedCells(8),
      ],
    });
    expect(result.assignments.map((a) => a.linkGroup)).toEqual(["普通科（1年） 選択A", "普通科（1年） 選択A"]);
    expect(result.timetable).toEqual([]);
    const rows = ruleGroups(schoolFacts({ ...store, ...result }), result.assignments);
    expect(rows.map((row) => [row.key, row.joinText])).toEqual([["elective:1:選択A", "同じ学科でまとめる"]]);
  });

  const gradeGroup = (calliRoom: string) => [
    lesson("m1", ["c1-1"], "music", ["p1"], { roomId: "music", linkGroup: "1-1 選択B" }),
    lesson("a1", ["c1-1"], "art", ["yamada"], { roomId: "r1-1", linkGroup: "1-1 選択B" }),
    lesson("c2", ["c1-2"], "calli", ["p1", "yamada"], { roomId: calliRoom, linkGroup: "1-2 選択B" }),
    lesson("a2", ["c1-2"], "art", ["yamada"], { roomId: "r1-2", linkGroup: "1-2 選択B" }),
  ];
  const yamadaNote = "⚠ 選択の群「選択B」: 同じ時間の2つの授業に、同じ教員「山田」が入っています。授業割り当てで直してください。";

  it.each<[string, string, boolean, string[], string[]]>([
    [
      "a shared placeholder without a spare, a shared real teacher, a shared homeroom replaced",
      "r1-1",
      false,
      ["m1[c1-1|p1|music]", "a1[c1-1,c1-2|yamada|r1-1]", "c2[c1-2|p1,yamada|r1-2]"],
      [
        "⚠ 選択の群「選択B」: 同じ時間に教える仮の教員が足りません（書道I）。「足りなければ仮の教員を増やす」を入れるか、授業割り当てで直してください。",
        yamadaNote,
      ],
    ],
    [
      "a placeholder made for the shared one; a shared special room stays and is counted",
      "music",
      true,
      ["m1[c1-1|p1|music]", "a1[c1-1,c1-2|yamada|r1-1]", "c2[c1-2|teacher-1,yamada|music]"],
      [
        "仮の教員を 1 人足します（芸術2）。",
        "使われなくなる教室が 1 室あります（1-2教室）。教室そのものは消しません。",
        yamadaNote,
        "⚠ 選択の群「選択B」: 同じ時間の授業で、教室が重なるものが 1 件あります。「3 見る・印刷する」の教室別の表で、教室を直してください。",
      ],
    ],
  ])("merges a grade: %s", (_case, calliRoom, addTeachers, lessons, lines) => {
    const store = ruleSchool({ teachers: [realTeacher("yamada", "山田"), placeholder("p1", "芸術", 1)], assignments: gradeGroup(calliRoom) });
    const result = run(store, [{ targetKey: "elective:1:選択B", merge: "grade", addTeachers }]);
    expect(lessonsOf(result)).toEqual(lessons);
    expect(result.assignments.every((a) => a.linkGroup === "1年 選択B")).toBe(true);
    expect(linesOf(result).slice(2)).toEqual(lines);
  });

  it("keeps classes with other lessons apart and never reuses a group name taken outside the row", () => {
    const store = ruleSchool({
      assignments: [
        lesson("m1", ["c1-1"], "music", [], { linkGroup: "1-1 選択A" }),
        lesson("a1", ["c1-1"], "art", [], { linkGroup: "1-1 選択A" }),
        lesson("m2", ["c1-2"], "music", [], { linkGroup: "1-2 選択A", weeklyPeriods: 3 }),
        lesson("a2", ["c1-2"], "art", [], { linkGroup: "1-2 選択A", weeklyPeriods: 3 }),
        // Named like grade 1's group, but its classes are in grade 2: another row.
        lesson("x1", ["c2-1"], "music", [], { linkGroup: "普通科（1年） 選択A" }),
        lesson("x2", ["c2-1"], "art", [], { linkGroup: "普通科（1年） 選択A" }),
      ],
    });
    const result = run(store, [{ targetKey: "elective:1:選択A", merge: "program" }]);
    expect(result.assignments.map((a) => `${a.id}:${a.linkGroup}`)).toEqual([
      // Each subject's results stand where its first lesson stood.
      "m1:普通科（1年） 選択A-2",
      "m2:普通科（1年） 選択A-3",
      "a1:普通科（1年） 選択A-2",
      "a2:普通科（1年） 選択A-3",
      "x1:普通科（1年） 選択A",
      "x2:普通科（1年） 選択A",
    ]);
    expect(linesOf(result).at(-1)).toBe("⚠ 選択の群「選択A」: 週コマ数か回の切り方が違うクラスがあるので、同じものどうしだけをまとめます。");
  });
});

describe("timetable repair", () => {
  it("takes out the periods where a changed lesson now clashes or its new teacher cannot teach", () => {
    const store = ruleSchool({
      teachers: [realTeacher("t1"), { ...placeholder("p1", "数学", 1), unavailableSlots: [slot("tue-1")] }],
      assignments: [math("m1", ["c1-1"], ["t1"], { weeklyPeriods: 3 }), math("m2", ["c1-2"], ["p1"], { weeklyPeriods: 2 })],
      timetable: [...cells("m1", "mon-1", "tue-1", "thu-1"), ...cells("m2", "mon-1", "wed-1")],
    });
    const result = run(store, [{ targetKey: "subject:math", teacherCount: 2 }]);
    expect(result.timetable).toEqual([...cells("m1", "thu-1"), ...cells("m2", "mon-1", "wed-1")]);
    expect(linesOf(result)).toEqual([
      "授業 2 件のうち、1 件が変わります（件数は変わりません）。",
      "授業に付ける教員が、延べ 1 人ぶん増えます。",
      removedCells(2),
      "⚠ 「数学I」ほか: 足せる仮の教員が、延べ 1 人ぶん足りません。「足りなければ仮の教員を増やす」を入れると、仮の教員を作って足します。",
    ]);
  });
});
