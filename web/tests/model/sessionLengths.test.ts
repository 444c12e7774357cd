import { describe, expect, it } from "vitest";
import { roomIdsOf, sessionLengthsFrom, sessionLengthsOf, type Assignment } from "../../src/model";

describe("sessionLengthsFrom", () => {
  it.each([
    { list: undefined, weekly: 3, expected: [1, 1, 1] },
    { list: [2, 2], weekly: 3, expected: [2, 1] },
    { list: [2, 2, 2], weekly: 3, expected: [2, 1] },
    { list: [3], weekly: 2, expected: [2] },
    { list: [2], weekly: 5, expected: [2, 1, 1, 1] },
    { list: [0, -1, 1.5, "2", null, 2], weekly: 4, expected: [2, 1, 1] },
    { list: [2, 1], weekly: 3.9, expected: [2, 1] },
    { list: [2], weekly: 0, expected: [] },
    { list: [2], weekly: -2, expected: [] },
    { list: [2], weekly: Number.NaN, expected: [] },
    { list: [2], weekly: Number.POSITIVE_INFINITY, expected: [] },
    { list: [2], weekly: "4", expected: [] },
    { list: [2], weekly: 0.5, expected: [] },
  ])("$list with $weekly weekly periods gives $expected", ({ list, weekly, expected }) => {
    expect(sessionLengthsFrom(list, weekly)).toEqual(expected);
  });
});

const base: Assignment = {
  id: "assignment-1",
  classIds: ["c1"],
  subjectId: "s1",
  teacherIds: [],
  roomId: "",
  weeklyPeriods: 3,
  fixedSlots: [],
  avoidSameDay: false,
};

describe("derived values of an assignment", () => {
  it("uses sessionLengths and weeklyPeriods", () => {
    expect(sessionLengthsOf({ ...base, sessionLengths: [2] })).toEqual([2, 1]);
    expect(sessionLengthsOf(base)).toEqual([1, 1, 1]);
  });

  it.each([
    { roomId: "r1", roomIds: ["r1", "r2"], expected: ["r1", "r2"] },
    { roomId: "r1", roomIds: [], expected: [] },
    { roomId: "r1", roomIds: undefined, expected: ["r1"] },
    { roomId: "", roomIds: undefined, expected: [] },
  ])("room list of roomId $roomId and roomIds $roomIds is $expected", ({ roomId, roomIds, expected }) => {
    const assignment: Assignment = roomIds === undefined ? { ...base, roomId } : { ...base, roomId, roomIds };
    expect(roomIdsOf(assignment)).toEqual(expected);
  });
});
