// Texts of the build report about the solver's own records: unplaced sessions and
// precheck issues, with events and resources named as the user knows them.

import { assignmentLabelById, classLabel, type RecordIndex } from "../checks";
import { listOf, slotLabel } from "../../model";
import { membersOf, type EventTable } from "./events";
import type { Issue, Unplaced } from "./problem";

/** Member labels joined by "＋"; past three, the first three and " ほか{n}件". */
export function eventLabel(index: RecordIndex, events: EventTable, eventId: string): string {
  const labels = membersOf(events, eventId).map((id) => assignmentLabelById(index, id));
  const shown = labels.slice(0, 3).join("＋");
  return labels.length > 3 ? `${shown} ほか${labels.length - 3}件` : shown;
}

/** "t:" 教員「name」, "c:" クラス「label」, "r:" 教室「name」; the bare id for an unknown record. */
export function resourceLabel(index: RecordIndex, resourceId: string): string {
  const [prefix, id] = [resourceId.slice(0, 2), resourceId.slice(2)];
  if (prefix === "t:") return `教員「${index.teachers.get(id)?.name ?? id}」`;
  if (prefix === "c:") return `クラス「${classLabel(index, id)}」`;
  if (prefix === "r:") return `教室「${index.rooms.get(id)?.name ?? id}」`;
  return resourceId;
}

const UNPLACED_REASONS: Readonly<Record<string, string>> = {
  noPlace: "授業を入れない時間をよけると、置ける場所がありません。",
  blockedByFixed: "固定のコマに、場所をふさがれています。",
  resourceFull: "空きコマが足りない教員・クラス・教室があります。",
  pulloutNoCover: "取り出しの決まり: 対象のクラスがすべて抜けてよい科目の授業になるコマを、作れませんでした。",
};
const OTHER_UNPLACED_REASON = "教員・クラス・教室が同時に空くコマがありません。";

export function unplacedText(index: RecordIndex, events: EventTable, unplaced: Unplaced): string {
  const lengthPart = unplaced.length > 1 ? `の${unplaced.length}コマ続き` : "の1コマ";
  const reason = UNPLACED_REASONS[unplaced.reason] ?? OTHER_UNPLACED_REASON;
  const tightest = listOf(unplaced.tightest).slice(0, 3);
  const tightPart =
    tightest.length === 0
      ? ""
      : ` 空きが少ない: ${tightest.map((entry) => `${resourceLabel(index, entry.resourceId)}（空き ${entry.free} コマ）`).join("、")}`;
  return `「${eventLabel(index, events, unplaced.eventId)}」${lengthPart}を置けませんでした。${reason}${tightPart}`;
}

export function precheckText(index: RecordIndex, events: EventTable, issue: Issue): string {
  const known = <T>(value: T | undefined, text: (value: T) => string) => (value === undefined ? "?" : text(value));
  const n = known(issue.eventId, (id) => eventLabel(index, events, id));
  const s = known(issue.resourceId, (id) => resourceLabel(index, id));
  const need = known(issue.need, String);
  const have = known(issue.have, String);
  const hasSlot = issue.day !== undefined && issue.period !== undefined;
  const i = hasSlot ? slotLabel({ day: issue.day!, period: issue.period! }) : "?";
  const slotPart = hasSlot ? `（${i}）` : "";
  switch (issue.kind) {
    case "resourceOverload":
      return `${s} は、使えるコマが ${have} コマなのに、授業が ${need} コマあります。`;
    case "fixedOutOfRange":
      return `固定のコマ「${n}」が、時限の枠の外にあります。`;
    case "fixedUnavailable":
      return `固定のコマ「${n}」が、${s} の授業を入れない時間に入っています${slotPart}。`;
    case "fixedConflict": {
      const resourcePart = issue.resourceId === undefined ? "" : `で、${s} が重なります`;
      return `固定のコマどうしが重なっています: 「${n}」${slotPart}${resourcePart}。どちらかの固定を外してください。`;
    }
    case "noPlace":
      return `「${n}」は、授業を入れない時間をよけると、置ける場所がありません。`;
    case "noPlaceAfterFixed":
      return `「${n}」は、固定のコマを置くと、置ける場所がなくなります。`;
    case "pulloutNoAllowed":
      return `取り出し「${n}」の対象の${s}に、抜けてよい科目の授業が1つもありません。準備の「取り出し」で、抜けてよい科目を見直してください。`;
    case "pulloutShort":
      return `取り出し「${n}」は週 ${need} コマですが、対象の${s}の抜けてよい科目の授業は週 ${have} コマしかありません。置けるのは ${have} コマまでです。`;
    case "pulloutFixedConflict":
      return `固定した取り出し「${n}」のコマ（${i}）に、対象の${s}の、抜けてよい科目でない授業が固定されています。どちらかの固定を外してください。`;
    default:
      return `「${n}」${issue.resourceId === undefined ? "" : `（${s}）`}に、組めない理由があります。`;
  }
}
