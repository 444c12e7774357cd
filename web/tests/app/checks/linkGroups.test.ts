import { describe, expect, it } from "vitest";
import { linkGroupIssues, linkGroupIssueText } from "../../../src/app/checks";
import { assignment, gradeClass, store, subject, teacher } from "../../helpers/storeFixtures";

const school = {
  classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2")],
  subjects: [subject("math", "数学"), subject("eng", "英語")],
  teachers: [teacher("t1", "山田"), teacher("t2", "佐藤")],
};

describe("link-group issues", () => {
  it.each([
    ["a group of one", [assignment("a", { linkGroup: "L" })], []],
    [
      "different weekly periods (the session split is not compared then)",
      [assignment("a", { linkGroup: "L", weeklyPeriods: 2 }), assignment("b", { linkGroup: "L", weeklyPeriods: 3, sessionLengths: [3] })],
      [{ kind: "weekly-mismatch", linkGroup: "L", assignmentIds: ["a", "b"] }],
    ],
    [
      "the same weekly periods split differently",
      [
        assignment("a", { linkGroup: "L", weeklyPeriods: 3, sessionLengths: [2, 1] }),
        assignment("b", { linkGroup: "L", weeklyPeriods: 3 }),
        assignment("c", { linkGroup: "L", weeklyPeriods: 3, sessionLengths: [2, 1] }),
      ],
      [{ kind: "sessions-mismatch", linkGroup: "L", assignmentIds: ["a", "b", "c"] }],
    ],
    [
      "listed lengths that come out the same",
      [
        assignment("a", { linkGroup: "L", weeklyPeriods: 2, sessionLengths: [2, 2] }),
        assignment("b", { linkGroup: "L", weeklyPeriods: 2, sessionLengths: [5] }),
      ],
      [],
    ],
    [
      "teachers in two lessons, groups in order of first appearance",
      [
        assignment("x", { linkGroup: "M", teacherIds: ["t2"] }),
        assignment("a", { linkGroup: "L", teacherIds: ["t1", "t2"] }),
        assignment("b", { linkGroup: "L", teacherIds: ["t2"] }),
        assignment("y", { linkGroup: "M", teacherIds: ["t1"] }),
        assignment("c", { linkGroup: "L", teacherIds: ["t1", "t2"] }),
      ],
      [
        { kind: "teacher-shared", linkGroup: "L", assignmentIds: ["a", "c"], teacherId: "t1" },
        { kind: "teacher-shared", linkGroup: "L", assignmentIds: ["a", "b", "c"], teacherId: "t2" },
      ],
    ],
  ])("%s", (_case, assignments, expected) => {
    expect(linkGroupIssues(assignments)).toEqual(expected);
  });

  it.each([
    [
      { kind: "weekly-mismatch", linkGroup: "L", assignmentIds: ["a", "b"] },
      "同時に動かす授業（「1-1 数学」、「1-1・? 授業」）の週コマ数がそろっていません。同じコマに置くので、週コマ数を同じにしてください。",
    ],
    [
      { kind: "sessions-mismatch", linkGroup: "L", assignmentIds: ["b", "gone"] },
      "同時に動かす授業（「1-1・? 授業」、「授業」）の回の切り方がそろっていません。同じ切り方にしてください。",
    ],
    [
      { kind: "teacher-shared", linkGroup: "L", assignmentIds: ["a", "c"], teacherId: "t2" },
      "同時に動かす授業（「1-1 数学」、「クラスなし 英語」）に、同じ教員（教員「佐藤」）が入っています。同じコマに2つの授業は教えられません。",
    ],
  ] as const)("text of %j", (issue, text) => {
    const assignments = [
      assignment("a", { classIds: ["c1"], subjectId: "math" }),
      assignment("b", { classIds: ["c1", "gone"], subjectId: "nothing" }),
      assignment("c", { subjectId: "eng" }),
    ];
    expect(linkGroupIssueText(store({ ...school, assignments }), issue)).toBe(text);
  });
});
