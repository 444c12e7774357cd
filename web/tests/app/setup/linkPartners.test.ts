import { describe, expect, it } from "vitest";
import { indexRecords } from "../../../src/app/checks";
import { noPartnersText, partnerCandidates, partnerText, partnerWarnings } from "../../../src/app/setup/linkPartners";
import { assignment, gradeClass, store, subject, teacher } from "../../helpers/storeFixtures";

const school = store({
  classes: [gradeClass("c1", "2-1"), gradeClass("c2", "2-2"), gradeClass("c3", "2-3")],
  subjects: [subject("phys", "物理"), subject("bio", "生物"), subject("geo", "地理探究")],
  teachers: [teacher("t1", "山田"), teacher("t2", "佐藤")],
  assignments: [
    assignment("phys", { classIds: ["c1", "c2"], subjectId: "phys", weeklyPeriods: 3, teacherIds: ["t1"] }),
    assignment("bio", { classIds: ["c2"], subjectId: "bio", weeklyPeriods: 3, sessionLengths: [2, 1], teacherIds: ["t1", "t2"] }),
    assignment("geo", { classIds: ["c3"], subjectId: "geo", weeklyPeriods: 2 }),
  ],
});
const index = indexRecords(school);

describe("partners offered for a link group", () => {
  it.each([
    ["lessons sharing a chosen class", ["c2"], [], false, ["phys", "bio"], 1],
    ["a chosen partner stays offered", ["c1"], ["geo"], false, ["phys", "geo"], 1],
    ["every other lesson on request", ["c1"], [], true, ["phys", "bio", "geo"], 0],
  ])("%s", (_case, classIds, chosen, showAll, shown, hidden) => {
    const candidates = partnerCandidates(school.assignments, null, classIds, new Set(chosen), showAll);
    expect(candidates.shown.map((a) => a.id)).toEqual(shown);
    expect(candidates.hidden).toBe(hidden);
  });

  it("never offers the edited lesson itself", () => {
    expect(partnerCandidates(school.assignments, "phys", ["c1", "c2"], new Set(), false).shown.map((a) => a.id)).toEqual(["bio"]);
  });

  it.each([
    [0, "ほかの授業が、まだありません。"],
    [2, "同じクラスの授業が、ほかにありません。"],
  ])("says why nothing is offered with %i other lessons", (others, text) => {
    expect(noPartnersText(others)).toBe(text);
  });

  it("names a partner with its weekly periods and teachers", () => {
    expect(partnerText(index, school.assignments[0]!)).toBe("2-1・2-2 物理（週 3 コマ・山田）");
    expect(partnerText(index, school.assignments[2]!)).toBe("2-3 地理探究（週 2 コマ・担当なし）");
  });
});

describe("warnings about a chosen partner", () => {
  const bio = school.assignments[1]!;
  it.each([
    ["agreeing in everything", { weeklyPeriods: 3, sessionLengths: [2, 1], teacherIds: [] }, []],
    [
      "different weekly periods (the split is then not compared)",
      { weeklyPeriods: 2, sessionLengths: [2], teacherIds: [] },
      ["「2-2 生物」は週 3 コマです。この授業（週 2 コマ）と同じにしてください。"],
    ],
    [
      "a different split and shared teachers",
      { weeklyPeriods: 3, sessionLengths: [1, 1, 1], teacherIds: ["t2", "t1", "t9"] },
      [
        "「2-2 生物」の回の切り方は 2+1 です。この授業（1+1+1）と同じにしてください。",
        "「2-2 生物」と、担当（山田・佐藤）が同じです。同じコマに2つの授業は教えられません。",
      ],
    ],
  ])("%s", (_case, lesson, expected) => {
    expect(partnerWarnings(index, bio, lesson)).toEqual(expected);
  });
});
