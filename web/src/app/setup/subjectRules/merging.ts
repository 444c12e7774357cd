// Merging an elective group (選択の群): the classes that share a key (the class itself,
// its program or its grade) and take the same lessons become one link group, and each
// subject's lessons of those classes one joint lesson. Teachers and rooms shared inside
// a link group are replaced where a placeholder or a free home room allows.

import { addToList, distinct, listOf, roomIdsOf, sessionLengthsOf, type Assignment } from "../../../model";
import { subjectName } from "../../checks";
import { withRooms } from "../../rooms/roomLists";
import { commonPlacement, joinLessons, unionOfSlots } from "./joining";
import { isPlaceholder, pickPlaceholder } from "./placeholders";
import type { RuleGroup } from "./ruleGroups";
import type { SchoolFacts } from "./schoolFacts";
import { sessionPattern } from "./sessionPatterns";
import type { MergeKind } from "./types";
import { addNote, lessonById, replaceLesson, teacherById, teacherLoads, type WorkingCopy } from "./workingCopy";

type Mode = Exclude<MergeKind, "keep">;

/** Merges the row and returns the ids of the resulting lessons. */
export function mergeElectives(copy: WorkingCopy, row: RuleGroup, mode: Mode, addTeachers: boolean): string[] {
  const groups = mergeGroups(copy, row, mode);
  const names = groupNames(copy, row, mode, groups);
  const resultIds = row.subjectIds.flatMap((subjectId) =>
    joinLessons(
      copy,
      row.members.filter((member) => member.subjectId === subjectId).map((member) => member.id),
      groups,
    ),
  );
  const linked = new Map<string, Assignment[]>();
  for (const id of resultIds) {
    const lesson = lessonById(copy, id)!;
    const first = listOf(lesson.classIds)[0];
    addToList(linked, (first === undefined ? undefined : names.get(first)) ?? lesson.linkGroup ?? "", lesson);
  }
  const loads = teacherLoads(copy.assignments);
  for (const [name, lessons] of linked) settleLinkGroup(copy, row.suffix, name, lessons, { loads, addTeachers });
  return resultIds;
}

/** Classes with the same key and the same lessons (weekly count and session pattern) in class order. */
function mergeGroups(copy: WorkingCopy, row: RuleGroup, mode: Mode): string[][] {
  const { facts } = copy;
  const keyOf = (classId: string) => (mode === "perClass" ? classId : mode === "program" ? facts.programKey(classId) : facts.gradeKey(classId));
  const signatureOf = (classId: string) =>
    distinct(
      row.members
        .filter((member) => listOf(member.classIds).includes(classId))
        .map((member) => `${member.weeklyPeriods}|${sessionPattern(sessionLengthsOf(member))}`),
    )
      .sort()
      .join(",");
  const groups = new Map<string, string[]>();
  const signatures = new Map<string, Set<string>>();
  for (const classId of row.classIds) {
    const key = keyOf(classId);
    const signature = signatureOf(classId);
    addToList(groups, `${key}\n${signature}`, classId);
    signatures.set(key, (signatures.get(key) ?? new Set()).add(signature));
  }
  if ([...signatures.values()].some((set) => set.size > 1)) {
    addNote(copy, `選択の群「${row.suffix}」: 週コマ数か回の切り方が違うクラスがあるので、同じものどうしだけをまとめます。`);
  }
  return [...groups.values()];
}

/** Each merge group's link-group name, by class: its classes, program or grade, a blank and the suffix. */
function groupNames(copy: WorkingCopy, row: RuleGroup, mode: Mode, groups: readonly string[][]): Map<string, string> {
  const { facts } = copy;
  const members = new Set(row.members.map((member) => member.id));
  const taken = new Set(copy.assignments.flatMap((lesson) => (!members.has(lesson.id) && lesson.linkGroup ? [lesson.linkGroup] : [])));
  const names = new Map<string, string>();
  for (const classIds of groups) {
    const name = freeName(`${groupBase(facts, mode, classIds)} ${row.suffix}`, taken);
    taken.add(name);
    for (const classId of classIds) names.set(classId, name);
  }
  return names;
}

function groupBase(facts: SchoolFacts, mode: Mode, classIds: readonly string[]): string {
  const labels = classIds.map(facts.classLabel).join("・");
  const first = facts.index.classes.get(classIds[0]!);
  if (first === undefined || mode === "perClass") return labels;
  if (mode === "grade") return `${first.grade}年`;
  const program = listOf(facts.store.coursePrograms).find((entry) => entry.id === first.courseProgramId);
  return program?.name || labels;
}

function freeName(name: string, taken: ReadonlySet<string>): string {
  let candidate = name;
  for (let number = 2; taken.has(candidate); number++) candidate = `${name}-${number}`;
  return candidate;
}

interface Settling {
  /** Loads of all lessons, moved as placeholders are replaced. */
  readonly loads: Map<string, number>;
  readonly addTeachers: boolean;
}

/**
 * Lessons of one link group share their periods: a teacher or a normal room that an
 * earlier lesson of the group already has is replaced where possible; all get the group's
 * name and fixed slots, and keep their placement only when it is the same for all.
 */
function settleLinkGroup(copy: WorkingCopy, suffix: string, name: string, lessons: readonly Assignment[], settling: Settling): void {
  const { facts } = copy;
  const fixedSlots = unionOfSlots(lessons.map((lesson) => lesson.fixedSlots));
  const groupRooms = new Set(lessons.flatMap(roomIdsOf));
  const homeRooms = distinct(facts.sortClassIds(lessons.flatMap((lesson) => listOf(lesson.classIds))).flatMap((classId) => facts.homeRoom(classId) ?? []));
  const usedTeachers = new Set<string>();
  const usedRooms = new Set<string>();
  let overlaps = 0;
  for (const lesson of lessons) {
    const teacherIds = distinct(lesson.teacherIds).map((id) => {
      if (!usedTeachers.has(id)) return id;
      const teacher = teacherById(copy, id);
      if (teacher === undefined || !isPlaceholder(teacher)) {
        addNote(copy, `選択の群「${suffix}」: 同じ時間の2つの授業に、同じ教員「${teacher?.name ?? id}」が入っています。授業割り当てで直してください。`);
        return id;
      }
      const other = pickPlaceholder(copy, {
        text: teacher.subject ?? "",
        subjectId: lesson.subjectId,
        excluded: new Set([...usedTeachers, ...listOf(lesson.teacherIds)]),
        loads: settling.loads,
        weekly: lesson.weeklyPeriods,
        create: settling.addTeachers,
      });
      if (other === undefined) {
        addNote(copy, `選択の群「${suffix}」: 同じ時間に教える仮の教員が足りません（${subjectName(facts.index, lesson.subjectId)}）。「足りなければ仮の教員を増やす」を入れるか、授業割り当てで直してください。`);
        return id;
      }
      settling.loads.set(id, (settling.loads.get(id) ?? 0) - lesson.weeklyPeriods);
      settling.loads.set(other.id, (settling.loads.get(other.id) ?? 0) + lesson.weeklyPeriods);
      return other.id;
    });
    for (const id of teacherIds) usedTeachers.add(id);

    let shares = false;
    const roomIds = roomIdsOf(lesson).map((id) => {
      if (!usedRooms.has(id)) return id;
      const free = facts.index.rooms.get(id)?.type === "normal" ? homeRooms.find((room) => !groupRooms.has(room) && !usedRooms.has(room)) : undefined;
      if (free === undefined) shares = true;
      return free ?? id;
    });
    if (shares) overlaps++;
    for (const id of roomIds) usedRooms.add(id);

    const settled = { ...lesson, teacherIds: distinct(teacherIds), fixedSlots, linkGroup: name };
    replaceLesson(copy, roomIds.length === 0 ? settled : withRooms(settled, roomIds));
  }
  const placements = lessons.map((lesson) => copy.placed.get(lesson.id) ?? []);
  if (commonPlacement(placements).length === 0) for (const lesson of lessons) copy.placed.delete(lesson.id);
  if (overlaps > 0) {
    addNote(copy, `選択の群「${suffix}」: 同じ時間の授業で、教室が重なるものが ${overlaps} 件あります。「3 見る・印刷する」の教室別の表で、教室を直してください。`);
  }
}
