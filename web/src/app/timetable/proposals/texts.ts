// The words of the option panels that carry numbers or lists.

import type { ConfirmRequest } from "../../commands";
import type { SolveMode } from "../../solve";
import { seconds } from "../buildOverlay";
import { MAX_OPTIONS, type DuplicateRun, type RejectedRun } from "./optionList";

export const REMAKE_REQUEST = (count: number): ConfirmRequest => ({
  title: "案を作り直しますか？",
  body: [`いま並んでいる ${count} 個の案は消えます。いまの時間割は変わりません。`],
  confirmLabel: "作り直す",
});

export const CLEAR_REQUEST = (count: number): ConfirmRequest => ({
  title: "案をすべて消しますか？",
  body: [`並んでいる ${count} 個の案を消します。いまの時間割は変わりません。`],
  confirmLabel: "案を消す",
});

export const OPTIONS_NEED_SOLVER =
  "案をいくつか作るには、新しい組み方の計算が要りますが、この環境では読み込めませんでした。";

export function makeButtonText(count: number, mode: SolveMode): string {
  return `案を${count}つ作る（${mode === "fresh" ? "はじめから組む" : "手で直したところを残す"}）`;
}

/** The building overlay while a run goes on: `position` counts from 1. */
export function runProgress(position: number, total: number, made: number) {
  return {
    title: `案を作っています（${position} つ目 ／ ${total} つ）`,
    line: `できた案: ${made} 個。`,
    note: "やめても、できた案は残ります。いまの時間割は変わりません。",
  };
}

export function runNotice(added: number, ms: number, cancelled: boolean): string {
  return cancelled
    ? `案を作るのをやめました。できた案 ${added} 個は残っています。`
    : `案を ${added} 個作りました（${seconds(ms)} 秒）。比べの表で見比べて、採る案を選べます。`;
}

export const STALE_TEXT =
  "案を作ったあとで、準備の内容（授業割り当て・固定・教員など）が変わりました。この案は、いまの条件に合うか分からないので採れません。もう一度、案を作ってください。";

export const APPEND_BLOCKED_TEXT =
  "案を作ったあとで時間割が変わったので、「手で直したところを残す」案は足せません。もう一度、案を作ってください。";

export const LIMIT_TEXT = `並べられるのは ${MAX_OPTIONS} 個までです。`;

export function lastRunText(ms: number): string {
  return `直前に案を作るのにかかった時間: ${seconds(ms)} 秒。`;
}

/** "ほか {n} 件" after the first `limit` entries. */
function firstOf(texts: readonly string[], limit: number, separator: string): string {
  const shown = texts.slice(0, limit).join(separator);
  return texts.length > limit ? `${shown} ほか ${texts.length - limit} 件` : shown;
}

export function unplacedLine(id: number, unplacedPeriods: number, unplaced: readonly string[], pulloutReasons: readonly string[]): string {
  const parts = [`案${id}: ${unplacedPeriods} コマを置けませんでした。`];
  if (unplaced.length > 0) parts.push(firstOf(unplaced, 3, " "));
  parts.push(...pulloutReasons.slice(0, 2));
  return parts.join(" ");
}

export function duplicatesLine(duplicates: readonly DuplicateRun[]): string {
  return `前の案とまったく同じ時間割になったので並べなかったもの: ${duplicates.map((entry) => `「${entry.note}」（案${entry.sameAs}と同じ）`).join("、")}`;
}

export function rejectedLine(entry: RejectedRun): string {
  return entry.details.length > 0 ? `${entry.reason}（${firstOf(entry.details, 3, " ／ ")}）` : entry.reason;
}

export function pairLine(a: number, b: number, difference: number): string {
  return `案${a}と案${b}は ${difference} コマ違う`;
}

export function differingCountText(count: number): string {
  return `「違」の印: ${count} か所（全クラス）`;
}
