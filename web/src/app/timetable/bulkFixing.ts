// Fixing every placed lesson of a subject at once, unfixing everything, and emptying
// the timetable: the plans and the questions asked before them.

import { listOf, slotKey, type Assignment, type DayKey, type Store, type Subject } from "../../model";
import { placedLessons, type PlacedSlot } from "../lessons";
import type { ConfirmRequest } from "../commands";

export type SubjectFixPlan =
  | { readonly kind: "nothing"; readonly notice: string }
  | { readonly kind: "fix"; readonly request: ConfirmRequest; readonly assignments: Assignment[]; readonly notice: string };

/** The subjects an assignment uses, in the order of the subject list. */
export function subjectsInUse(store: Store): Subject[] {
  const used = new Set(listOf(store.assignments).map((assignment) => assignment.subjectId));
  return listOf(store.subjects).filter((subject) => used.has(subject.id));
}

export function planSubjectFix(store: Store, subject: Subject): SubjectFixPlan {
  const { name } = subject;
  const placed = placedLessons(store);
  let cells = 0;
  const additions = new Map<string, PlacedSlot[]>();
  for (const assignment of listOf(store.assignments)) {
    if (assignment.subjectId !== subject.id) continue;
    const slots = placed.slotsOf(assignment.id);
    const fixed = new Set(listOf(assignment.fixedSlots).map(slotKey));
    cells += slots.length;
    const adding = slots.filter((slot) => !fixed.has(slotKey(slot)));
    if (adding.length > 0) additions.set(assignment.id, adding);
  }
  const adding = [...additions.values()].reduce((total, slots) => total + slots.length, 0);
  if (cells === 0) return { kind: "nothing", notice: `「${name}」のコマは、まだ置かれていません。` };
  if (adding === 0) return { kind: "nothing", notice: `「${name}」の置かれているコマは、すでにすべて固定です。` };
  return {
    kind: "fix",
    request: {
      title: `「${name}」のコマを固定しますか？`,
      body: [
        `いま置かれている「${name}」の ${cells} コマのうち、まだ固定していない ${adding} コマを固定します。`,
        "固定したコマは、もう一度自動で組んでも動きません。あとから外せます。",
      ],
      confirmLabel: `${adding} コマを固定する`,
    },
    assignments: store.assignments.map((assignment) => {
      const slots = additions.get(assignment.id);
      return slots === undefined ? assignment : { ...assignment, fixedSlots: [...listOf(assignment.fixedSlots), ...slots.map(({ day, period }) => ({ day: day as DayKey, period }))] };
    }),
    notice: `「${name}」の ${adding} コマを固定しました。`,
  };
}

export function unfixAllRequest(fixedCount: number): ConfirmRequest {
  return {
    title: "すべての固定を外しますか？",
    body: [`固定してある ${fixedCount} コマを、すべて外します。いまの時間割は、そのまま残ります。`, "外したコマは、もう一度自動で組むと動くことがあります。"],
    confirmLabel: "すべての固定を外す",
    danger: true,
  };
}

export function withoutAnyFixedSlot(assignments: readonly Assignment[]): Assignment[] {
  return assignments.map((assignment) => (listOf(assignment.fixedSlots).length === 0 ? assignment : { ...assignment, fixedSlots: [] }));
}

export const UNFIX_ALL_NOTICE = "すべての固定を外しました。";

export const EMPTY_TIMETABLE_REQUEST: ConfirmRequest = {
  title: "時間割を空にしますか？",
  body: ["置いてあるコマをすべて外します。準備で入れた内容（学級・教員・授業割り当てなど）は消えません。"],
  confirmLabel: "空にする",
  danger: true,
};

export const EMPTY_TIMETABLE_NOTICE = "時間割を空にしました。";
