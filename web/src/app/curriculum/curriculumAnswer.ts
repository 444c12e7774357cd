// Reading an AI assistant's answer (pasted text or chosen files) into curriculum
// documents. Answers come with introductions, code fences, trailing commas, full-width
// digits, several tables and sometimes cut off; the reader takes what it safely can and
// says in Japanese what it could not.

import { isJsonObject, type JsonObject } from "../../model/json";
import { highestGrade } from "./columns";
import { isSchoolType } from "./schoolTypes";
import type {
  ColumnValues,
  CurriculumDocument,
  EditContext,
  GradeColumn,
  JHRow,
  SchoolType,
  SpecialRow,
  SubjectRow,
} from "./types";

/** One table of the answer, read. */
export interface ReadTable {
  document: CurriculumDocument;
  /** Each text once. */
  warnings: string[];
  notes: string[];
  schoolName: string;
  /** Column id → the printed class count. */
  classCounts: Record<string, number>;
  /** The entrance year as printed; empty when none. */
  entryYearText: string;
}

export type AnswerReading =
  | { ok: true; tables: ReadTable[]; warnings: string[] }
  | { ok: false; errors: string[]; /** The answer was a list of files, not the JSON. */ files: boolean };

export const NOTHING_PASTED = "まだ何も貼られていません。AI が返した JSON を貼ってください。";
export const TRAILING_COMMA = "最後の要素の後ろに余分なカンマがあったので、外して読みました。";
export const NO_TABLES = "教育課程表が1枚も入っていません（documents が空です）。表の中身を入れてください。";
export const FILES_MESSAGE =
  "AI が JSON をファイルにして返しました（貼られたのは、ファイルの一覧です）。ファイルを開いて中身を貼るか、下の「ファイルを選ぶ」でダウンロードしたファイルを選んでください。または、AI に「ファイルにせず、JSON をこのチャットにそのまま書いてください」と頼んでください。";
export const INLINE_REQUEST =
  "ファイルやリンクにせず、JSON をこのチャットの本文にそのまま書いてください。zip にもしないでください。長くて1回に入りきらないときは、表1枚ぶんの { } を出し終えた所で止め、「続き」と言われたら次の表から続けてください。JSON のほかに文は書かないでください。";
const SCHOOL_TYPE_ERROR =
  "学校の種類（schoolType）が読めません。highschool_general（高校・普通科）、highschool_vocational（高校・専門学科）、juniorhigh（中学校）のどれかにしてください。";
const COLUMN_TEMPLATE = '{ "grade": 1, "department": "", "course": "" }';
const GROUPS_TEMPLATE = '["", "ア", ""]';

/** The request that asks the assistant to correct its answer. */
export function fixRequest(errors: readonly string[]): string {
  return ["次のエラーを直して、JSON だけをもう一度出力してください:", ...errors.map((error) => `- ${error}`)].join("\n");
}

export function readCurriculumAnswer(input: string | readonly string[], context: EditContext): AnswerReading {
  const texts = (typeof input === "string" ? [input] : input).map(cleanText).filter((text) => text.trim() !== "");
  if (texts.length === 0) return failure([NOTHING_PASTED]);

  const values: unknown[] = [];
  const warnings = new Set<string>();
  for (const text of texts) {
    const scan = scanPieces(jsonPart(text));
    if (scan.pieces.length === 0 && scan.open === undefined) return noPiece(text);
    for (const piece of scan.pieces) {
      const parsed = parsePiece(piece);
      if (!parsed.ok) return failure([diagnosis(piece)]);
      if (parsed.comma) warnings.add(TRAILING_COMMA);
      values.push(parsed.value);
    }
    if (scan.open !== undefined) {
      if (values.length === 0) return noPiece(scan.open);
      return failure([`${values.length} つ目の JSON のあとが、途中で切れています。${diagnosis(scan.open)}`]);
    }
  }
  if (values.some(isFileListing)) return failure([FILES_MESSAGE], true);

  let items = values.flatMap(flatten);
  if (items.some((item) => isJsonObject(item) && ("gradeColumns" in item || "rows" in item || "schoolType" in item))) {
    items = items.filter((item) => isJsonObject(item) && ("gradeColumns" in item || "rows" in item || "schoolType" in item));
  }
  if (items.length === 0) return failure([NO_TABLES]);

  const errors: string[] = [];
  const tables: ReadTable[] = [];
  items.forEach((item, at) => {
    const prefix = items.length > 1 ? `${at + 1} 枚目${itemName(item)}: ` : "";
    let read: TableReading;
    try {
      read = readTable(item, context);
    } catch {
      read = { error: "JSON を読めませんでした。" };
    }
    if ("error" in read) errors.push(prefix + read.error);
    else tables.push({ ...read, warnings: read.warnings.map((warning) => prefix + warning) });
  });
  if (errors.length > 0) return failure(errors);
  numberEqualNames(tables);
  return { ok: true, tables, warnings: [...warnings] };
}

function failure(errors: string[], files = false): AnswerReading {
  return { ok: false, errors, files };
}

function itemName(item: unknown): string {
  const name = isJsonObject(item) && typeof item.name === "string" ? item.name.trim() : "";
  return name === "" ? "" : `（${name}）`;
}

/** Entities and line-end backslashes that chat windows leave in copied text. */
function cleanText(text: string): string {
  return text
    .replace(/&#x20;|&#32;|&nbsp;/gi, " ")
    .replace(/\\[ \t]*(?=\r?\n)/g, "")
    .replace(/\\[ \t]*$/, "");
}

/** Without a byte-order mark; the contents of the code fences that hold "{", else the text without fence marks. */
function jsonPart(text: string): string {
  const plain = text.replace(/^\uFEFF/, "");
  const fenced = [...plain.matchAll(/```[\w-]*([\s\S]*?)(?:```|$)/g)].map((match) => match[1]!).filter((body) => body.includes("{"));
  return fenced.length > 0 ? fenced.join("\n") : plain.replace(/```[\w-]*/g, "");
}

interface Scan {
  pieces: string[];
  /** The rest of the text from a piece that never closes. */
  open?: string;
}

/** The balanced JSON pieces of a text, in order: objects, and lists that start with an object or a list. */
function scanPieces(text: string): Scan {
  const pieces: string[] = [];
  let at = 0;
  while (at < text.length) {
    const char = text[at];
    if (char === "{" || (char === "[" && /^\s*[{[]/.test(text.slice(at + 1, at + 201)))) {
      const end = pieceEnd(text, at);
      if (end === undefined) return { pieces, open: text.slice(at) };
      pieces.push(text.slice(at, end));
      at = end;
    } else at++;
  }
  return { pieces };
}

/**
 * Walks the brackets outside string literals (backslash escapes honoured) from `start`;
 * `bracket` gets +1 for { and [, −1 for } and ], and stops the walk by returning true.
 * Tells where it stopped (the index after that bracket) and whether a string was left open.
 */
function walkBrackets(text: string, start: number, bracket: (step: 1 | -1) => boolean): { end?: number; openString: boolean } {
  let inString = false;
  for (let at = start; at < text.length; at++) {
    const char = text[at];
    if (inString) {
      if (char === "\\") at++;
      else if (char === '"') inString = false;
    } else if (char === '"') inString = true;
    else if ((char === "{" || char === "[") && bracket(1)) return { end: at + 1, openString: false };
    else if ((char === "}" || char === "]") && bracket(-1)) return { end: at + 1, openString: false };
  }
  return { openString: inString };
}

/** The index after the bracket that closes the one at `start`; none when it never closes. */
function pieceEnd(text: string, start: number): number | undefined {
  let depth = 0;
  return walkBrackets(text, start, (step) => (depth += step) === 0).end;
}

function parsePiece(piece: string): { ok: true; value: unknown; comma: boolean } | { ok: false } {
  try {
    return { ok: true, value: JSON.parse(piece), comma: false };
  } catch {
    try {
      return { ok: true, value: JSON.parse(piece.replace(/,\s*([}\]])/g, "$1")), comma: true };
    } catch {
      return { ok: false };
    }
  }
}

function noPiece(text: string): AnswerReading {
  return /sandbox:\/|\/mnt\/data\//.test(text) ? failure([FILES_MESSAGE], true) : failure([diagnosis(text)]);
}

/** Why a text is not valid JSON, as the user can act on it. */
export function diagnosis(text: string): string {
  if (!text.includes("{")) return "JSON が見つかりません。AI の返事のうち、{ で始まり } で終わる部分を貼ってください。";
  let opening = 0;
  let closing = 0;
  const { openString } = walkBrackets(text, 0, (step) => {
    if (step === 1) opening++;
    else closing++;
    return false;
  });
  if (openString || opening > closing) {
    return `JSON の終わりのかっこ（ } や ] ）が足りません（開くかっこ ${opening} 個に対して、閉じるかっこ ${closing} 個）。AI の返事が途中で切れていないか確かめてください。`;
  }
  if (/[“”]/.test(text)) return "JSON の中に、全角の引用符（“ ”）があります。半角の \" に直してください。";
  return "JSON の書き方に誤りがあります（かっこ・カンマ・引用符のどれかが合っていません）。";
}

const FILE_KEYS = ["url", "path", "href", "link", "name", "filename"] as const;

function isFileLike(value: unknown): boolean {
  if (typeof value !== "string") return false;
  const text = value.trim().toLowerCase();
  return text.startsWith("sandbox:") || text.includes("/mnt/data/") || /\.(json|zip)([?#].*)?$/.test(text);
}

/** An object that lists files (download links, sandbox paths) in place of the tables. */
function isFileListing(value: unknown): boolean {
  if (Array.isArray(value)) return value.some(isFileListing);
  if (!isJsonObject(value) || "gradeColumns" in value || "rows" in value || "documents" in value) return false;
  const files = value.files;
  if (Array.isArray(files)) {
    if ("fileCount" in value) return true;
    const entryIsFile = (entry: unknown) => isFileLike(entry) || (isJsonObject(entry) && FILE_KEYS.some((key) => isFileLike(entry[key])));
    if (files.some(entryIsFile)) return true;
  }
  return ["allFiles", "zip", "url", "file", "download"].some((key) => isFileLike(value[key]));
}

/** Lists flattened; a `documents` wrapper replaced by its tables, which take its school name. */
function flatten(value: unknown): unknown[] {
  if (Array.isArray(value)) return value.flatMap(flatten);
  if (isJsonObject(value) && Array.isArray(value.documents) && !("gradeColumns" in value)) {
    const schoolName = value.schoolName;
    return value.documents.flatMap(flatten).map((item) =>
      isJsonObject(item) && schoolName !== undefined && (typeof item.schoolName !== "string" || item.schoolName.trim() === "")
        ? { ...item, schoolName }
        : item,
    );
  }
  return [value];
}

/** The second table of a name becomes "name（2）", the third "name（3）". */
function numberEqualNames(tables: ReadTable[]): void {
  const seen = new Map<string, number>();
  for (const table of tables) {
    const name = table.document.name;
    const count = (seen.get(name) ?? 0) + 1;
    seen.set(name, count);
    if (count === 1) continue;
    table.document.name = `${name}（${count}）`;
    table.warnings.push(`同じ名前の表が${count}枚あったので、「${table.document.name}」としました。`);
  }
}

// Reading one table.

type TableReading = ReadTable | { error: string };

const text = (value: unknown): string => (typeof value === "string" ? value.trim() : "");

const FULL_WIDTH = /[０-９．－]/g;

/** Full-width digits, period and minus as ASCII. */
function asciiDigits(value: string): string {
  return value.replace(FULL_WIDTH, (char) => (char === "．" ? "." : char === "－" ? "-" : String.fromCharCode(char.charCodeAt(0) - 0xfee0)));
}

const NUMBER = /^-?\d+(?:\.\d+)?$/;
const GROUP_MARK = /^([^\d\s.+\-()（）〔〕[\]]{1,8})\s*(-?\d+(?:\.\d+)?)$/;

/** A number, or a text that holds one (full-width digits allowed); undefined otherwise. */
export function readNumber(value: unknown): number | undefined {
  if (typeof value === "number") return Number.isFinite(value) ? value : undefined;
  if (typeof value !== "string") return undefined;
  const plain = asciiDigits(value.trim());
  return NUMBER.test(plain) ? Number(plain) : undefined;
}

function readTable(raw: unknown, context: EditContext): TableReading {
  if (!isJsonObject(raw)) return { error: "JSON のいちばん外側が { } の形になっていません。" };
  const warnings = new Set<string>();
  let name = text(raw.name);
  if (name === "") {
    name = "教育課程表";
    warnings.add("書類の名前（name）が無かったので、「教育課程表」としました。後で直せます。");
  }
  if (!isSchoolType(raw.schoolType)) return { error: SCHOOL_TYPE_ERROR };
  const schoolType: SchoolType = raw.schoolType;
  const juniorHigh = schoolType === "juniorhigh";

  if (!Array.isArray(raw.gradeColumns) || raw.gradeColumns.length === 0) {
    return { error: "列の一覧（gradeColumns）がありません。学年・学科・コースの列を1つ以上入れてください。" };
  }
  const columns: GradeColumn[] = [];
  const classCounts: Record<string, number> = {};
  for (const [at, entry] of raw.gradeColumns.entries()) {
    if (!isJsonObject(entry)) return { error: `gradeColumns の ${at + 1} 番目が、${COLUMN_TEMPLATE} の形になっていません。` };
    const grade = readNumber(entry.grade);
    if (grade === undefined || !Number.isInteger(grade) || grade < 1) {
      return { error: `gradeColumns の ${at + 1} 番目の学年（grade）が、1 以上の整数になっていません。` };
    }
    const column: GradeColumn = { id: context.newId(), grade, department: text(entry.department), course: text(entry.course) };
    columns.push(column);
    const classCount = readNumber(entry.classCount);
    if (classCount !== undefined && Number.isInteger(classCount) && classCount >= 0 && classCount <= 30) {
      classCounts[column.id] = classCount;
    }
  }

  if (raw.rows !== undefined && !Array.isArray(raw.rows)) return { error: "科目の行（rows）が、[ ] で囲んだ一覧になっていません。" };
  const rawRows: unknown[] = Array.isArray(raw.rows) ? raw.rows : [];
  const badRow = rawRows.findIndex((row) => !isJsonObject(row));
  if (badRow >= 0) return { error: `rows の ${badRow + 1} 番目が、{ } の形になっていません。` };
  const rowObjects = rawRows as JsonObject[];
  if (rowObjects.length === 0) return { error: "科目の行（rows）が1つもありません。教科・科目の行を入れてください。" };

  const values = (row: JsonObject, label: string, key: "units" | "hours", marks: boolean) =>
    readValues(row[key], columns, `${label}の ${key}`, marks, warnings);

  let rows: SubjectRow[] = [];
  let jhRows: JHRow[] = [];
  let specialRows: SpecialRow[] = [];
  if (juniorHigh) {
    jhRows = rowObjects.map((row, at) => {
      const key = row.hours === undefined && row.units !== undefined ? "units" : "hours";
      return {
        id: context.newId(),
        category: text(row.category),
        subject: text(row.subject),
        gradeHours: values(row, rowLabel(text(row.subject) || text(row.category), "rows", at), key, false).values,
      };
    });
  } else {
    rows = rowObjects.map((row, at) => {
      const label = rowLabel(text(row.subject) || text(row.category), "rows", at);
      const key = row.units === undefined && row.hours !== undefined ? "hours" : "units";
      const read = values(row, label, key, true);
      const groups = applyGroups(row.groups, read, columns, label, warnings);
      const subjectRow: SubjectRow = {
        id: context.newId(),
        category: text(row.category),
        subject: text(row.subject),
        gradeUnits: read.values,
        standardUnits: readNumber(row.standardUnits) ?? 0,
        completionMethod: text(row.completionMethod),
        educationalContent: text(row.educationalContent),
      };
      if (Object.keys(groups).length > 0) subjectRow.gradeGroups = groups;
      return subjectRow;
    });
    if (Array.isArray(raw.specialRows)) {
      const badSpecial = raw.specialRows.findIndex((row) => !isJsonObject(row));
      if (badSpecial >= 0) return { error: `specialRows の ${badSpecial + 1} 番目が、{ } の形になっていません。` };
      specialRows = (raw.specialRows as JsonObject[]).map((row, at) => ({
        id: context.newId(),
        label: text(row.label),
        gradeUnits: readValues(row.units, columns, `${rowLabel(text(row.label), "specialRows", at)}の units`, true, warnings).values,
      }));
    }
  }

  const document: CurriculumDocument = {
    id: context.newId(),
    name,
    schoolType,
    gradeCount: highestGrade(columns),
    gradeColumns: columns,
    createdAt: context.now,
    updatedAt: context.now,
    rows,
    specialRows,
    jhRows,
  };
  const entryYearText = typeof raw.entryYear === "number" ? String(raw.entryYear) : text(raw.entryYear);
  if (entryYearText !== "") document.entryYear = entryYearText;
  const totals = readTotals(raw.columnTotals, columns, warnings);
  if (totals !== undefined) document.columnTotals = totals;

  return {
    document,
    warnings: [...warnings],
    notes: readNotes(raw.notes),
    schoolName: text(raw.schoolName),
    classCounts,
    entryYearText,
  };
}

/** 「name」（rows の 3 番目）: how the warnings name a row. */
function rowLabel(name: string, section: "rows" | "specialRows", at: number): string {
  return `${name === "" ? "" : `「${name}」`}（${section} の ${at + 1} 番目）`;
}

interface RowValues {
  values: ColumnValues;
  /** Column id → group mark found in the value (ア2). */
  marks: Record<string, string>;
}

function readValues(
  list: unknown,
  columns: readonly GradeColumn[],
  label: string,
  allowMarks: boolean,
  warnings: Set<string>,
): RowValues {
  const values: ColumnValues = Object.fromEntries(columns.map((column) => [column.id, 0]));
  const marks: Record<string, string> = {};
  if (!Array.isArray(list)) {
    warnings.add(`${label}: 数の並び（[2, 0, 0] の形）がありません。すべて 0 として読みました。`);
    return { values, marks };
  }
  lengthWarning(list.length, columns.length, label, warnings);
  columns.forEach((column, at) => {
    const value: unknown = list[at];
    if (value === undefined || value === null || (typeof value === "string" && value.trim() === "")) return;
    const number = readNumber(value);
    if (number !== undefined) {
      values[column.id] = number;
      return;
    }
    const marked = allowMarks && typeof value === "string" ? GROUP_MARK.exec(asciiDigits(value.trim())) : null;
    if (marked) {
      const markedNumber = Number(marked[2]);
      values[column.id] = markedNumber;
      if (markedNumber > 0) marks[column.id] = marked[1]!;
      return;
    }
    warnings.add(`${label}: 数でないもの（${JSON.stringify(value)}）があります。0 として読みました。`);
  });
  return { values, marks };
}

function lengthWarning(length: number, count: number, label: string, warnings: Set<string>): void {
  if (length < count) warnings.add(`${label}: 数が${length}つしかありません（列は${count}つ）。足りない所は 0 として読みました。`);
  else if (length > count) warnings.add(`${label}: 数が${length}つあります（列は${count}つ）。余った分は読んでいません。`);
}

/** The row's groups per column: marks of its values, replaced by its `groups` where those name one. */
function applyGroups(
  groups: unknown,
  read: RowValues,
  columns: readonly GradeColumn[],
  label: string,
  warnings: Set<string>,
): Record<string, string> {
  const result = { ...read.marks };
  if (groups === undefined || groups === null) return result;
  if (!Array.isArray(groups)) {
    warnings.add(`${label}の groups: 群の名前の並び（${GROUPS_TEMPLATE} の形）になっていません。群は読んでいません。`);
    return result;
  }
  if (groups.length !== columns.length) {
    warnings.add(
      `${label}の groups: 群の名前が${groups.length}つあります（列は${columns.length}つ）。units と同じ数だけ並べてください。左から合う所まで読みました。`,
    );
  }
  columns.forEach((column, at) => {
    const entry: unknown = groups[at];
    const group = typeof entry === "number" && Number.isFinite(entry) ? String(entry) : text(entry);
    if (group !== "" && (read.values[column.id] ?? 0) > 0) result[column.id] = group;
  });
  return result;
}

function readTotals(value: unknown, columns: readonly GradeColumn[], warnings: Set<string>): ColumnValues | undefined {
  if (value === undefined || value === null) return undefined;
  if (!Array.isArray(value)) {
    warnings.add("列ごとの合計（columnTotals）が、[30, 30, 30] の形になっていません。検算には使っていません。");
    return undefined;
  }
  if (value.length !== columns.length) {
    warnings.add(`列ごとの合計（columnTotals）の数が${value.length}つあります（列は${columns.length}つ）。左から合う所まで読みました。`);
  }
  const totals: ColumnValues = {};
  columns.forEach((column, at) => {
    const total = readNumber(value[at]);
    if (total !== undefined && total > 0) totals[column.id] = total;
  });
  return Object.keys(totals).length > 0 ? totals : undefined;
}

function readNotes(value: unknown): string[] {
  const list = Array.isArray(value) ? value : [value];
  return list.filter((note): note is string => typeof note === "string").map((note) => note.trim()).filter((note) => note !== "");
}
