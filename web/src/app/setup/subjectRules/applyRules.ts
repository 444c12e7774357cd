// Applying a list of subject rules to a working copy of the teachers, the lessons and
// their placed periods. The preview and the real application are the same call; the
// store is never changed: the screen stores the result with "applySubjectRules".

import { newId, type Assignment, type Store, type Teacher, type TimetableCell } from "../../../model";
import { joinClassGroups, joinLessons } from "./joining";
import { setSameDay, setSessionLengths } from "./lessonSettings";
import { mergeElectives } from "./merging";
import { reportOf, type RuleReport } from "./report";
import { ruleGroups } from "./ruleGroups";
import { schoolFacts } from "./schoolFacts";
import { cleanUpTeachers } from "./teacherCleanup";
import { setTeacherCount } from "./teacherCount";
import { newTimetable, repairTimetable } from "./timetableRepair";
import type { RuleIdSource, SubjectRule } from "./types";
import { addNote, lessonById, workingCopyOf, type WorkingCopy } from "./workingCopy";

export interface RuleApplication {
  readonly teachers: Teacher[];
  readonly assignments: Assignment[];
  readonly timetable: TimetableCell[];
  readonly report: RuleReport;
}

export function applyRules(store: Store, rules: readonly SubjectRule[], ids: RuleIdSource = newId): RuleApplication {
  const copy = workingCopyOf(schoolFacts(store), ids);
  for (const rule of rules) applyRule(copy, rule);
  repairTimetable(copy);
  const teachers = cleanUpTeachers(copy);
  const timetable = newTimetable(copy);
  const report = reportOf(copy, teachers, timetable);
  return { teachers: teachers.teachers, assignments: report.changes ? copy.assignments : store.assignments, timetable, report };
}

const WHOLE_ROW_ONLY = "合同にするクラス・選択の群のまとめ方は、科目の全部に当てる決まりです。授業を選んでいるときは、当てません。";

/** One rule, on its row as the working copy now has it. */
function applyRule(copy: WorkingCopy, rule: SubjectRule): void {
  const row = ruleGroups(copy.facts, copy.assignments).find((candidate) => candidate.key === rule.targetKey);
  if (row === undefined) return;
  const memberIds = row.members.map((member) => member.id);
  let targets = memberIds;
  const subset = rule.assignmentIds !== undefined;
  if (subset) {
    const chosen = new Set(rule.assignmentIds);
    targets = memberIds.filter((id) => chosen.has(id));
    if (targets.length === 0) return;
    if (changes(rule.join) || changes(rule.merge)) addNote(copy, WHOLE_ROW_ONLY);
  } else if (row.kind === "subject" && rule.join !== undefined && rule.join !== "keep") {
    targets = joinLessons(copy, memberIds, joinClassGroups(copy.facts, rule.join, row.classIds, rule.joinGroups));
  } else if (row.kind === "elective" && rule.merge !== undefined && rule.merge !== "keep") {
    targets = mergeElectives(copy, row, rule.merge, rule.addTeachers === true);
  }
  if (typeof rule.teacherCount === "number" && Number.isFinite(rule.teacherCount)) {
    setTeacherCount(copy, targets, rule.teacherCount, rule.addTeachers === true);
  }
  if (subset && row.kind === "elective") {
    // Lessons of one link group share their periods, so they are split alike.
    const groups = new Set(targets.map((id) => lessonById(copy, id)?.linkGroup));
    targets = memberIds.filter((id) => groups.has(lessonById(copy, id)?.linkGroup));
  }
  if (changes(rule.sessions) || Object.keys(rule.sessionsByWeekly ?? {}).length > 0) setSessionLengths(copy, targets, rule);
  if (rule.sameDay !== undefined && rule.sameDay !== "keep") setSameDay(copy, targets, rule.sameDay);
}

function changes(kind: string | undefined): boolean {
  return kind !== undefined && kind !== "keep";
}
