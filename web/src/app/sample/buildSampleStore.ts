// Builds the sample school as a store with fresh identifiers and an empty
// timetable. Identifiers come from `newId` so that a fixed id source can make the
// store reproducible (the engine's benchmarks read one such copy).

import {
  createDefaultStore,
  newId as randomId,
  type Assignment,
  type CourseProgram,
  type GradeClass,
  type IdKind,
  type Room,
  type Store,
  type Subject,
  type Teacher,
  type TimeSlot,
} from "../../model";
import {
  CLASSES_PER_GRADE,
  FIXED_PE,
  GRADE_TABLES,
  HOMEROOM_ACTIVITY,
  INQUIRY,
  LHR_SLOT,
  SAMPLE_GRADES,
  SAMPLE_SCHOOL_NAME,
  SPECIAL_ROOMS,
  SUBJECTS,
  TEACHERS,
  type GradeTable,
  type Parts,
} from "./sampleSchool";

export type IdSource = (kind: IdKind) => string;

/**
 * A reproducible id source: the kind, a hyphen and a running number per kind
 * (teacher-001, teacher-002, …). Used where a sample store must come out the same
 * every time, such as the copy the engine's benchmarks read.
 */
export function sequentialIds(): IdSource {
  const counts = new Map<IdKind, number>();
  return (kind) => {
    const n = (counts.get(kind) ?? 0) + 1;
    counts.set(kind, n);
    return `${kind}-${String(n).padStart(3, "0")}`;
  };
}

/** One lesson of the sample before identifiers are given: class, subject, teacher key, room name. */
interface Lesson {
  readonly grade: number;
  readonly classNum: number;
  readonly subject: string;
  readonly weeklyPeriods: number;
  readonly avoidSameDay: boolean;
  readonly teacher: string;
  readonly room: string;
  readonly fixedSlots: TimeSlot[];
}

export function buildSampleStore(newId: IdSource = randomId): Store {
  const lessons = GRADE_TABLES.flatMap(lessonsOfGrade);
  const rooms = buildRooms(newId);
  const subjects = buildSubjects(newId, rooms);
  const programs = GRADE_TABLES.map((table) => buildProgram(newId, table, subjects));
  const classes = buildClasses(newId, programs);
  const teachers = buildTeachers(newId, lessons, subjects, classes);
  const idOf = <T extends { id: string }>(records: Map<string, T>, key: string) => records.get(key)!.id;
  const assignments: Assignment[] = lessons.map((lesson) => ({
    id: newId("assignment"),
    classIds: [idOf(classes, classLabel(lesson.grade, lesson.classNum))],
    subjectId: idOf(subjects, lesson.subject),
    teacherIds: [idOf(teachers, lesson.teacher)],
    roomId: idOf(rooms, lesson.room),
    weeklyPeriods: lesson.weeklyPeriods,
    fixedSlots: lesson.fixedSlots,
    avoidSameDay: lesson.avoidSameDay,
  }));
  const defaults = createDefaultStore();
  return {
    ...defaults,
    settings: { ...defaults.settings, schoolName: SAMPLE_SCHOOL_NAME, grades: SAMPLE_GRADES },
    classes: [...classes.values()],
    subjects: [...subjects.values()],
    teachers: [...teachers.values()],
    rooms: [...rooms.values()],
    assignments,
    coursePrograms: programs,
  };
}

/** Class by class: one lesson per subject of the grade table, then 総合的な探究の時間 and LHR with the homeroom teacher. */
function lessonsOfGrade(table: GradeTable): Lesson[] {
  const lessons: Lesson[] = [];
  for (let classNum = 1; classNum <= CLASSES_PER_GRADE; classNum++) {
    const homeroom = homeroomName(table.grade, classNum);
    const teacher = homeroomTeacher(classLabel(table.grade, classNum));
    const base = { grade: table.grade, classNum };
    for (const row of table.rows) {
      const fixed = classLabel(table.grade, classNum) === FIXED_PE.classLabel && row.subject === FIXED_PE.subject;
      lessons.push({
        ...base,
        subject: row.subject,
        weeklyPeriods: row.weeklyPeriods,
        avoidSameDay: row.avoidSameDay,
        teacher: partOf(row.teachers, classNum),
        room: row.rooms === undefined ? homeroom : partOf(row.rooms, classNum),
        fixedSlots: fixed ? [{ ...FIXED_PE.slot }] : [],
      });
    }
    const inquiry = table.inquiryPeriods;
    const withHomeroomTeacher = { ...base, teacher, room: homeroom };
    lessons.push({ ...withHomeroomTeacher, subject: INQUIRY, weeklyPeriods: inquiry, avoidSameDay: inquiry > 1, fixedSlots: [] });
    lessons.push({
      ...withHomeroomTeacher,
      subject: HOMEROOM_ACTIVITY,
      weeklyPeriods: 1,
      avoidSameDay: false,
      fixedSlots: [{ ...LHR_SLOT }],
    });
  }
  return lessons;
}

/** The value of the part that covers the class (parts cover the classes in order). */
function partOf<T>(parts: Parts<T>, classNum: number): T {
  let last = 0;
  for (const [classes, value] of parts) {
    last += classes;
    if (classNum <= last) return value;
  }
  throw new Error(`クラス ${classNum} を受け持つ部分がありません`);
}

function homeroomTeacher(label: string): string {
  const teacher = TEACHERS.find((t) => t.homeroom === label);
  if (teacher === undefined) throw new Error(`${label} の担任がいません`);
  return teacher.key;
}

const classLabel = (grade: number, classNum: number) => `${grade}-${classNum}`;
const homeroomName = (grade: number, classNum: number) => `${classLabel(grade, classNum)}教室`;

/** Rooms by name: the 24 homerooms, then the special rooms. */
function buildRooms(newId: IdSource): Map<string, Room> {
  const rooms = new Map<string, Room>();
  for (let grade = 1; grade <= SAMPLE_GRADES; grade++) {
    for (let classNum = 1; classNum <= CLASSES_PER_GRADE; classNum++) {
      const name = homeroomName(grade, classNum);
      rooms.set(name, { id: newId("room"), name, type: "normal" });
    }
  }
  for (const name of SPECIAL_ROOMS) rooms.set(name, { id: newId("room"), name, type: "special" });
  return rooms;
}

/** Subjects by name. */
function buildSubjects(newId: IdSource, rooms: Map<string, Room>): Map<string, Subject> {
  return new Map(
    SUBJECTS.map(({ category, name, shortName, defaultRoom }) => {
      const subject: Subject = { id: newId("subject"), category, name, shortName, requiresSpecialRoom: defaultRoom !== undefined };
      if (defaultRoom !== undefined) subject.defaultRoomId = rooms.get(defaultRoom)!.id;
      return [name, subject];
    }),
  );
}

function buildProgram(newId: IdSource, table: GradeTable, subjects: Map<string, Subject>): CourseProgram {
  const hours: [string, number][] = [
    ...table.rows.map((row): [string, number] => [row.subject, row.weeklyPeriods]),
    [INQUIRY, table.inquiryPeriods],
    [HOMEROOM_ACTIVITY, 1],
  ];
  return {
    id: newId("cp"),
    name: table.programName,
    subjectHours: Object.fromEntries(hours.map(([name, periods]) => [subjects.get(name)!.id, periods])),
  };
}

/** Classes by label; each follows its grade's course program. */
function buildClasses(newId: IdSource, programs: readonly CourseProgram[]): Map<string, GradeClass> {
  const classes = new Map<string, GradeClass>();
  GRADE_TABLES.forEach(({ grade }, index) => {
    for (let classNum = 1; classNum <= CLASSES_PER_GRADE; classNum++) {
      const label = classLabel(grade, classNum);
      classes.set(label, { id: newId("class"), grade, classNum, label, courseProgramId: programs[index]!.id });
    }
  });
  return classes;
}

/** Teachers by key; their subjects are those they teach (総合 and LHR aside), in subject order. */
function buildTeachers(
  newId: IdSource,
  lessons: readonly Lesson[],
  subjects: Map<string, Subject>,
  classes: Map<string, GradeClass>,
): Map<string, Teacher> {
  const taught = (key: string) =>
    SUBJECTS.filter(
      ({ name }) =>
        name !== INQUIRY && name !== HOMEROOM_ACTIVITY && lessons.some((l) => l.teacher === key && l.subject === name),
    ).map(({ name }) => subjects.get(name)!.id);
  return new Map(
    TEACHERS.map((t) => {
      const teacher: Teacher = {
        id: newId("teacher"),
        name: t.name,
        subject: t.subject,
        subjectIds: taught(t.key),
        unavailableSlots: t.unavailable === undefined ? [] : [{ ...t.unavailable }],
        maxConsecutiveLessons: 3,
        yearsOfService: t.yearsOfService,
      };
      if (t.homeroom !== undefined) teacher.homeroomClassId = classes.get(t.homeroom)!.id;
      if (t.duty !== undefined) teacher.committee = t.duty;
      return [t.key, teacher];
    }),
  );
}
