import { describe, expect, it } from "vitest";
import { normaliseAssignment, normaliseAssignmentList, type Assignment } from "../../src/model";

function assignment(id: string, extra: Record<string, unknown> = {}): Assignment {
  return {
    id,
    classIds: ["c1"],
    subjectId: "s1",
    teacherIds: ["t1"],
    roomId: "r0",
    weeklyPeriods: 2,
    fixedSlots: [],
    avoidSameDay: false,
    ...extra,
  } as Assignment;
}

const OPTIONAL = ["sessionLengths", "roomIds", "allowSameDay", "linkGroup", "pulloutSources"];

/** The optional members after normalisation, plus roomId, which roomIds may change. */
function optionalPart(result: Assignment): Record<string, unknown> {
  const record = result as unknown as Record<string, unknown>;
  return Object.fromEntries(Object.entries(record).filter(([key]) => OPTIONAL.includes(key) || key === "roomId"));
}

describe("normaliseAssignment", () => {
  it("returns an assignment without optional members as the same object", () => {
    const plain = assignment("a");
    expect(normaliseAssignment(plain)).toBe(plain);
  });

  it.each([
    ["cuts session lengths to the weekly periods", { sessionLengths: [3] }, { roomId: "r0", sessionLengths: [2] }],
    ["drops session lengths of single periods", { sessionLengths: [1, 1] }, { roomId: "r0" }],
    ["drops session lengths that are not a list", { sessionLengths: "2" }, { roomId: "r0" }],
    [
      "cleans the room list and sets the first room",
      { roomId: "x", roomIds: ["A", "", "A", "B", 7] },
      { roomId: "A", roomIds: ["A", "B"] },
    ],
    ["keeps an empty room list and clears the room", { roomIds: [] }, { roomId: "", roomIds: [] }],
    ["drops a room list that is not a list", { roomIds: "A" }, { roomId: "r0" }],
    ["keeps allowSameDay true", { allowSameDay: true }, { roomId: "r0", allowSameDay: true }],
    ["drops allowSameDay false", { allowSameDay: false }, { roomId: "r0" }],
    ["drops allowSameDay other than true", { allowSameDay: "true" }, { roomId: "r0" }],
    ["drops an empty link group", { linkGroup: "" }, { roomId: "r0" }],
    ["keeps a named link group", { linkGroup: "L" }, { roomId: "r0", linkGroup: "L" }],
    [
      "keeps one pull-out source per other class and cleans its subjects",
      {
        pulloutSources: [
          { classId: "c1", subjectIds: ["s2"] },
          { classId: "c2", subjectIds: ["s2", "", "s2", "s3"], note: "kept" },
          { classId: "c2", subjectIds: ["s4"] },
          { classId: "", subjectIds: [] },
          null,
          { classId: "c3", subjectIds: "s5" },
        ],
      },
      {
        roomId: "r0",
        pulloutSources: [
          { classId: "c2", subjectIds: ["s2", "s3"], note: "kept" },
          { classId: "c3", subjectIds: [] },
        ],
      },
    ],
    ["keeps an empty pull-out list", { pulloutSources: [] }, { roomId: "r0", pulloutSources: [] }],
  ])("%s", (_name, extra, expected) => {
    expect(optionalPart(normaliseAssignment(assignment("a", extra)))).toEqual(expected);
  });

  it("keeps unknown members and leaves its input untouched", () => {
    const input = assignment("a", { roomIds: ["A", "A"], note: "kept" });
    const copy = structuredClone(input);
    expect(normaliseAssignment(input)).toMatchObject({ note: "kept", roomIds: ["A"] });
    expect(input).toEqual(copy);
  });
});

describe("normaliseAssignmentList", () => {
  it("drops link groups with one member and keeps those with more", () => {
    const result = normaliseAssignmentList([
      assignment("a", { linkGroup: "pair" }),
      assignment("b", { linkGroup: "alone" }),
      assignment("c", { linkGroup: "pair" }),
      assignment("d", { linkGroup: "" }),
    ]);
    expect(result.map((entry) => entry.linkGroup)).toEqual(["pair", undefined, "pair", undefined]);
    expect(result.every((entry) => !("linkGroup" in entry) || entry.linkGroup !== undefined)).toBe(true);
  });

  it("passes entries that are not objects through untouched", () => {
    const entries = [null, assignment("a", { linkGroup: "g" }), 5] as unknown as Assignment[];
    expect(normaliseAssignmentList(entries)).toEqual([null, assignment("a"), 5]);
  });
});
