// The figures and the one-line summary at the top of the timetable page, and the line
// about fixed lessons.

import type { FixedPlacement } from "../checks";
import type { BuildStatus } from "../progress/buildStatus";

export interface Figure {
  readonly label: string;
  readonly value: number;
  readonly unit: string;
  /** With a timetable, whether the figure asks for a look ("要確認") or not ("問題なし"). */
  readonly state?: "要確認" | "問題なし";
}

export function timetableFigures(status: BuildStatus): Figure[] {
  const state = (value: number) => (status.hasTimetable ? { state: value > 0 ? ("要確認" as const) : ("問題なし" as const) } : {});
  return [
    { label: "配置済み", value: status.placedCount, unit: status.requiredCount > 0 ? `／ 全 ${status.requiredCount} コマ` : "コマ" },
    { label: "置けなかった", value: status.unplacedCount, unit: "コマ", ...state(status.unplacedCount) },
    { label: "衝突", value: status.conflictCount, unit: "件", ...state(status.conflictCount) },
  ];
}

/** `canBuild`: classes and assignments exist. */
export function summaryLine(status: BuildStatus, canBuild: boolean): string {
  if (status.hasTimetable && status.buildReady) return `${status.placedCount} コマをすべて置けました。衝突はありません。`;
  if (status.hasTimetable) {
    return [
      `${status.placedCount} コマを置いてあります。`,
      status.unplacedCount > 0 ? `置けなかったコマが ${status.unplacedCount} コマあります。` : "",
      status.conflictCount > 0 ? `衝突が ${status.conflictCount} 件あります。` : "衝突はありません。",
    ].join("");
  }
  return canBuild ? "まだ組んでいません。「自動で組む」を押すと、時間割ができます。" : "まだ組めません。先に準備を済ませてください。";
}

/** Beside the link to the fixed slots, with a timetable and fixed slots; else nothing. */
export function fixedLine(hasTimetable: boolean, fixed: FixedPlacement): string {
  if (!hasTimetable || fixed.total === 0) return "";
  const missing = fixed.missing.length;
  return missing > 0 ? `固定のうち ${missing} コマは、決めた場所に置かれていません。` : "固定のコマは、すべて決めた場所にあります。";
}
