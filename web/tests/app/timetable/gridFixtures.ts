// A small school for the grid's rules: two classes of grade 1, a double period, a
// fixed lesson, a linked pair across the two classes and a joint lesson.

import { slotKey, type Store, type TimetableCell } from "../../../src/model";
import { assignment, cells, gradeClass, room, slot, store, subject, teacher } from "../../helpers/storeFixtures";

export function gridSchool(): Store {
  return store({
    classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2")],
    subjects: ["数学", "英語", "国語", "美術", "音楽", "理科", "体育", "HR"].map((name) => subject(name, name)),
    teachers: [teacher("t1", "青木"), teacher("t2", "井上")],
    rooms: [room("r1", "理科室"), room("r2", "体育館")],
    assignments: [
      assignment("ma", { classIds: ["c1"], subjectId: "数学", teacherIds: ["t1"], weeklyPeriods: 3, sessionLengths: [2, 1] }),
      assignment("en", { classIds: ["c1"], subjectId: "英語", teacherIds: ["t2"], weeklyPeriods: 2 }),
      assignment("jp", { classIds: ["c1"], subjectId: "国語", weeklyPeriods: 2, fixedSlots: [slot("tue-2")] }),
      assignment("art", { classIds: ["c1"], subjectId: "美術", weeklyPeriods: 1, linkGroup: "芸術" }),
      assignment("mus", { classIds: ["c2"], subjectId: "音楽", weeklyPeriods: 1, linkGroup: "芸術" }),
      assignment("sc", { classIds: ["c2"], subjectId: "理科", weeklyPeriods: 2, roomId: "r1" }),
      assignment("pe", { classIds: ["c1", "c2"], subjectId: "体育", weeklyPeriods: 1, roomId: "r2" }),
      assignment("hr", { classIds: ["c1"], subjectId: "HR", weeklyPeriods: 1 }),
    ],
    timetable: [
      ...cells("ma", "mon-1", "mon-2", "tue-1"),
      ...cells("en", "mon-3", "wed-1"),
      ...cells("jp", "tue-2", "thu-1"),
      ...cells("art", "fri-1"),
      ...cells("mus", "fri-1"),
      ...cells("sc", "mon-2", "mon-3"),
      ...cells("pe", "wed-2"),
    ],
  });
}

/** Cells as sorted "lesson@slot" texts, so a table of cases reads at a glance. */
export function placed(timetable: readonly TimetableCell[]): string[] {
  return timetable.map((cell) => `${cell.assignmentId}@${slotKey(cell.slot)}`).sort();
}
