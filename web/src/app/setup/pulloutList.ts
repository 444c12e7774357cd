// The pull-out lessons as the pull-out screen lists them: what each is, what keeps it
// from being placed, how the present timetable holds it; and removing a pull-out or
// only its rule.

import { listOf, type Assignment, type Store } from "../../model";
import { indexRecords, pulloutCheck, pulloutLabel, pulloutSetupIssues, pulloutsOf } from "../checks";
import { distinctSlots } from "./fixedSlotCheck";
import { sourcesText, type PulloutSave } from "./pulloutForm";

export interface PulloutRow {
  readonly pullout: Assignment;
  /** "1-1・1-2 数学": the classes gathered and the subject. */
  readonly label: string;
  /** Teachers, room and fixed periods. */
  readonly staffing: string;
  /** "対象と、抜けてよい科目: …". */
  readonly sources: string;
  /** "注意: …", one per setup issue. */
  readonly issues: readonly string[];
  /** What the present timetable holds of it; absent without a timetable. */
  readonly placement?: { readonly lines: readonly string[]; readonly broken: boolean };
}

export function pulloutRows(store: Store): PulloutRow[] {
  const index = indexRecords(store);
  const issues = pulloutSetupIssues(store);
  const placed = store.timetable.length > 0 ? pulloutCheck(store, store.timetable).byPullout : undefined;
  return pulloutsOf(store).map((pullout) => {
    const teachers = listOf(pullout.teacherIds).map((id) => index.teachers.get(id)?.name ?? id);
    const room = pullout.roomId === "" ? "なし" : (index.rooms.get(pullout.roomId)?.name ?? "消えた教室");
    const fixed = distinctSlots(pullout.fixedSlots).length;
    const summary = placed?.find((entry) => entry.assignmentId === pullout.id);
    return {
      pullout,
      label: pulloutLabel(index, pullout),
      staffing: `教員: ${teachers.length > 0 ? teachers.join("・") : "未設定"} ／ 教室: ${room}${fixed > 0 ? ` ／ 固定 ${fixed} コマ` : ""}`,
      sources: `対象と、抜けてよい科目: ${sourcesText(store, listOf(pullout.pulloutSources))}`,
      issues: issues.filter((issue) => issue.assignmentId === pullout.id).map((issue) => `注意: ${issue.message}`),
      ...(summary !== undefined && { placement: placementLines(summary.placed, summary.weekly, summary.count) }),
    };
  });
}

function placementLines(placed: number, weekly: number, breaks: number): NonNullable<PulloutRow["placement"]> {
  const lines = [`いまの時間割: ${placed} コマを置いてあります（週 ${weekly} コマ）。`];
  if (breaks > 0) lines.push(`決まりを破っている所が ${breaks} か所あります。「2 組む」で直してください。`);
  else if (placed > 0) lines.push("決まりは守れています。");
  return { lines, broken: breaks > 0 };
}

/** "授業ごと消す": the lesson and its cells go; classes and subjects stay. */
export function removePullout(store: Store, pullout: Assignment, label: string): PulloutSave {
  return {
    classes: store.classes,
    subjects: store.subjects,
    assignments: store.assignments.filter((lesson) => lesson !== pullout),
    timetable: store.timetable.filter((cell) => cell.assignmentId !== pullout.id),
    message: `取り出し「${label}」を、授業ごと消しました。`,
  };
}

/** "決まりを外す": the lesson becomes an ordinary one; its cells stay. */
export function dropPulloutRule(store: Store, pullout: Assignment, label: string): PulloutSave {
  const { pulloutSources: _dropped, ...ordinary } = pullout;
  return {
    classes: store.classes,
    subjects: store.subjects,
    assignments: store.assignments.map((lesson) => (lesson === pullout ? ordinary : lesson)),
    timetable: store.timetable,
    message: `「${label}」から、取り出しの決まりを外しました。`,
  };
}
