// Joining the lessons of one subject into joint lessons (合同): the classes of each group
// are taught together, lesson by lesson. Joint lessons keep the id of their first
// lesson; a joint lesson split apart keeps its id for its first part.

import { addToList, distinct, listOf, roomIdsOf, slotKey, type Assignment, type TimeSlot } from "../../../model";
import { subjectName } from "../../checks";
import { withRooms } from "../../rooms/roomLists";
import { isPlaceholder, pickPlaceholder } from "./placeholders";
import { sameList } from "./ruleGroups";
import type { SchoolFacts } from "./schoolFacts";
import type { JoinKind } from "./types";
import { addNote, teacherById, teacherLoads, type WorkingCopy } from "./workingCopy";

/** The classes that a join kind puts together, from the targets' classes in class order. */
export function joinClassGroups(
  facts: SchoolFacts,
  join: Exclude<JoinKind, "keep">,
  classIds: readonly string[],
  joinGroups: readonly (readonly string[])[] | undefined,
): string[][] {
  if (join === "custom" || (join === "pairs" && joinGroups !== undefined)) return listOf(joinGroups).map((group) => [...group]);
  if (join === "perClass") return classIds.map((classId) => [classId]);
  if (join === "program") return groupedBy(classIds, facts.programKey);
  const byGrade = groupedBy(classIds, facts.gradeKey);
  if (join === "grade") return byGrade;
  return byGrade.flatMap((grade) => grade.flatMap((_, at) => (at % 2 === 0 ? [grade.slice(at, at + 2)] : [])));
}

function groupedBy(classIds: readonly string[], keyOf: (classId: string) => string): string[][] {
  const groups = new Map<string, string[]>();
  for (const classId of classIds) addToList(groups, keyOf(classId), classId);
  return [...groups.values()];
}

/**
 * Joins the target lessons by the class groups and returns the ids of the resulting
 * lessons; targets without classes are kept as they are and count among them.
 */
export function joinLessons(copy: WorkingCopy, targetIds: readonly string[], classGroups: readonly (readonly string[])[]): string[] {
  const { facts } = copy;
  const ids = new Set(targetIds);
  const targets = copy.assignments.filter((assignment) => ids.has(assignment.id));
  const joined = targets.filter((assignment) => listOf(assignment.classIds).length > 0);
  const classless = targets.filter((assignment) => !joined.includes(assignment)).map((assignment) => assignment.id);
  if (joined.length === 0) return classless;

  const classIds = facts.sortClassIds(joined.flatMap((assignment) => listOf(assignment.classIds)));
  const lessonsOf = new Map(
    classIds.map((classId) => [
      classId,
      joined.filter((assignment) => listOf(assignment.classIds).includes(classId)).sort((a, b) => b.weeklyPeriods - a.weeklyPeriods),
    ]),
  );
  const join: Join = {
    copy,
    loads: teacherLoads(copy.assignments.filter((assignment) => !ids.has(assignment.id))),
    used: new Set(),
    results: [],
    slots: new Map(),
  };
  for (const group of completeGroups(facts, classIds, classGroups)) {
    const parts = groupedBy(group, (classId) => lessonsOf.get(classId)!.map((lesson) => lesson.weeklyPeriods).join(","));
    if (parts.length > 1) {
      const labels = group.map(facts.classLabel).join("・");
      addNote(copy, `「${subjectName(facts.index, joined[0]!.subjectId)}」: ${labels} は週コマ数が違うので、まとめて合同にできません。週コマ数が同じクラスどうしだけをまとめます。`);
    }
    for (const part of parts) {
      const count = lessonsOf.get(part[0]!)!.length;
      for (let at = 0; at < count; at++) addResult(join, distinct(part.map((classId) => lessonsOf.get(classId)![at]!)), part);
    }
  }
  placeResults(copy, joined, join);
  return [...join.results.map((lesson) => lesson.id), ...classless];
}

interface Join {
  readonly copy: WorkingCopy;
  /** Loads of the lessons outside the join, growing with each result. */
  readonly loads: Map<string, number>;
  /** Ids already given to a result. */
  readonly used: Set<string>;
  readonly results: Assignment[];
  /** The slots each result is placed in. */
  readonly slots: Map<string, TimeSlot[]>;
}

/** The given groups within the classes, each class once (first wins), the others alone; in class order. */
function completeGroups(facts: SchoolFacts, classIds: readonly string[], classGroups: readonly (readonly string[])[]): string[][] {
  const free = new Set(classIds);
  const groups: string[][] = [];
  for (const given of classGroups) {
    const group = facts.sortClassIds(given.filter((classId) => free.has(classId)));
    for (const classId of group) free.delete(classId);
    if (group.length > 0) groups.push(group);
  }
  for (const classId of free) groups.push([classId]);
  const position = new Map(classIds.map((classId, at) => [classId, at]));
  return groups.sort((a, b) => position.get(a[0]!)! - position.get(b[0]!)!);
}

/** One lesson for exactly the part's classes, made of the lessons that held them. */
function addResult(join: Join, lessons: readonly Assignment[], classIds: readonly string[]): void {
  const { copy, used } = join;
  const first = lessons[0]!;
  let result: Assignment;
  if (lessons.length === 1 && sameList(copy.facts.sortClassIds(listOf(first.classIds)), classIds)) {
    result = first;
  } else {
    const kept = lessons.find((lesson) => !used.has(lesson.id));
    const id = kept?.id ?? copy.ids("assignment");
    const teacherIds = lessons.length > 1 ? mergedTeachers(copy, lessons) : kept ? listOf(first.teacherIds) : splitTeachers(join, first);
    const rooms = lessons.length > 1 ? roomIdsOf(first) : splitRooms(copy.facts, first, classIds);
    const { roomIds: _rooms, allowSameDay: _allow, ...fields } = first;
    const base: Assignment = { ...fields, id, classIds: [...classIds], teacherIds: [...teacherIds], fixedSlots: unionOfSlots(lessons.map((lesson) => lesson.fixedSlots)) };
    result = rooms.length === 0 ? { ...base, roomId: "", roomIds: [] } : withRooms(base, rooms);
    if (lessons.some((lesson) => lesson.allowSameDay === true)) result.allowSameDay = true;
  }
  used.add(result.id);
  join.results.push(result);
  const slots = commonPlacement(lessons.map((lesson) => copy.placed.get(lesson.id) ?? []));
  if (slots.length > 0) join.slots.set(result.id, slots);
  for (const teacherId of distinct(result.teacherIds)) join.loads.set(teacherId, (join.loads.get(teacherId) ?? 0) + result.weeklyPeriods);
}

/** Every real teacher of the lessons, then their placeholders up to the most teachers any one of them had. */
function mergedTeachers(copy: WorkingCopy, lessons: readonly Assignment[]): string[] {
  const all = distinct(lessons.flatMap((lesson) => distinct(lesson.teacherIds)));
  const placeholder = (id: string) => isPlaceholder(teacherById(copy, id));
  const most = Math.max(...lessons.map((lesson) => distinct(lesson.teacherIds).length));
  const teachers = all.filter((id) => !placeholder(id));
  for (const id of all) if (placeholder(id) && teachers.length < most) teachers.push(id);
  return teachers;
}

/** A part split off under a new id takes the least loaded placeholder of each placeholder's subject text. */
function splitTeachers(join: Join, lesson: Assignment): string[] {
  const chosen: string[] = [];
  for (const id of distinct(lesson.teacherIds)) {
    const teacher = teacherById(join.copy, id);
    const other =
      teacher !== undefined && isPlaceholder(teacher)
        ? pickPlaceholder(join.copy, {
            text: teacher.subject ?? "",
            subjectId: lesson.subjectId,
            excluded: new Set(chosen),
            loads: join.loads,
            weekly: lesson.weeklyPeriods,
            create: false,
          })
        : undefined;
    chosen.push(other?.id ?? id);
  }
  return distinct(chosen);
}

/** A lesson split apart: a home room of a class left out becomes the home room of the part's first class. */
function splitRooms(facts: SchoolFacts, lesson: Assignment, classIds: readonly string[]): string[] {
  const home = facts.homeRoom(classIds[0]!);
  const outside = listOf(lesson.classIds).filter((classId) => !classIds.includes(classId));
  return distinct(
    roomIdsOf(lesson).map((roomId) => {
      const owner = facts.homeRoomClass(roomId);
      return home !== undefined && owner !== undefined && outside.includes(owner) ? home : roomId;
    }),
  );
}

/** Each day and period once, in order of first occurrence. */
export function unionOfSlots(lists: readonly (readonly TimeSlot[])[]): TimeSlot[] {
  const slots = new Map<string, TimeSlot>();
  for (const list of lists) for (const slot of listOf(list)) if (!slots.has(slotKey(slot))) slots.set(slotKey(slot), slot);
  return [...slots.values()];
}

/** The slots when every list holds the same set, else none. */
export function commonPlacement(lists: readonly (readonly TimeSlot[])[]): TimeSlot[] {
  const keys = lists.map((list) => new Set(list.map(slotKey)));
  const first = keys[0] ?? new Set<string>();
  const same = keys.every((set) => set.size === first.size && [...set].every((key) => first.has(key)));
  return same ? [...(lists[0] ?? [])] : [];
}

/** The results stand where the first target stood; the other targets go with their placed slots. */
function placeResults(copy: WorkingCopy, targets: readonly Assignment[], join: Join): void {
  const ids = new Set(targets.map((target) => target.id));
  const at = copy.assignments.findIndex((assignment) => ids.has(assignment.id));
  const rest = copy.assignments.filter((assignment) => !ids.has(assignment.id));
  rest.splice(at, 0, ...join.results);
  copy.assignments = rest;
  for (const id of ids) copy.placed.delete(id);
  for (const [id, slots] of join.slots) copy.placed.set(id, slots);
}
