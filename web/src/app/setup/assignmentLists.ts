// The lesson lists of the assignments screen: a class's lessons by subject area with
// what is special about each, and a teacher's lessons by class.

import { compareJapanese, listOf, roomIdsOf, sessionLengthsOf, type Assignment } from "../../model";
import { assignmentLabel, linkGroupsOf, sessionText, type RecordIndex } from "../checks";
import { lessonsOfClass } from "./programComparison";

const UNKNOWN = "?";

export interface LessonRow {
  readonly assignment: Assignment;
  /** The subject's name, or 教科未設定. */
  readonly subject: string;
  /** Weekly periods, teachers and rooms in one line. */
  readonly line: string;
  readonly tags: readonly string[];
}

export interface CategoryBlock {
  /** The subject area, or カテゴリ未設定. */
  readonly category: string;
  readonly rows: readonly LessonRow[];
}

/** The class's lessons by subject area, then subject name, in Japanese order. */
export function classLessonBlocks(index: RecordIndex, classId: string): CategoryBlock[] {
  const groups = linkGroupsOf(listOf(index.store.assignments));
  const blocks: { category: string; rows: LessonRow[] }[] = [];
  for (const assignment of sortBySubject(index, lessonsOfClass(listOf(index.store.assignments), classId))) {
    const category = index.subjects.get(assignment.subjectId)?.category || "カテゴリ未設定";
    if (blocks.at(-1)?.category !== category) blocks.push({ category, rows: [] });
    blocks.at(-1)!.rows.push({
      assignment,
      subject: subjectText(index, assignment),
      line: `${assignment.weeklyPeriods}コマ · ${teacherText(index, assignment)} · ${roomText(index, assignment)}`,
      tags: lessonTags(index, assignment, groups),
    });
  }
  return blocks;
}

export interface TeacherLessonRow {
  readonly assignment: Assignment;
  readonly classes: string;
  readonly subject: string;
  readonly weekly: number;
  readonly rooms: string;
}

/** The teacher's lessons by their first class label, then subject area and name. */
export function teacherLessonRows(index: RecordIndex, teacherId: string): TeacherLessonRow[] {
  const lessons = listOf(index.store.assignments).filter((a) => listOf(a.teacherIds).includes(teacherId));
  const firstClass = (a: Assignment) => classLabels(index, a)[0] ?? "";
  return sortBySubject(index, lessons)
    .sort((a, b) => compareJapanese(firstClass(a), firstClass(b)))
    .map((assignment) => ({
      assignment,
      classes: classLabels(index, assignment).join(", "),
      subject: subjectText(index, assignment),
      weekly: assignment.weeklyPeriods,
      rooms: roomText(index, assignment),
    }));
}

/** Stable sort by subject area, then subject name. */
function sortBySubject(index: RecordIndex, lessons: readonly Assignment[]): Assignment[] {
  const key = (a: Assignment) => index.subjects.get(a.subjectId);
  return [...lessons].sort(
    (a, b) =>
      compareJapanese(key(a)?.category ?? "", key(b)?.category ?? "") ||
      compareJapanese(key(a)?.name ?? "", key(b)?.name ?? ""),
  );
}

function subjectText(index: RecordIndex, assignment: Assignment): string {
  return index.subjects.get(assignment.subjectId)?.name ?? "教科未設定";
}

function classLabels(index: RecordIndex, assignment: Assignment): string[] {
  return listOf(assignment.classIds).map((id) => index.classes.get(id)?.label ?? UNKNOWN);
}

function teacherText(index: RecordIndex, assignment: Assignment): string {
  const names = listOf(assignment.teacherIds).map((id) => index.teachers.get(id)?.name ?? UNKNOWN);
  return names.length > 0 ? names.join(" / ") : "担当未設定";
}

/** The lesson's rooms as the setup lists name them: "教室なし" without one, "教室未設定" for a deleted one. */
export function roomText(index: RecordIndex, assignment: Assignment): string {
  const rooms = roomIdsOf(assignment);
  return rooms.length > 0 ? rooms.map((id) => index.rooms.get(id)?.name ?? "教室未設定").join("・") : "教室なし";
}

function lessonTags(index: RecordIndex, assignment: Assignment, groups: ReadonlyMap<string, Assignment[]>): string[] {
  const tags: string[] = [];
  if (Array.isArray(assignment.pulloutSources)) {
    const sources = assignment.pulloutSources.map((source) => index.classes.get(source.classId)?.label ?? UNKNOWN);
    tags.push(`取り出し（対象: ${sources.length > 0 ? sources.join(", ") : "なし"}。準備の「取り出し」で直します）`);
  }
  if (listOf(assignment.classIds).length > 1) tags.push(`合同: ${classLabels(index, assignment).join(", ")}`);
  const lengths = sessionLengthsOf(assignment);
  if (lengths.some((length) => length > 1)) tags.push(`回の切り方: ${sessionText(lengths)}`);
  if (assignment.allowSameDay === true) tags.push("同じ日に2回あってよい");
  const partners = assignment.linkGroup ? (groups.get(assignment.linkGroup) ?? []).filter((a) => a !== assignment) : [];
  if (partners.length > 0) tags.push(`同時に動かす: ${partners.map((a) => assignmentLabel(index, a)).join("、")}`);
  return tags;
}
