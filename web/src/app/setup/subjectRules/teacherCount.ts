// Giving each target lesson the chosen number of teachers: placeholders are taken away
// from the end, or added least loaded first; teachers entered by hand are never removed.

import { distinct, listOf } from "../../../model";
import { subjectName } from "../../checks";
import { isPlaceholder, pickPlaceholder } from "./placeholders";
import { addNote, lessonById, replaceLesson, teacherById, teacherLoads, type WorkingCopy } from "./workingCopy";

export function setTeacherCount(copy: WorkingCopy, targetIds: readonly string[], count: number, addTeachers: boolean): void {
  const wanted = Math.min(4, Math.max(1, Math.round(count)));
  const loads = teacherLoads(copy.assignments);
  let short = 0;
  let over = 0;
  for (const id of targetIds) {
    const lesson = lessonById(copy, id);
    if (lesson === undefined) continue;
    const teacherIds = distinct(lesson.teacherIds);
    if (teacherIds.length === wanted) continue;
    if (teacherIds.length > wanted) {
      for (let at = teacherIds.length - 1; at >= 0 && teacherIds.length > wanted; at--) {
        if (!isPlaceholder(teacherById(copy, teacherIds[at]!))) continue;
        loads.set(teacherIds[at]!, (loads.get(teacherIds[at]!) ?? 0) - lesson.weeklyPeriods);
        teacherIds.splice(at, 1);
      }
      if (teacherIds.length > wanted) over++;
    } else {
      const text = copy.facts.index.subjects.get(lesson.subjectId)?.category ?? "";
      const partners = lesson.linkGroup ? copy.assignments.filter((other) => other.linkGroup === lesson.linkGroup) : [];
      const excluded = new Set([...teacherIds, ...partners.flatMap((other) => listOf(other.teacherIds))]);
      // Without a placeholder of the category and without making one, any placeholder will do.
      const anyText = !addTeachers && !copy.teachers.some((teacher) => isPlaceholder(teacher) && teacher.subject === text);
      while (teacherIds.length < wanted) {
        const request = { text, subjectId: lesson.subjectId, excluded, loads, weekly: lesson.weeklyPeriods, create: addTeachers, anyText };
        const teacher = pickPlaceholder(copy, request);
        if (teacher === undefined) {
          short += wanted - teacherIds.length;
          break;
        }
        teacherIds.push(teacher.id);
        excluded.add(teacher.id);
        loads.set(teacher.id, (loads.get(teacher.id) ?? 0) + lesson.weeklyPeriods);
      }
    }
    replaceLesson(copy, { ...lesson, teacherIds });
  }
  const first = lessonById(copy, targetIds[0] ?? "");
  const name = first === undefined ? "授業" : subjectName(copy.facts.index, first.subjectId);
  if (short > 0) {
    addNote(copy, `「${name}」ほか: 足せる仮の教員が、延べ ${short} 人ぶん足りません。「足りなければ仮の教員を増やす」を入れると、仮の教員を作って足します。`);
  }
  if (over > 0) addNote(copy, `「${name}」ほか: 手で入れた教員は外さないので、${over} 件の授業は ${wanted} 人より多いままです。`);
}
