// Choosing the lessons of one row a rule is for: the quick picks ("1年だけ", a teacher's
// lessons, …) and the list of lessons with what each one is now.

import { compareJapanese, distinct, listOf, sessionLengthsOf, type Assignment } from "../../../model";
import { subjectName, teacherName } from "../../checks";
import type { RuleGroup } from "./ruleGroups";
import type { SchoolFacts } from "./schoolFacts";
import { sessionPattern } from "./sessionPatterns";

export interface MemberPick {
  readonly value: string;
  readonly label: string;
  /** The heading of the picks it is listed under, if any. */
  readonly group: string | null;
  /** The lessons it chooses; null: the user chooses them in the list. */
  readonly ids: readonly string[] | null;
}

export const ALL_MEMBERS = "all";
export const OWN_CHOICE = "own";

export function memberPicks(facts: SchoolFacts, row: RuleGroup): MemberPick[] {
  const members = row.members;
  const pick = (value: string, label: string, group: string | null, chosen: (member: Assignment) => boolean): MemberPick => ({
    value,
    label,
    group,
    ids: members.filter(chosen).map((member) => member.id),
  });
  const picks = [
    pick(ALL_MEMBERS, `すべての授業（${members.length} 件）`, null, () => true),
    { value: OWN_CHOICE, label: "下の一覧から自分で選ぶ", group: null, ids: null },
  ];
  const long = (member: Assignment) => sessionLengthsOf(member).some((length) => length > 1);
  if (members.some(long) && !members.every(long)) picks.push(pick("long", "続きコマのある授業だけ", null, long));

  const gradesOf = (member: Assignment) => listOf(member.classIds).flatMap((id) => facts.index.classes.get(id)?.grade ?? []);
  const grades = distinct(members.flatMap(gradesOf)).sort((a, b) => a - b);
  if (grades.length > 1) {
    for (const grade of grades) picks.push(pick(`grade:${grade}`, `${grade}年だけ`, "学年で選ぶ", (member) => gradesOf(member).includes(grade)));
  }
  const programsOf = (member: Assignment) => listOf(member.classIds).flatMap((id) => programName(facts, id) ?? []);
  const programs = distinct(members.flatMap(programsOf));
  if (programs.length > 1) {
    for (const name of programs) picks.push(pick(`program:${name}`, `${name}だけ`, "学科で選ぶ", (member) => programsOf(member).includes(name)));
  }
  const teachers = distinct(members.flatMap((member) => listOf(member.teacherIds)))
    .map((id) => ({ id, name: teacherName(facts.index, id) }))
    .sort((a, b) => compareJapanese(a.name, b.name));
  if (teachers.length > 1) {
    for (const { id, name } of teachers) {
      picks.push(pick(`teacher:${id}`, `${name} の授業だけ`, "教員で選ぶ", (member) => listOf(member.teacherIds).includes(id)));
    }
  }
  return picks;
}

/** A class's program name without a leading grade and 年 ("1年 普通科" is 普通科). */
function programName(facts: SchoolFacts, classId: string): string | undefined {
  const programId = facts.index.classes.get(classId)?.courseProgramId;
  const name = listOf(facts.store.coursePrograms).find((program) => program.id === programId)?.name;
  const trimmed = name?.replace(/^[\s\u3000]*[0-9０-９]+[\s\u3000]*年[\s\u3000]*/, "");
  return trimmed || undefined;
}

export interface MemberLine {
  readonly id: string;
  /** "1-1・1-2 週3・2+1"; an elective row's lessons also name their subject. */
  readonly label: string;
  /** "教員2人：佐藤、鈴木（組: 1-1 選択）". */
  readonly detail: string;
}

/** The row's lessons by their first class, then link group, then subject. */
export function memberLines(facts: SchoolFacts, row: RuleGroup): MemberLine[] {
  const classOrder = new Map(facts.sortClassIds([...facts.index.classes.keys()]).map((id, at) => [id, at]));
  // Unknown classes after every known one, lessons without classes last.
  const firstClass = (member: Assignment) => {
    const first = listOf(member.classIds)[0];
    return first === undefined ? classOrder.size + 1 : (classOrder.get(first) ?? classOrder.size);
  };
  const sorted = [...row.members].sort(
    (a, b) =>
      firstClass(a) - firstClass(b) ||
      compareJapanese(a.linkGroup ?? "", b.linkGroup ?? "") ||
      facts.subjectPosition(a.subjectId) - facts.subjectPosition(b.subjectId),
  );
  return sorted.map((member) => {
    const classes = listOf(member.classIds).length === 0 ? "クラスなし" : listOf(member.classIds).map(facts.classLabel).join("・");
    const subject = row.kind === "elective" ? ` ${subjectName(facts.index, member.subjectId)}` : "";
    const teachers = distinct(member.teacherIds).map((id) => teacherName(facts.index, id));
    const teacherText = teachers.length === 0 ? "教員なし" : `教員${teachers.length}人：${teachers.join("、")}`;
    return {
      id: member.id,
      label: `${classes}${subject} 週${member.weeklyPeriods}・${sessionPattern(sessionLengthsOf(member))}`,
      detail: `${teacherText}${member.linkGroup ? `（組: ${member.linkGroup}）` : ""}`,
    };
  });
}

/** "8 件すべてに当てます。" or, with a part chosen, "8 件のうち、選んだ 3 件だけに当てます。" */
export function memberStatus(total: number, chosen: number): string {
  return chosen === total ? `${total} 件すべてに当てます。` : `${total} 件のうち、選んだ ${chosen} 件だけに当てます。`;
}
