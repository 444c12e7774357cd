import { describe, expect, it } from "vitest";
import { placedLessons } from "../../../src/app/lessons";
import {
  filterRooms,
  occupancyText,
  ROOM_FILTERS,
  roomOccupancy,
  roomSummary,
  roomUsages,
} from "../../../src/app/rooms";
import type { SlotLike } from "../../../src/model";
import { assignment, slot } from "../../helpers/storeFixtures";
import { viewsSchool } from "../../helpers/viewsSchool";

describe("room usage", () => {
  it("measures every room in store order", () => {
    const rows = roomUsages(viewsSchool());
    expect(
      rows.map((r) => [r.room.name, r.usedPeriods, r.totalPeriods, r.overlapSlots, r.assignmentCount, r.requiredPeriods]),
    ).toEqual([
      // math-1 (3) and jp-10 (1) both at tue-1: an overlap.
      ["HR教室", 3, 32, 1, 2, 4],
      // music-1 at mon-1, pe-joint at wed-2.
      ["音楽室", 2, 32, 0, 2, 4],
      ["体育館", 1, 32, 0, 1, 2],
      // The linked pair shares the room at fri-2 without overlapping and counts once, with its larger weekly periods.
      ["理科室", 1, 32, 0, 2, 3],
    ]);
    expect(rows[0]!.overlaps).toEqual([{ key: "tue-1", day: "tue", period: 1 }]);
  });

  it("describes one lesson and several lessons of a period", () => {
    const [hr, , , lab] = roomUsages(viewsSchool());
    expect(hr!.grid.get("mon-1")).toMatchObject({ subject: "数I", classes: "1-1", teachers: "サトウ", detail: "", overlap: false });
    expect(hr!.grid.get("tue-1")).toMatchObject({
      subject: "数I ほか1",
      classes: "1-1 ほか1",
      teachers: "サトウ",
      overlap: true,
      detail: "教室が重なっています。このコマの授業（2つ）: 数I（1-1、サトウ）、現国（1-10、サトウ）",
    });
    expect(lab!.grid.get("fri-2")).toMatchObject({
      overlap: false,
      detail: "このコマの授業（2つ）: 音I（1-10、スズキ）、現国（1-10、タカハシ）",
    });
  });

  it("shows the lessons of a joint lesson with the names of its classes and teachers, and ? for deleted ones", () => {
    const school = viewsSchool();
    const [, music] = roomUsages(school);
    expect(music!.grid.get("wed-2")).toMatchObject({ subject: "体育", classes: "1-1・1-2", teachers: "サトウ / タカハシ" });
    const lost = roomUsages({ ...school, rooms: [...school.rooms, { id: "gone", name: "旧室", type: "normal" }] })[4]!;
    expect(lost.grid.get("thu-3")?.lessons).toEqual([
      { assignmentId: "lost", subjectName: "?", shortName: "?", classLabels: ["1-2"], teacherNames: ["?"] },
    ]);
  });
});

describe("room summary and filters", () => {
  it("counts overlaps, unused rooms and lessons without rooms", () => {
    const school = viewsSchool();
    school.rooms.push({ id: "spare", name: "予備室", type: "normal" });
    school.assignments.push(assignment("roomless", { classIds: ["c1"], subjectId: "jp" }));
    const summary = roomSummary(school);
    expect(summary.overlapTotal).toBe(1);
    expect(summary.unusedRooms.map((r) => r.name)).toEqual(["予備室"]);
    expect(summary.roomlessAssignments.map((a) => a.id)).toEqual(["roomless"]);
    expect(ROOM_FILTERS.map(({ key, label }) => [label, filterRooms(summary.rows, key).map((r) => r.room.name)])).toEqual([
      ["すべて", ["HR教室", "音楽室", "体育館", "理科室", "予備室"]],
      ["特別教室だけ", ["音楽室", "体育館", "理科室"]],
      ["ふつうの教室だけ", ["HR教室", "予備室"]],
      ["重なりのある教室だけ", ["HR教室"]],
      ["使われていない教室だけ", ["予備室"]],
    ]);
  });
});

describe("room occupancy of a lesson", () => {
  it("lists, per room, the lesson's periods where another lesson uses that room", () => {
    const school = viewsSchool();
    const placed = placedLessons(school);
    const byId = (id: string) => school.assignments.find((a) => a.id === id)!;
    expect(Object.fromEntries(roomOccupancy(placed, byId("math-1")))).toEqual({
      "music-room": [{ key: "mon-1", day: "mon", period: 1 }],
      hr: [{ key: "tue-1", day: "tue", period: 1 }],
    });
    // The other lesson of its link group does not count.
    expect(roomOccupancy(placed, byId("link-a")).size).toBe(0);
    // A lesson without cells has no occupancy at all.
    expect(roomOccupancy(placedLessons({ ...school, timetable: [] }), byId("math-1")).size).toBe(0);
  });

  const slots = (...keys: string[]): SlotLike[] => keys.map(slot);
  it.each([
    [[], "空いています"],
    [slots("mon-3"), "月3限で重なります"],
    [slots("mon-3", "tue-1", "sat-2"), "月3限・火1限・土2限で重なります"],
    [slots("mon-3", "tue-1", "sat-2", "sat-3", "sun-1"), "月3限・火1限・土2限 ほか2コマで重なります"],
  ])("writes %j as %s", (list, text) => {
    expect(occupancyText(list)).toBe(text);
  });
});
