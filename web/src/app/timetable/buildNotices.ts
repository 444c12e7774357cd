// What the page says after a build: the notices of applied results, and the question
// asked before the older method replaces a timetable.

import type { FixedPlacement } from "../checks";
import type { ConfirmRequest } from "../commands";

/** After the older generator's result: n cells, and how the fixed slots fared. */
export function generatorNotice(cells: number, fixed: FixedPlacement): string {
  if (fixed.total === 0) return `時間割を組みました（${cells} コマを配置）。`;
  if (fixed.missing.length === 0) return `時間割を組みました（${cells} コマを配置。固定の ${fixed.total} コマは、決めた場所にあります）。`;
  return `時間割を組みました（${cells} コマを配置）。固定のうち ${fixed.missing.length} コマは、決めた場所に置けませんでした。`;
}

/** After a solver result is applied. */
export function appliedNotice(cells: number, unplacedPeriods: number, fixed: FixedPlacement): string {
  return [
    `時間割を組みました（${cells} コマを配置）。`,
    unplacedPeriods > 0 ? `置けなかったコマが ${unplacedPeriods} コマあります。` : "",
    fixed.total > 0 && fixed.missing.length === 0 ? `固定の ${fixed.total} コマは、決めた場所にあります。` : "",
    fixed.missing.length > 0 ? `固定のうち ${fixed.missing.length} コマは、決めた場所に置けませんでした。` : "",
  ].join("");
}

export const FALLBACK_NOTICE = "新しい組み方の計算を使えなかったので、いままでの組み方で組みます。";

export const GENERATOR_CRASHED = "時間割を組んでいる途中でエラーが起きました。準備の内容を見直して、もう一度お試しください。";

/** Before the older method builds over an existing timetable. */
export function rebuildRequest(fixedCount: number): ConfirmRequest {
  return {
    title: "時間割を組み直しますか？",
    body: [
      "いまの時間割は、新しく組んだ結果に置き換わります。手で入れ替えた所も組み直されます。",
      ...(fixedCount > 0 ? [`固定してある ${fixedCount} コマは、決めた場所から動かしません。`] : []),
    ],
    confirmLabel: "組み直す",
  };
}
