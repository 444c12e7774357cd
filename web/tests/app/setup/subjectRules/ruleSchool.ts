// A small school for the subject-rule tests: four classes of grade 1 on one program and
// two of grade 2 on another, each with its homeroom, a gym and a music room; lessons and
// teachers are given by each test.

import { createDefaultStore, type Assignment, type Store, type Teacher } from "../../../../src/model";
import { classOf } from "../classOf";

export const SUBJECTS = {
  pe: ["体育", "保健体育"],
  math: ["数学I", "数学"],
  music: ["音楽I", "芸術"],
  art: ["美術I", "芸術"],
  calli: ["書道I", "芸術"],
  lab: ["工業実習", "工業"],
} as const;

export type SubjectKey = keyof typeof SUBJECTS;

export function ruleSchool(fields: Partial<Store> = {}): Store {
  const base = createDefaultStore();
  return {
    ...base,
    classes: [
      ...[1, 2, 3, 4].map((n) => classOf(1, n, { courseProgramId: "cp1" })),
      ...[1, 2].map((n) => classOf(2, n, { courseProgramId: "cp2" })),
    ],
    coursePrograms: [
      { id: "cp1", name: "普通科（1年）", subjectHours: {} },
      { id: "cp2", name: "普通科（2年）", subjectHours: {} },
    ],
    rooms: [
      ...["1-1", "1-2", "1-3", "1-4", "2-1", "2-2"].map((label) => ({ id: `r${label}`, name: `${label}教室`, type: "normal" as const })),
      { id: "gym", name: "体育館", type: "special" },
      { id: "music", name: "音楽室", type: "special" },
    ],
    subjects: Object.entries(SUBJECTS).map(([id, [name, category]]) => ({ id, category, name, shortName: name, requiresSpecialRoom: false })),
    ...fields,
  };
}

/** A teacher entered by hand. */
export function realTeacher(id: string, name = id): Teacher {
  return { id, name, subjectIds: [], unavailableSlots: [], maxConsecutiveLessons: 3 };
}

/** A placeholder teacher: the subject text and a number ("保健体育1"). */
export function placeholder(id: string, subject: string, number: number): Teacher {
  return { id, name: `${subject}${number}`, subject, subjectIds: [], unavailableSlots: [], maxConsecutiveLessons: 3 };
}

/** A lesson of class ids ("c1-1") with its teachers and rooms; weekly 2 unless given. */
export function lesson(id: string, classIds: string[], subject: SubjectKey, teacherIds: string[], fields: Partial<Assignment> = {}): Assignment {
  return { id, classIds, subjectId: subject, teacherIds, roomId: "", weeklyPeriods: 2, fixedSlots: [], avoidSameDay: true, ...fields };
}

/** Sequential ids for what the rules create: assignment-1, teacher-1, … */
export function countingIds() {
  const counts = new Map<string, number>();
  return (kind: "assignment" | "teacher") => {
    const n = (counts.get(kind) ?? 0) + 1;
    counts.set(kind, n);
    return `${kind}-${n}`;
  };
}
