// The messages and questions of room editing.

import type { ConfirmRequest } from "../commands";
import type { MergePreview } from "./mergePreview";

export const UNDO_DONE = "教室の編集を元に戻しました。";

export function removeRoomRequest(name: string, lessons: number): ConfirmRequest {
  return {
    title: `「${name}」を消しますか？`,
    body: [
      `この教室を使う授業が ${lessons} 件あります。消すと、その授業から「${name}」が外れます（ほかに教室の無い授業は「教室なし」になります）。`,
      "時間割のコマはそのまま残ります。消した直後なら「元に戻す」で戻せます。",
    ],
    confirmLabel: "消す",
    danger: true,
  };
}

export function removeRoomMessage(name: string, lessons: number): string {
  return `「${name}」を消しました。` + (lessons > 0 ? `${lessons} 件の授業から教室を外しました。` : "");
}

export function addRoomMessage(name: string): string {
  return `「${name}」を足しました。`;
}

export function renameRoomMessage(oldName: string, newName: string, typeLabel: string): string {
  return `「${oldName}」を「${newName}」（${typeLabel}）に直しました。`;
}

/** Each source name in 「」, one after another. */
export function sourceNames(names: readonly string[]): string {
  return names.map((name) => `「${name}」`).join("");
}

export interface MergeTexts {
  readonly sources: string;
  readonly target: string;
  readonly hasTimetable: boolean;
  readonly removeSources: boolean;
}

/** The line under the merge choices; a warning when the target overlaps more afterwards. */
export function mergeStatus(preview: MergePreview, texts: MergeTexts): { text: string; warning: boolean } {
  const overlaps = texts.hasTimetable
    ? `移したあとに重なるコマ: ${preview.overlapAfter} コマ（いまは ${preview.overlapNow} コマ）。`
    : "";
  return {
    text:
      `授業 ${preview.moved} 件が移ります。${overlaps}` +
      `移り先を使う授業は週 ${preview.requiredAfter} コマ／全 ${preview.totalPeriods} コマ。`,
    warning: preview.overlapAfter > preview.overlapNow,
  };
}

export const MERGE_STATUS_EMPTY = "移す元と移り先をえらぶと、移したあとに重なるコマの数がここに出ます。";

export function mergeRequest(preview: MergePreview, texts: MergeTexts): ConfirmRequest {
  const { sources, target } = texts;
  const worse = preview.overlapAfter > preview.overlapNow;
  return {
    title: `授業を「${target}」へ移しますか？`,
    body: [
      `${sources}を使う授業 ${preview.moved} 件を、「${target}」へ移します。`,
      texts.hasTimetable
        ? `移したあと、「${target}」で重なるコマは ${preview.overlapAfter} コマです（いまは ${preview.overlapNow} コマ）。重なっても移せます。重なりは、表と衝突の数に出ます。`
        : "まだ時間割が無いので、重なるコマの数は出せません。",
      `「${target}」を使う授業は、合わせて週 ${preview.requiredAfter} コマになります（1週間は全 ${preview.totalPeriods} コマ）。` +
        (preview.requiredAfter > preview.totalPeriods ? "1週間のコマ数を超えるので、重ならずには置けません。" : ""),
      texts.removeSources ? `空になった${sources}は消します。` : `${sources}は、空のまま残します。`,
      "移した直後なら「元に戻す」で戻せます。",
    ],
    confirmLabel: worse ? `重なり ${preview.overlapAfter} コマのまま移す` : "移す",
    ...(worse ? { danger: true } : {}),
  };
}

export function mergeMessage(preview: MergePreview, texts: MergeTexts): string {
  return (
    `${texts.sources}の授業 ${preview.moved} 件を「${texts.target}」へ移しました。` +
    (texts.hasTimetable ? `「${texts.target}」の重なりは ${preview.overlapAfter} コマです。` : "")
  );
}
