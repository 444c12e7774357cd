import { describe, expect, it } from "vitest";
import { assignmentFormOf, chosenSplit, detailsSummary, newAssignmentForm, saveAssignment, type AssignmentForm } from "../../../src/app/setup/assignmentForm";
import { createDefaultStore, normaliseAssignmentList } from "../../../src/model";
import { assignment, room, store, subject } from "../../helpers/storeFixtures";

const school = store({
  subjects: [subject("chem", "化学"), subject("pe", "体育")],
  rooms: [room("lab", "化学室"), room("gym", "体育館"), room("field", "グラウンド")],
  assignments: [
    assignment("a", { classIds: ["c1"], subjectId: "chem", weeklyPeriods: 3, sessionLengths: [2, 1], roomId: "lab", linkGroup: "組1" }),
    assignment("b", { classIds: ["c2"], subjectId: "chem", weeklyPeriods: 3, linkGroup: "組1" }),
    assignment("p", { classIds: ["c1"], subjectId: "pe", pulloutSources: [{ classId: "c9", subjectIds: [] }] }),
  ],
});

const form = (fields: Partial<AssignmentForm> = {}): AssignmentForm => ({ ...newAssignmentForm(school, "c1"), ...fields });

describe("the assignment editor's entries", () => {
  it("starts a new lesson on the first subject and room, once a week, avoiding the same day", () => {
    expect(newAssignmentForm(school, "c1")).toEqual({
      subjectId: "chem",
      classIds: ["c1"],
      teacherIds: [],
      roomIds: ["lab"],
      weeklyPeriods: 1,
      avoidSameDay: true,
      split: "1",
      allowSameDay: false,
      partnerIds: [],
      fixedSlots: [],
    });
    expect(newAssignmentForm(createDefaultStore(), undefined)).toMatchObject({ subjectId: "", classIds: [], roomIds: [] });
  });

  it("reads a lesson back with its split and its partners", () => {
    expect(assignmentFormOf(school.assignments, school.assignments[0]!)).toMatchObject({ split: "2+1", partnerIds: ["b"], roomIds: ["lab"] });
  });

  it.each([
    ["an offered split", { weeklyPeriods: 3, split: "2+1" }, [2, 1]],
    ["a split no longer offered falls back to the first choice", { weeklyPeriods: 4, split: "2+1" }, [1, 1, 1, 1]],
  ])("stands on %s", (_case, fields, expected) => {
    expect(chosenSplit(fields, school.settings.periodsPerDay)).toEqual(expected);
  });

  it.each([
    ["nothing special", form(), [1], ""],
    ["a long session and two rooms", form({ roomIds: ["lab", "gym"] }), [2, 1], "いま: 2コマ続き 1回 ＋ 1コマ 1回、教室2つ"],
    ["same day allowed and two partners", form({ allowSameDay: true, partnerIds: ["a", "b"] }), [1], "いま: 同じ日に2回あってよい、同時に動かす授業2件"],
  ])("sums up the detailed settings: %s", (_case, entries, lengths, expected) => {
    expect(detailsSummary(entries, lengths)).toBe(expected);
  });
});

describe("saving the assignment editor", () => {
  it.each([
    ["no subject", { subjectId: "" }],
    ["no class", { classIds: [] }],
  ])("does nothing without %s", (_case, fields) => {
    expect(saveAssignment(school, form(fields), null)).toBeNull();
  });

  it("appends a joint lesson with two teachers, several rooms and a long session", () => {
    const saved = saveAssignment(
      school,
      form({ subjectId: "pe", classIds: ["c1", "c2"], teacherIds: ["t1", "t2"], roomIds: ["gym", "", "field", "gym"], weeklyPeriods: 3, split: "2+1", allowSameDay: true }),
      null,
    )!;
    expect(saved.assignments.slice(0, 3)).toEqual(school.assignments);
    expect(saved.assignments[3]).toEqual({
      id: saved.id,
      classIds: ["c1", "c2"],
      subjectId: "pe",
      teacherIds: ["t1", "t2"],
      roomId: "gym",
      roomIds: ["gym", "field"],
      weeklyPeriods: 3,
      fixedSlots: [],
      avoidSameDay: true,
      sessionLengths: [2, 1],
      allowSameDay: true,
    });
  });

  it.each([
    ["one room gives only roomId", ["gym"], { roomId: "gym" }],
    ["no room gives an empty roomId", [], { roomId: "" }],
  ])("writes the room fields: %s", (_case, roomIds, expected) => {
    const saved = saveAssignment(school, form({ roomIds }), null)!;
    const { roomId, roomIds: list } = saved.assignments.at(-1)!;
    expect({ roomId, ...(list ? { roomIds: list } : {}) }).toEqual(expected);
  });

  it("keeps the id, link group, pull-out data and unknown members; drops what the form unset; moves the lesson last", () => {
    const extended = { ...school.assignments[2]!, sessionLengths: [2], allowSameDay: true as const, note: "他アプリ" };
    const before = { ...school, assignments: [extended, ...school.assignments.slice(0, 2)] };
    const saved = saveAssignment(before, { ...assignmentFormOf(before.assignments, extended), allowSameDay: false, weeklyPeriods: 2, split: "1+1" }, "p")!;
    expect(saved.id).toBe("p");
    expect(saved.assignments.map((a) => a.id)).toEqual(["a", "b", "p"]);
    expect(saved.assignments[2]).toEqual({
      id: "p",
      classIds: ["c1"],
      subjectId: "pe",
      teacherIds: [],
      roomId: "",
      weeklyPeriods: 2,
      fixedSlots: [],
      avoidSameDay: false,
      pulloutSources: [{ classId: "c9", subjectIds: [] }],
      note: "他アプリ",
    });
  });

  it("links the chosen partners and unlinks the ones unticked", () => {
    const grouped = saveAssignment(school, form({ subjectId: "chem", partnerIds: ["a"] }), null)!;
    expect(grouped.assignments.filter((a) => a.linkGroup === "組1").map((a) => a.id)).toEqual(["a", "b", grouped.id]);
    const ungrouped = saveAssignment(school, { ...assignmentFormOf(school.assignments, school.assignments[0]!), partnerIds: [] }, "a")!;
    expect(normaliseAssignmentList(ungrouped.assignments).some((a) => a.linkGroup)).toBe(false);
  });
});
