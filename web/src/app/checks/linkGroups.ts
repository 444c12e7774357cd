// Link groups whose lessons cannot be placed in the same periods: different weekly
// periods, different session splits, or one teacher in two of the lessons.

import { addToList, distinct, listOf, sessionLengthsOf, type Assignment, type Store } from "../../model";
import { assignmentLabelById, teacherName } from "./labels";
import { indexRecords } from "./recordIndex";

export type LinkGroupIssueKind = "weekly-mismatch" | "sessions-mismatch" | "teacher-shared";

export interface LinkGroupIssue {
  readonly kind: LinkGroupIssueKind;
  readonly linkGroup: string;
  readonly assignmentIds: readonly string[];
  /** Only for "teacher-shared". */
  readonly teacherId?: string;
}

/** The assignments of each link group, groups in order of first appearance. */
export function linkGroupsOf(assignments: readonly Assignment[]): Map<string, Assignment[]> {
  const groups = new Map<string, Assignment[]>();
  for (const assignment of listOf(assignments)) {
    if (assignment.linkGroup) addToList(groups, assignment.linkGroup, assignment);
  }
  return groups;
}

export function linkGroupIssues(assignments: readonly Assignment[]): LinkGroupIssue[] {
  const issues: LinkGroupIssue[] = [];
  for (const [linkGroup, members] of linkGroupsOf(assignments)) {
    if (members.length < 2) continue;
    const assignmentIds = members.map((member) => member.id);
    const first = members[0]!;
    const sessions = (member: Assignment) => sessionLengthsOf(member).join("+");
    if (members.some((member) => member.weeklyPeriods !== first.weeklyPeriods)) {
      issues.push({ kind: "weekly-mismatch", linkGroup, assignmentIds });
    } else if (members.some((member) => sessions(member) !== sessions(first))) {
      issues.push({ kind: "sessions-mismatch", linkGroup, assignmentIds });
    }
    for (const teacherId of distinct(members.flatMap((member) => distinct(member.teacherIds)))) {
      const sharing = members.filter((member) => listOf(member.teacherIds).includes(teacherId));
      if (sharing.length >= 2) {
        issues.push({ kind: "teacher-shared", linkGroup, assignmentIds: sharing.map((member) => member.id), teacherId });
      }
    }
  }
  return issues;
}

export function linkGroupIssueText(store: Store, issue: LinkGroupIssue): string {
  const index = indexRecords(store);
  const labels = issue.assignmentIds.map((id) => `「${assignmentLabelById(index, id)}」`).join("、");
  switch (issue.kind) {
    case "weekly-mismatch":
      return `同時に動かす授業（${labels}）の週コマ数がそろっていません。同じコマに置くので、週コマ数を同じにしてください。`;
    case "sessions-mismatch":
      return `同時に動かす授業（${labels}）の回の切り方がそろっていません。同じ切り方にしてください。`;
    case "teacher-shared":
      return `同時に動かす授業（${labels}）に、同じ教員（教員「${teacherName(index, issue.teacherId ?? "")}」）が入っています。同じコマに2つの授業は教えられません。`;
  }
}
