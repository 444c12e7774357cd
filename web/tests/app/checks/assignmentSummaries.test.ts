import { describe, expect, it } from "vitest";
import { featureCounts, fixedPlacement, sessionText } from "../../../src/app/checks";
import { assignment, cell, slot } from "../../helpers/storeFixtures";

describe("fixed placement", () => {
  it("counts every fixed slot, repeats included, and lists those without their lesson", () => {
    const assignments = [
      assignment("a", { fixedSlots: [slot("mon-1"), slot("mon-1"), slot("tue-2")] }),
      assignment("b", { fixedSlots: [slot("wed-3")] }),
      assignment("c"),
    ];
    const result = fixedPlacement(assignments, [cell("a", "mon-1"), cell("b", "tue-2"), cell("c", "wed-3")]);
    expect(result).toEqual({
      total: 4,
      inPlace: 2,
      missing: [
        { assignmentId: "a", slot: slot("tue-2") },
        { assignmentId: "b", slot: slot("wed-3") },
      ],
    });
  });
});

describe("session text", () => {
  it.each([
    [[1, 1, 1], "1コマずつ 3回"],
    [[], "1コマずつ 0回"],
    [[2, 1, 1], "2コマ続き 1回 ＋ 1コマ 2回"],
    [[1, 3, 2, 3], "3コマ続き 2回 ＋ 2コマ続き 1回 ＋ 1コマ 1回"],
    [[2, 2], "2コマ続き 2回"],
  ])("%j is %s", (lengths, text) => {
    expect(sessionText(lengths)).toBe(text);
  });
});

describe("feature counts", () => {
  it("counts each feature and the assignments having any", () => {
    const assignments = [
      assignment("plain", { roomId: "r1" }),
      assignment("double", { roomId: "r1", weeklyPeriods: 2, sessionLengths: [2] }),
      assignment("noRoom"),
      assignment("twoRooms", { roomId: "r1", roomIds: ["r1", "r2"], linkGroup: "L" }),
      assignment("linked", { roomId: "r1", linkGroup: "L" }),
      assignment("emptyPullout", { roomId: "r1", pulloutSources: [] }),
      assignment("pullout", { roomId: "r1", pulloutSources: [{ classId: "c", subjectIds: [] }] }),
    ];
    expect(featureCounts(assignments)).toEqual({ sessions: 1, rooms: 2, links: 2, pullouts: 1, total: 5 });
  });
});
