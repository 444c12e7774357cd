// Adding and removing fixed slots of chosen lessons. A link group is always placed as one,
// so every edit reaches all members of the groups it touches.

import { listOf, slotKey, slotLabel, type Assignment, type Store, type TimeSlot } from "../../model";
import { assignmentLabelById, indexRecords, linkGroupsOf } from "../checks";
import { fixedSlotProblems } from "./fixedSlotCheck";

/** The ids with every member of their link groups, in list order. */
export function withLinkPartners(assignments: readonly Assignment[], ids: Iterable<string>): Set<string> {
  const chosen = new Set(ids);
  const groups = linkGroupsOf(assignments);
  const reached = new Set<string>();
  for (const assignment of listOf(assignments)) {
    if (!chosen.has(assignment.id)) continue;
    const members = assignment.linkGroup ? (groups.get(assignment.linkGroup) ?? [assignment]) : [assignment];
    for (const member of members) reached.add(member.id);
  }
  return new Set(listOf(assignments).filter((assignment) => reached.has(assignment.id)).map((assignment) => assignment.id));
}

/** Checking or unchecking one lesson checks or unchecks its whole link group. */
export function toggleLesson(assignments: readonly Assignment[], selected: ReadonlySet<string>, id: string, checked: boolean): Set<string> {
  const group = withLinkPartners(assignments, [id]);
  const next = new Set(selected);
  for (const member of group) {
    if (checked) next.add(member);
    else next.delete(member);
  }
  return next;
}

export function isFixedAt(assignment: Assignment, slot: TimeSlot): boolean {
  return listOf(assignment.fixedSlots).some((fixed) => fixed.day === slot.day && fixed.period === slot.period);
}

export interface FixedSlotEdit {
  /** The new list; absent when nothing changed. */
  readonly assignments?: Assignment[];
  readonly status: string;
}

/**
 * A period pressed on the grid: when every chosen lesson (with its link partners) is
 * fixed there, the slot goes from all of them; otherwise it is added where it is missing.
 */
export function pressFixedSlot(store: Store, selected: Iterable<string>, slot: TimeSlot): FixedSlotEdit {
  const targets = withLinkPartners(store.assignments, selected);
  if (targets.size === 0) return { status: "先に、「1. 授業を選ぶ」の一覧から授業を選んでください。" };
  const chosen = store.assignments.filter((assignment) => targets.has(assignment.id));
  const label = slotLabel(slot);
  if (chosen.every((assignment) => isFixedAt(assignment, slot))) {
    const assignments = store.assignments.map((assignment) => (targets.has(assignment.id) ? withoutSlot(assignment, slot) : assignment));
    return withProblems(store, assignments, `${chosen.length} 件の授業から、${label}の固定を外しました。`);
  }
  const adding = new Set(chosen.filter((assignment) => !isFixedAt(assignment, slot)).map((assignment) => assignment.id));
  const assignments = store.assignments.map((assignment) =>
    adding.has(assignment.id)
      ? { ...assignment, fixedSlots: [...listOf(assignment.fixedSlots), { day: slot.day, period: slot.period }] }
      : assignment,
  );
  return withProblems(store, assignments, `${adding.size} 件の授業に、${label}を固定として足しました。`);
}

/** One fixed slot taken from one lesson and its link group ("この固定を外す", the overview's names). */
export function removeFixedSlot(store: Store, assignmentId: string, slot: TimeSlot): FixedSlotEdit {
  const targets = withLinkPartners(store.assignments, [assignmentId]);
  const assignments = store.assignments.map((assignment) => (targets.has(assignment.id) ? withoutSlot(assignment, slot) : assignment));
  const label = assignmentLabelById(indexRecords(store), assignmentId);
  return withProblems(store, assignments, `「${label}」の、${slotLabel(slot)}の固定を外しました。`);
}

/** Every entry of the slot goes, repeats included; a lesson without it stays the same object. */
function withoutSlot(assignment: Assignment, slot: TimeSlot): Assignment {
  if (!isFixedAt(assignment, slot)) return assignment;
  const key = slotKey(slot);
  return { ...assignment, fixedSlots: listOf(assignment.fixedSlots).filter((fixed) => slotKey(fixed) !== key) };
}

/** The status says how many problems the new fixed slots have. */
function withProblems(store: Store, assignments: Assignment[], status: string): FixedSlotEdit {
  const count = fixedSlotProblems({ ...store, assignments }).length;
  return { assignments, status: count > 0 ? `${status}注意が ${count} 件あります。` : status };
}

/** Fixed-slot entries of all lessons, and the lessons that have any. */
export function fixedSlotTotals(assignments: readonly Assignment[]): { slots: number; lessons: number } {
  const withFixed = listOf(assignments).filter((assignment) => listOf(assignment.fixedSlots).length > 0);
  return { slots: withFixed.reduce((sum, assignment) => sum + assignment.fixedSlots.length, 0), lessons: withFixed.length };
}
