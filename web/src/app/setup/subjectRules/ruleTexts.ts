// What the screen says around an application: the question before it, the notices after.

import type { ConfirmRequest } from "../../commands";
import type { RuleReport } from "./report";

export const UNDO_DONE = "科目ごとの決まりを、当てはめる前に戻しました。";

export function nothingToApply(name: string): string {
  return `${name}: 変わる所はありません。`;
}

export function applyQuestion(name: string, lines: readonly string[]): ConfirmRequest {
  return {
    title: `${name}を当てはめますか？`,
    body: [...lines, "当てはめた直後なら、「元に戻す」で1段だけ戻せます。"],
    confirmLabel: "当てはめる",
  };
}

export function appliedMessage(name: string, report: RuleReport): string {
  return `${name}を当てはめました（授業 ${report.before} 件 → ${report.after} 件）。`;
}
