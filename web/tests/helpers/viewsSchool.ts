// A small school for the timetable views: two lessons of one class in one period, a
// joint lesson with two teachers and two rooms, a linked pair sharing a room, and a
// lesson whose subject, teacher and room were deleted.

import type { Room, Store } from "../../src/model";
import { assignment, cells, gradeClass, room, store, subject, teacher } from "./storeFixtures";

export function special(id: string, name: string): Room {
  return { ...room(id, name), type: "special" };
}

export function viewsSchool(): Store {
  return store({
    settings: { ...store().settings, periodsPerDay: { mon: 6, tue: 6, wed: 6, thu: 6, fri: 5, sat: 3, sun: 0 } },
    classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2"), gradeClass("c10", "1-10")],
    subjects: [
      { ...subject("math", "数学I"), shortName: "数I" },
      { ...subject("music", "音楽I"), shortName: "音I" },
      { ...subject("pe", "体育"), shortName: "体育" },
      { ...subject("jp", "現代の国語"), shortName: "現国" },
    ],
    teachers: [
      { ...teacher("sato", "サトウ"), subjectIds: ["math", "gone"], homeroomClassId: "c1", committee: "教務部", yearsOfService: 12 },
      teacher("suzuki", "スズキ"),
      { ...teacher("takahashi", "タカハシ"), homeroomClassId: "deleted-class" },
    ],
    rooms: [room("hr", "HR教室"), special("music-room", "音楽室"), special("gym", "体育館"), special("lab", "理科室")],
    assignments: [
      assignment("math-1", { classIds: ["c1"], subjectId: "math", teacherIds: ["sato"], roomId: "hr", weeklyPeriods: 3 }),
      assignment("music-1", { classIds: ["c1"], subjectId: "music", teacherIds: ["suzuki"], roomId: "music-room", weeklyPeriods: 2 }),
      assignment("pe-joint", {
        classIds: ["c2", "c1"],
        subjectId: "pe",
        teacherIds: ["takahashi", "sato"],
        roomId: "gym",
        roomIds: ["gym", "music-room"],
        weeklyPeriods: 2,
      }),
      assignment("jp-10", { classIds: ["c10"], subjectId: "jp", teacherIds: ["sato"], roomId: "hr", weeklyPeriods: 1 }),
      assignment("lost", { classIds: ["c2"], subjectId: "gone", teacherIds: ["gone"], roomId: "gone", weeklyPeriods: 1 }),
      assignment("link-a", { classIds: ["c10"], subjectId: "music", teacherIds: ["suzuki"], roomId: "lab", weeklyPeriods: 2, linkGroup: "L" }),
      assignment("link-b", { classIds: ["c10"], subjectId: "jp", teacherIds: ["takahashi"], roomId: "lab", weeklyPeriods: 3, linkGroup: "L" }),
    ],
    timetable: [
      ...cells("math-1", "mon-1", "tue-1", "mon-1"),
      ...cells("music-1", "mon-1"),
      ...cells("pe-joint", "wed-2"),
      ...cells("jp-10", "wed-2", "tue-1"),
      ...cells("lost", "thu-3"),
      ...cells("deleted-assignment", "fri-1"),
      ...cells("link-a", "fri-2"),
      ...cells("link-b", "fri-2"),
    ],
  });
}
