// The assignment editor's entries, and the lesson list they give when saved.

import {
  listOf,
  newId,
  roomIdsOf,
  sessionLengthsOf,
  type Assignment,
  type PeriodsPerDay,
  type Store,
  type TimeSlot,
} from "../../model";
import { sessionText } from "../checks";
import type { ConfirmRequest } from "../commands";
import { withRooms } from "../rooms/roomLists";
import type { CountRange } from "./countEntry";
import { applyLinkPartners, linkPartnersOf } from "./linkGroupRule";
import { sessionChoices, splitKey } from "./sessionChoices";

export interface AssignmentForm {
  readonly subjectId: string;
  readonly classIds: readonly string[];
  readonly teacherIds: readonly string[];
  /** The main room first, then the rooms used together with it; empty: the lesson holds no room. */
  readonly roomIds: readonly string[];
  readonly weeklyPeriods: number;
  readonly avoidSameDay: boolean;
  /** The chosen split as written ("2+1"); one that is not offered counts as the first choice. */
  readonly split: string;
  readonly allowSameDay: boolean;
  readonly partnerIds: readonly string[];
  readonly fixedSlots: readonly TimeSlot[];
}

/** A new lesson of the class: the first subject and the first room, once a week. */
export function newAssignmentForm(store: Pick<Store, "subjects" | "rooms">, classId: string | undefined): AssignmentForm {
  return {
    subjectId: listOf(store.subjects)[0]?.id ?? "",
    classIds: classId === undefined ? [] : [classId],
    teacherIds: [],
    roomIds: listOf(store.rooms).slice(0, 1).map((room) => room.id),
    weeklyPeriods: 1,
    avoidSameDay: true,
    split: "1",
    allowSameDay: false,
    partnerIds: [],
    fixedSlots: [],
  };
}

export function assignmentFormOf(assignments: readonly Assignment[], assignment: Assignment): AssignmentForm {
  return {
    subjectId: assignment.subjectId,
    classIds: listOf(assignment.classIds),
    teacherIds: listOf(assignment.teacherIds),
    roomIds: roomIdsOf(assignment),
    weeklyPeriods: assignment.weeklyPeriods,
    avoidSameDay: assignment.avoidSameDay,
    split: splitKey(sessionLengthsOf(assignment)),
    allowSameDay: assignment.allowSameDay === true,
    partnerIds: linkPartnersOf(assignments, assignment.id).map((partner) => partner.id),
    fixedSlots: listOf(assignment.fixedSlots),
  };
}

/** The split the editor stands on: the chosen one when offered, else the first choice. */
export function chosenSplit(form: Pick<AssignmentForm, "weeklyPeriods" | "split">, periodsPerDay: PeriodsPerDay): number[] {
  const choices = sessionChoices(form.weeklyPeriods, periodsPerDay);
  return choices.find((lengths) => splitKey(lengths) === form.split) ?? choices[0] ?? [];
}

/** What the weekly-periods field offers: 1 to 10; empty or zero is 1. */
export const WEEKLY_PERIODS: CountRange = { min: 1, max: 10, blank: 1 };

/** What the detailed settings hold, for their heading ("" when nothing special). */
export function detailsSummary(form: AssignmentForm, lengths: readonly number[]): string {
  const rooms = distinctRooms(form).length;
  const parts = [
    ...(lengths.some((length) => length > 1) ? [sessionText(lengths)] : []),
    ...(rooms > 1 ? [`教室${rooms}つ`] : []),
    ...(form.allowSameDay ? ["同じ日に2回あってよい"] : []),
    ...(form.partnerIds.length > 0 ? [`同時に動かす授業${form.partnerIds.length}件`] : []),
  ];
  return parts.length === 0 ? "" : `いま: ${parts.join("、")}`;
}

/** The chosen rooms, each once, empty entries dropped. */
function distinctRooms(form: AssignmentForm): string[] {
  return [...new Set(form.roomIds.filter((id) => id !== ""))];
}

/**
 * The lessons after saving the form, or null without a subject or a class. The saved
 * lesson is built from the form (its link group, pull-out data and members this editor
 * does not know are kept) and moves to the end of the list; then the chosen partners
 * are linked with it.
 */
export function saveAssignment(
  store: Pick<Store, "assignments" | "settings">,
  form: AssignmentForm,
  editedId: string | null,
): { assignments: Assignment[]; id: string } | null {
  if (form.subjectId === "" || form.classIds.length === 0) return null;
  const assignments = listOf(store.assignments);
  const old = editedId === null ? undefined : assignments.find((a) => a.id === editedId);
  const { roomIds: _roomIds, sessionLengths: _lengths, allowSameDay: _allow, ...kept } = old ?? ({} as Partial<Assignment>);
  const lengths = chosenSplit(form, store.settings.periodsPerDay);
  const base: Assignment = {
    ...kept,
    id: old?.id ?? newId("assignment"),
    classIds: [...form.classIds],
    subjectId: form.subjectId,
    teacherIds: [...form.teacherIds],
    roomId: "",
    weeklyPeriods: form.weeklyPeriods,
    fixedSlots: [...form.fixedSlots],
    avoidSameDay: form.avoidSameDay,
    ...(lengths.some((length) => length > 1) ? { sessionLengths: lengths } : {}),
    ...(form.allowSameDay ? { allowSameDay: true as const } : {}),
  };
  const rooms = distinctRooms(form);
  const saved = rooms.length === 0 ? base : withRooms(base, rooms);
  const list = [...assignments.filter((a) => a !== old), saved];
  return { assignments: applyLinkPartners(list, saved.id, form.partnerIds), id: saved.id };
}

/** Asked before a lesson is deleted, from the list or from the editor. */
export const REMOVE_ASSIGNMENT_REQUEST: ConfirmRequest = {
  title: "この授業割り当てを消しますか？",
  body: ["消すと、組んである時間割も空になります（授業割り当てを変えると、時間割は組み直しになります）。"],
  confirmLabel: "消す",
  danger: true,
};
