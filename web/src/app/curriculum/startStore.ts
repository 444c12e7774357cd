// Starting the setup from read curriculum tables, second half: a whole store made from the
// columns' lessons, with placeholder teachers (国語1 …) sized by a load target, rooms
// sized by use, and the lines that report what was (or will be) made.

import {
  createDefaultStore,
  DEFAULT_MAX_CONSECUTIVE_LESSONS,
  newId,
  type Assignment,
  type CourseProgram,
  type GradeClass,
  type PeriodsPerDay,
  type Room,
  type Store,
  type Subject,
  type Teacher,
} from "../../model";
import { defaultClassLabel } from "../setup/classNumbers";
import { presetShortName } from "../setup/subjectPresets";
import { byGrade, homeroomName, shortNumber, weekCapacity, type ColumnPlan, type GroupIssue } from "./startColumns";

export const ELECTIVE_ROOM = "選択教室";
/** The share of the week's periods one room may be booked for. */
const ROOM_SHARE = 0.8;

export interface StartOptions {
  schoolName: string;
  periodsPerDay: PeriodsPerDay;
  loadTarget: number;
  juniorHigh: boolean;
}

export interface StartBuild {
  store: Store;
  /** Teachers 担任1 … added because every other teacher already had a class. */
  extraHomeroomTeachers: number;
  /** Special room kinds with their room count and weekly use. */
  roomKinds: { kind: string; count: number; use: number }[];
  electiveRooms: number;
  roomLimit: number;
  loads: number[];
  /** Link groups made (one per class and group) and the groups of the columns with classes. */
  linkGroups: number;
  columnGroups: number;
  issues: GroupIssue[];
  electives: string[];
  fractions: string[];
  over: { label: string; excess: number }[];
  loadTarget: number;
}

/** The room kind a subject's lessons need; undefined for an ordinary classroom. */
export function roomKind(name: string, category: string): string | undefined {
  if (name.includes("実習")) return `${name}室`;
  if (name.includes("体育")) return "体育館";
  if (name.includes("音楽")) return "音楽室";
  if (name.includes("美術") || name.includes("工芸")) return "美術室";
  if (name.includes("書道")) return "書道室";
  if (name.includes("技術・家庭") || name.includes("技術家庭")) return "技術・家庭科室";
  if (category.includes("家庭") || name.startsWith("家庭")) return "家庭科室";
  if (category === "理科" || /^(理科|物理|化学|生物|地学|科学と人間生活)/.test(name)) return "理科室";
  if (category === "情報" || name.startsWith("情報")) return "PC室";
  return undefined;
}

function shortName(name: string, homeroomItem: boolean, juniorHigh: boolean): string {
  if (homeroomItem) return juniorHigh ? "学活" : "LHR";
  if (name === "総合的な探究の時間") return "総合探究";
  if (name === "総合的な学習の時間") return "総合学習";
  if (name.includes("道徳")) return "道徳";
  if (name === "技術・家庭") return "技家";
  return presetShortName(name);
}

interface Lesson {
  classId: string;
  classLabel: string;
  subject: Subject;
  category: string;
  weekly: number;
  homeroom: boolean;
  linkGroup?: string;
  kind?: string;
  roomId: string;
  teacherId?: string;
}

/** Counts things per link group; lessons without one count alone. */
function largestInOneGroup(lessons: readonly Lesson[]): number {
  const counts = new Map<string, number>();
  let largest = 0;
  for (const lesson of lessons) {
    if (lesson.linkGroup === undefined) {
      largest = Math.max(largest, 1);
      continue;
    }
    const count = (counts.get(lesson.linkGroup) ?? 0) + 1;
    counts.set(lesson.linkGroup, count);
    largest = Math.max(largest, count);
  }
  return largest;
}

/** The least used of the candidates not yet in the lesson's link group (all of them when none is left); first on ties. */
function leastUsed<T extends { id: string }>(candidates: readonly T[], use: Map<string, number>, taken: ReadonlySet<string>): T {
  const free = candidates.filter((candidate) => !taken.has(candidate.id));
  const pool = free.length > 0 ? free : candidates;
  return pool.reduce((best, candidate) => ((use.get(candidate.id) ?? 0) < (use.get(best.id) ?? 0) ? candidate : best));
}

/**
 * Gives each lesson, in order, the least used of the candidates that its link group does
 * not have yet; the use grows by the lesson's weekly count.
 */
function spread<T extends { id: string }>(
  lessons: readonly Lesson[],
  candidates: readonly T[],
  use: Map<string, number>,
  give: (lesson: Lesson, chosen: T) => void,
): void {
  const inGroup = new Map<string, Set<string>>();
  for (const lesson of lessons) {
    const taken = lesson.linkGroup === undefined ? new Set<string>() : (inGroup.get(lesson.linkGroup) ?? new Set<string>());
    const chosen = leastUsed(candidates, use, taken);
    give(lesson, chosen);
    use.set(chosen.id, (use.get(chosen.id) ?? 0) + lesson.weekly);
    if (lesson.linkGroup !== undefined) inGroup.set(lesson.linkGroup, taken.add(chosen.id));
  }
}

/** A whole store from the columns' lessons. */
export function buildStartStore(plans: readonly ColumnPlan[], options: StartOptions): StartBuild {
  const capacity = weekCapacity(options.periodsPerDay);
  const roomLimit = Math.max(1, Math.floor(capacity * ROOM_SHARE));
  const lessonDays = Object.values(options.periodsPerDay).filter((count) => count > 0).length;
  const ordered = byGrade(plans, (plan) => plan.column.grade);

  const subjects = new Map<string, Subject>();
  const kinds = new Map<string, string | undefined>();
  for (const plan of ordered) {
    for (const item of plan.items) {
      if (subjects.has(item.name)) continue;
      subjects.set(item.name, {
        id: newId("subject"),
        category: item.category || item.name,
        name: item.name,
        shortName: shortName(item.name, item.homeroom && item.name === homeroomName(options.juniorHigh), options.juniorHigh),
        requiresSpecialRoom: false,
      });
      kinds.set(item.name, item.homeroom ? undefined : roomKind(item.name, item.category));
    }
  }

  const coursePrograms: CourseProgram[] = ordered.map((plan) => ({
    id: newId("program"),
    name: plan.label,
    subjectHours: Object.fromEntries(plan.items.map((item) => [subjects.get(item.name)!.id, item.weekly])),
  }));

  const classes: GradeClass[] = [];
  const rooms: Room[] = [];
  const lessons: Lesson[] = [];
  const numbers = new Map<number, number>();
  ordered.forEach((plan, at) => {
    for (let count = 0; count < plan.classCount; count++) {
      const grade = plan.column.grade;
      const classNum = (numbers.get(grade) ?? 0) + 1;
      numbers.set(grade, classNum);
      const label = defaultClassLabel(grade, classNum);
      const gradeClass: GradeClass = { id: newId("class"), grade, classNum, label, courseProgramId: coursePrograms[at]!.id };
      classes.push(gradeClass);
      const classRoom: Room = { id: newId("room"), name: `${label}教室`, type: "normal" };
      rooms.push(classRoom);
      const keptClassRoom = new Set<string>();
      for (const item of plan.items) {
        const subject = subjects.get(item.name)!;
        const linkGroup = item.group === undefined ? undefined : `${label} ${item.group}`;
        let kind = kinds.get(item.name);
        if (linkGroup !== undefined && kind === undefined) {
          if (keptClassRoom.has(linkGroup)) kind = ELECTIVE_ROOM;
          else keptClassRoom.add(linkGroup);
        }
        lessons.push({
          classId: gradeClass.id,
          classLabel: label,
          subject,
          category: item.category || item.name,
          weekly: item.weekly,
          homeroom: item.homeroom,
          ...(linkGroup !== undefined && { linkGroup }),
          ...(kind !== undefined && { kind }),
          roomId: classRoom.id,
        });
      }
    }
  });

  // Rooms by kind, in the order the kinds were first met.
  const roomKinds: StartBuild["roomKinds"] = [];
  let electiveRooms = 0;
  for (const kind of new Set(lessons.flatMap((lesson) => (lesson.kind === undefined ? [] : [lesson.kind])))) {
    const ofKind = lessons.filter((lesson) => lesson.kind === kind);
    const use = ofKind.reduce((sum, lesson) => sum + lesson.weekly, 0);
    const count = Math.max(1, Math.ceil(use / roomLimit), largestInOneGroup(ofKind));
    const elective = kind === ELECTIVE_ROOM;
    const made: Room[] = Array.from({ length: count }, (_, at) => ({
      id: newId("room"),
      name: count === 1 && !elective ? kind : `${kind}${at + 1}`,
      type: elective ? "normal" : "special",
    }));
    rooms.push(...made);
    if (elective) electiveRooms = count;
    else roomKinds.push({ kind, count, use });
    for (const subject of subjects.values()) {
      if (kinds.get(subject.name) === kind) {
        subject.requiresSpecialRoom = true;
        subject.defaultRoomId = made[0]!.id;
      }
    }
    spread(ofKind, made, new Map(), (lesson, room) => (lesson.roomId = room.id));
  }

  // Placeholder teachers per category, sized by the load target.
  const teachers: Teacher[] = [];
  const load = new Map<string, number>();
  const taught = lessons.filter((lesson) => !lesson.homeroom);
  for (const category of new Set(taught.map((lesson) => lesson.category))) {
    const ofCategory = taught.filter((lesson) => lesson.category === category);
    const periods = ofCategory.reduce((sum, lesson) => sum + lesson.weekly, 0);
    const count = Math.max(Math.ceil(periods / options.loadTarget), largestInOneGroup(ofCategory));
    const made = Array.from({ length: count }, (_, at) => placeholderTeacher(`${category}${at + 1}`, category));
    teachers.push(...made);
    spread(ofCategory, made, load, (lesson, teacher) => (lesson.teacherId = teacher.id));
  }

  // Homeroom teachers, class by class.
  let extraHomeroomTeachers = 0;
  for (const gradeClass of classes) {
    const free = teachers.filter((teacher) => teacher.homeroomClassId === undefined);
    const teaching = new Set(taught.filter((lesson) => lesson.classId === gradeClass.id).map((lesson) => lesson.teacherId));
    const own = free.filter((teacher) => teaching.has(teacher.id));
    let homeroomTeacher: Teacher;
    if (free.length > 0) homeroomTeacher = leastUsed(own.length > 0 ? own : free, load, new Set());
    else {
      extraHomeroomTeachers++;
      homeroomTeacher = placeholderTeacher(`担任${extraHomeroomTeachers}`, "担任");
      teachers.push(homeroomTeacher);
    }
    homeroomTeacher.homeroomClassId = gradeClass.id;
    for (const lesson of lessons) {
      if (lesson.classId !== gradeClass.id || !lesson.homeroom) continue;
      lesson.teacherId = homeroomTeacher.id;
      load.set(homeroomTeacher.id, (load.get(homeroomTeacher.id) ?? 0) + lesson.weekly);
    }
  }
  for (const teacher of teachers) {
    teacher.subjectIds = [...new Set(lessons.filter((lesson) => lesson.teacherId === teacher.id).map((lesson) => lesson.subject.id))];
  }

  const assignments: Assignment[] = lessons.map((lesson) => ({
    id: newId("assignment"),
    classIds: [lesson.classId],
    subjectId: lesson.subject.id,
    teacherIds: lesson.teacherId === undefined ? [] : [lesson.teacherId],
    roomId: lesson.roomId,
    weeklyPeriods: lesson.weekly,
    fixedSlots: [],
    avoidSameDay: lesson.weekly >= 2 && lesson.weekly <= lessonDays,
    ...(lesson.linkGroup !== undefined && { linkGroup: lesson.linkGroup }),
  }));

  const usedSubjects = new Set([
    ...assignments.map((assignment) => assignment.subjectId),
    ...coursePrograms.flatMap((program) => Object.keys(program.subjectHours)),
  ]);
  const defaults = createDefaultStore();
  const store: Store = {
    ...defaults,
    settings: {
      ...defaults.settings,
      schoolName: options.schoolName.trim() || "わたしの学校",
      grades: Math.max(1, ...ordered.map((plan) => plan.column.grade)),
      periodsPerDay: { ...options.periodsPerDay, sun: 0 },
    },
    classes,
    subjects: [...subjects.values()].filter((subject) => usedSubjects.has(subject.id)),
    teachers,
    rooms,
    assignments,
    coursePrograms,
  };

  const withClasses = ordered.filter((plan) => plan.classCount > 0);
  return {
    store,
    extraHomeroomTeachers,
    roomKinds,
    electiveRooms,
    roomLimit,
    loads: teachers.map((teacher) => load.get(teacher.id) ?? 0),
    linkGroups: new Set(lessons.flatMap((lesson) => (lesson.linkGroup === undefined ? [] : [lesson.linkGroup]))).size,
    columnGroups: withClasses.reduce((sum, plan) => sum + plan.groups.length, 0),
    issues: ordered.flatMap((plan) => plan.issues),
    electives: [...new Set(withClasses.flatMap((plan) => plan.electives))],
    fractions: ordered.flatMap((plan) => plan.fractions),
    over: withClasses.filter((plan) => plan.total > capacity).map((plan) => ({ label: plan.label, excess: plan.total - capacity })),
    loadTarget: options.loadTarget,
  };
}

function placeholderTeacher(name: string, subject: string): Teacher {
  return { id: newId("teacher"), name, subject, subjectIds: [], unavailableSlots: [], maxConsecutiveLessons: DEFAULT_MAX_CONSECUTIVE_LESSONS };
}

/** What the build makes, in the future form before and in the past form after. */
export function reportLines(build: StartBuild, done: boolean): string[] {
  const verb = done ? "作りました" : "作ります";
  const { store } = build;
  const lines = [
    `学級 ${store.classes.length}、科目 ${store.subjects.length}、仮の教員 ${store.teachers.length} 人、教室 ${store.rooms.length} 室、授業 ${store.assignments.length} 件（週 ${store.assignments.reduce((sum, assignment) => sum + assignment.weeklyPeriods, 0)} コマ）を${verb}。`,
  ];
  if (build.loads.length > 0) {
    lines.push(
      `教員は仮の名前（「国語1」など）です。1人の持ちコマ数は週 ${Math.min(...build.loads)}〜${Math.max(...build.loads)} コマです（目安 ${build.loadTarget} コマ。担任は HR や総合の分だけ増えます）。`,
    );
  }
  if (build.extraHomeroomTeachers > 0) {
    lines.push(`担任になる教員が足りなかったので、担任用の教員を ${build.extraHomeroomTeachers} 人足します（「担任1」など）。`);
  }
  if (build.roomKinds.length > 0) {
    let line = `特別教室は ${build.roomKinds.map(({ kind, count }) => `${kind} ${count}室`).join("、")} を${verb}。`;
    const split = build.roomKinds.filter(({ count }) => count > 1);
    if (split.length > 0) {
      line += `1室に入れる授業を週 ${build.roomLimit} コマまでにしたため、${split.map(({ kind, use, count }) => `${kind}（週${use}コマ）は${count}室`).join("、")}に分けます。実際の数と違うときは、準備の「教室」で直してください。`;
    }
    lines.push(line);
  }
  if (build.linkGroups > 0) {
    lines.push(
      `選択の群（その中から1科目を選ぶ科目のまとまり）が ${build.columnGroups} あります。同じ群の科目は、クラスごとに「同時に動かす授業」（${build.linkGroups} 組）として${verb}。週コマ数は群で1回だけ数え、科目ごとに別の仮の教員を付けます。学科や学年でまとめて開く群は、作った後に準備の「科目ごとの決まり」でまとめてください。`,
    );
  }
  if (build.electiveRooms > 0) {
    lines.push(
      `同じ時間に分かれて受ける授業のために、「${ELECTIVE_ROOM}」を ${build.electiveRooms} 室${verb}（群の中の1科目は学級の教室、ほかの科目は特別教室か${ELECTIVE_ROOM}を使います）。`,
    );
  }
  for (const issue of build.issues) lines.push(`${groupIssueText(issue)}。同時に動かす授業にはまとめず、全員が受けるものとして${verb}。`);
  if (build.electives.length > 0) {
    lines.push(
      `群になっていない選択の科目が ${build.electives.length} 件あります（${build.electives.join("、")}）。全員が受けるものとして${verb}。同じ時間に開くときは、作った後に準備の「授業割り当て」の「くわしい設定」で、同時に動かす授業にしてください。`,
    );
  }
  if (build.fractions.length > 0) lines.push(`週コマ数に端数の出た科目が ${build.fractions.length} 件あり、四捨五入して${verb}。`);
  if (build.over.length > 0) {
    lines.push(
      `週の枠（${weekCapacity(store.settings.periodsPerDay)} コマ）を超える列があります（${build.over.map(({ label, excess }) => `${label} が ${excess} コマ`).join("、")}）。超えた分は置けません。`,
    );
  }
  return lines;
}

/** "2年 普通科 の群「ア」は、週コマ数がそろっていません（数学A 2、物理 3）" */
function groupIssueText(issue: GroupIssue): string {
  return `${issue.label} の群「${issue.group}」は、週コマ数がそろっていません（${membersText(issue)}）`;
}

export function membersText(issue: GroupIssue): string {
  return issue.members.map(({ name, weekly }) => `${name} ${shortNumber(weekly)}`).join("、");
}
