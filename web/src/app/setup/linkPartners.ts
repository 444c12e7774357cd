// The partners the assignment editor offers for a link group, and what it warns about
// each chosen one: lessons of one group share their periods, so their weekly periods and
// session splits must agree, and no teacher can be in two of them.

import { listOf, sessionLengthsOf, type Assignment } from "../../model";
import { assignmentLabel, teacherName, type RecordIndex } from "../checks";
import { splitKey } from "./sessionChoices";

export interface PartnerCandidates {
  readonly shown: Assignment[];
  /** Other lessons left out because they share no class with the edited one. */
  readonly hidden: number;
}

/**
 * The other lessons that share a class with the chosen classes or are already chosen;
 * with `showAll`, every other lesson.
 */
export function partnerCandidates(
  assignments: readonly Assignment[],
  editedId: string | null,
  classIds: readonly string[],
  chosen: ReadonlySet<string>,
  showAll: boolean,
): PartnerCandidates {
  const others = assignments.filter((a) => a.id !== editedId);
  const classes = new Set(classIds);
  const shown = showAll
    ? others
    : others.filter((a) => chosen.has(a.id) || listOf(a.classIds).some((id) => classes.has(id)));
  return { shown, hidden: others.length - shown.length };
}

/** The text when no partner can be offered. */
export function noPartnersText(otherLessons: number): string {
  return otherLessons === 0 ? "ほかの授業が、まだありません。" : "同じクラスの授業が、ほかにありません。";
}

/** "1-1 化学（週 2 コマ・山田・佐藤）": how a partner is offered. */
export function partnerText(index: RecordIndex, partner: Assignment): string {
  const teachers = listOf(partner.teacherIds).map((id) => teacherName(index, id));
  return `${assignmentLabel(index, partner)}（週 ${partner.weeklyPeriods} コマ・${teachers.length > 0 ? teachers.join("・") : "担当なし"}）`;
}

/** The edited lesson as the editor currently holds it. */
export interface EditedLesson {
  readonly weeklyPeriods: number;
  readonly sessionLengths: readonly number[];
  readonly teacherIds: readonly string[];
}

export function partnerWarnings(index: RecordIndex, partner: Assignment, lesson: EditedLesson): string[] {
  const label = assignmentLabel(index, partner);
  const warnings: string[] = [];
  const partnerLengths = sessionLengthsOf(partner);
  if (partner.weeklyPeriods !== lesson.weeklyPeriods) {
    warnings.push(
      `「${label}」は週 ${partner.weeklyPeriods} コマです。この授業（週 ${lesson.weeklyPeriods} コマ）と同じにしてください。`,
    );
  } else if (splitKey(partnerLengths) !== splitKey(lesson.sessionLengths)) {
    warnings.push(
      `「${label}」の回の切り方は ${splitKey(partnerLengths)} です。この授業（${splitKey(lesson.sessionLengths)}）と同じにしてください。`,
    );
  }
  const shared = [...new Set(listOf(partner.teacherIds))].filter((id) => lesson.teacherIds.includes(id));
  if (shared.length > 0) {
    warnings.push(
      `「${label}」と、担当（${shared.map((id) => teacherName(index, id)).join("・")}）が同じです。同じコマに2つの授業は教えられません。`,
    );
  }
  return warnings;
}
