// The built-in validator of exchange files, used when the engine cannot be. It follows
// the engine's rules message for message, in the same order, so the user sees the same
// list whichever one checked the file.

import { isJsonObject, type JsonObject } from "../json";
import { EXCHANGE_FORMAT, EXCHANGE_VERSION, type ExchangeDocument } from "./document";
import { createErrorList, type ErrorList } from "./errorList";
import { parseStrictJson } from "./strictJson";
import { checkBlocks, checkLessons } from "./validatePlacements";
import { checkRecordLists, type FileLists } from "./validateRecords";
import { isIntegral, member } from "./values";

export type ExchangeValidation =
  | { ok: false; errors: string[] }
  | { ok: true; file: ExchangeDocument; warnings: string[] };

/** 10 × 1024 × 1024 UTF-16 code units, counted on the text as it was read. */
export const MAX_TEXT_LENGTH = 10485760;

const LIST_MEMBERS = ["days", "teachers", "classes", "rooms", "subjects", "lessons", "blocks"] as const;
const STRING_MEMBERS = [
  ["name", "name（名前）は文字列にしてください。"],
  ["exportedAt", "exportedAt（書き出した日時）は文字列にしてください。"],
  ["exportedBy", "exportedBy（書き出したアプリ）は文字列にしてください。"],
] as const;

export function validateExchangeText(text: string): ExchangeValidation {
  if (text.length > MAX_TEXT_LENGTH) return refused("ファイルが大きすぎます（10MB を超えています）。");
  const parsed = parseStrictJson(withoutByteOrderMark(asEngineReadsIt(text)));
  if (!parsed.ok) return refused("JSON として読めません。.timetable.json ファイルを選んでいるか確認してください。");
  const file = parsed.value;
  if (!isJsonObject(file)) return refused("ファイルの最上位がオブジェクトではありません。.timetable.json ファイルではないようです。");
  if (member(file, "format") !== EXCHANGE_FORMAT) {
    return refused(`format が「${EXCHANGE_FORMAT}」ではありません。時間割の受け渡しファイルではないようです。`);
  }
  const version = member(file, "version");
  if (isIntegral(version) && version > EXCHANGE_VERSION) {
    return refused(
      `新しい版のファイルです（version ${version}）。このアプリは version ${EXCHANGE_VERSION} までしか読めません。アプリを更新してください。`,
    );
  }

  const errors = createErrorList();
  checkHeader(file, errors);
  const lists = listMembers(file, errors);
  const known = checkRecordLists(lists, errors);
  checkLessons(lists.lessons, known, errors);
  checkBlocks(lists.blocks, known, errors);
  if (!errors.isEmpty) return { ok: false, errors: errors.finish() };
  return { ok: true, file: file as unknown as ExchangeDocument, warnings: [] };
}

function refused(message: string): ExchangeValidation {
  return { ok: false, errors: [message] };
}

function checkHeader(file: JsonObject, errors: ErrorList): void {
  const version = member(file, "version");
  if (!isIntegral(version) || version < 1) errors.add("version は 1 以上の整数にしてください。");
  for (const [key, message] of STRING_MEMBERS) {
    if (typeof member(file, key) !== "string") errors.add(message);
  }
  if (!isJsonObject(member(file, "extensions"))) errors.add("extensions はオブジェクトにしてください。");
}

/** The list members that are lists; the others are reported and left out. */
function listMembers(file: JsonObject, errors: ErrorList): FileLists {
  const lists: FileLists = {};
  for (const key of LIST_MEMBERS) {
    const value = member(file, key);
    if (value === undefined) errors.add(`${key} がありません。`);
    else if (!Array.isArray(value)) errors.add(`${key} は配列にしてください。`);
    else lists[key] = value;
  }
  return lists;
}

function withoutByteOrderMark(text: string): string {
  return text.startsWith("\uFEFF") ? text.slice(1) : text;
}

/**
 * The engine receives the text as UTF-8, where half of a surrogate pair cannot be
 * written and becomes U+FFFD; a text read from a file never has one.
 */
function asEngineReadsIt(text: string): string {
  if (!/[\uD800-\uDFFF]/.test(text)) return text;
  return text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD");
}
