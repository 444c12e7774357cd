// Reading the store's members that the generator and the verification use. The
// first fault stops the reading; its message names the member by path
// ($.assignments[3].id). Members are read in a fixed order: settings
// (periodsPerDay, generationOptions), teachers, rooms, assignments; within a record
// in the order of its fields. The rules and messages are those of the engine's reader.

import { DAY_KEYS } from "../../model";
import { isJsonObject, type JsonObject } from "../../model/json";
import type { AssignmentRecord, Cell, ReadResult, SlotRecord, StoreRecords, TeacherRecord } from "./storeRecords";

/** A day never has more periods than this: larger counts are refused instead of building millions of slots. */
const MAX_PERIODS_PER_DAY = 1000;
const MAX_DAY_COUNT = 2147483647;

class ReadFault {
  constructor(readonly message: string) {}
}

export function readStore(value: unknown, path: string): ReadResult<StoreRecords> {
  return readOrFault(() => {
    const store = expectObject(value, path);
    const settings = requireObject(store, path, "settings");
    const settingsPath = `${path}.settings`;
    const periods = requireObject(settings, settingsPath, "periodsPerDay");
    const options = requireObject(settings, settingsPath, "generationOptions");
    const balance = member(options, "balanceWeeklyLoad");
    return {
      // Flags are read by JavaScript truthiness; absent counts false.
      balanceWeeklyLoad: Boolean(balance),
      periodsPerDay: DAY_KEYS.map((day) => periodCount(day, member(periods, day))),
      teachers: readList(store, path, "teachers", readTeacher),
      roomIds: readList(store, path, "rooms", (room, roomPath) =>
        requireString(expectObject(room, roomPath), roomPath, "id"),
      ),
      assignments: readList(store, path, "assignments", readAssignment),
    };
  });
}

/** Reads the verification's input: an object with the required members `store` and `timetable`. */
export function readVerificationInput(value: unknown): ReadResult<{ store: StoreRecords; cells: Cell[] }> {
  return readOrFault(() => {
    const input = expectObject(value, "$");
    const store = readStore(require(input, "$", "store"), "$.store");
    if (!store.ok) throw new ReadFault(store.error);
    const cells = readList(input, "$", "timetable", (entry, cellPath) => {
      const cell = expectObject(entry, cellPath);
      const assignmentId = requireString(cell, cellPath, "assignmentId");
      return { assignmentId, slot: readSlot(require(cell, cellPath, "slot"), `${cellPath}.slot`) };
    });
    return { store: store.value, cells };
  });
}

function readOrFault<T>(read: () => T): ReadResult<T> {
  try {
    return { ok: true, value: read() };
  } catch (fault) {
    if (fault instanceof ReadFault) return { ok: false, error: fault.message };
    throw fault;
  }
}

function readTeacher(value: unknown, path: string): TeacherRecord {
  const teacher = expectObject(value, path);
  const id = requireString(teacher, path, "id");
  const slots = member(teacher, "unavailableSlots");
  const slotsPath = `${path}.unavailableSlots`;
  const unavailableSlots = slots === undefined ? [] : readSlots(expectList(slots, slotsPath), slotsPath);
  return { id, unavailableSlots, maxConsecutiveLessons: optionalNumber(teacher, path, "maxConsecutiveLessons") };
}

function readAssignment(value: unknown, path: string): AssignmentRecord {
  const assignment = expectObject(value, path);
  const id = requireString(assignment, path, "id");
  const subjectId = requireString(assignment, path, "subjectId");
  const roomId = requireString(assignment, path, "roomId");
  const classIds = readStrings(assignment, path, "classIds");
  const teacherIds = readStrings(assignment, path, "teacherIds");
  const fixedPath = `${path}.fixedSlots`;
  const fixedSlots = readSlots(expectList(require(assignment, path, "fixedSlots"), fixedPath), fixedPath);
  const weeklyPeriods = optionalNumber(assignment, path, "weeklyPeriods") ?? 0;
  return {
    id,
    subjectId,
    roomId,
    classIds,
    teacherIds,
    fixedSlots,
    weeklyPeriods,
    avoidSameDay: Boolean(member(assignment, "avoidSameDay")),
  };
}

function readSlots(list: readonly unknown[], path: string): SlotRecord[] {
  return list.map((entry, i) => readSlot(entry, `${path}[${i}]`));
}

function readSlot(value: unknown, path: string): SlotRecord {
  const slot = expectObject(value, path);
  const day = requireString(slot, path, "day");
  const period = require(slot, path, "period");
  if (typeof period !== "number") throw shapeFault(`${path}.period`, "数値");
  if (!Number.isSafeInteger(period)) throw new ReadFault(`時限が整数ではありません: ${String(period)}`);
  return { day, period: period + 0 }; // + 0 turns −0 into 0
}

/**
 * The number of periods under a day key: numbers as they are, booleans 1 and 0,
 * decimal strings (white space around allowed) as their value, anything else 0;
 * floored, and 0 when not above 0.
 */
function periodCount(day: string, value: unknown): number {
  const floored = Math.floor(dayValue(value));
  const count = !(floored > 0) ? 0 : Math.min(floored, MAX_DAY_COUNT);
  if (count > MAX_PERIODS_PER_DAY) {
    throw new ReadFault(`1日の時限数が多すぎます（${MAX_PERIODS_PER_DAY} まで）: ${day} ${count}`);
  }
  return count;
}

const DECIMAL = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$/;

function dayValue(value: unknown): number {
  if (typeof value === "number") return value;
  if (typeof value === "boolean") return value ? 1 : 0;
  if (typeof value !== "string") return 0;
  const text = value.trim();
  return DECIMAL.test(text) ? Number(text) : 0;
}

function readList<T>(object: JsonObject, path: string, key: string, readOne: (value: unknown, path: string) => T): T[] {
  const listPath = `${path}.${key}`;
  return expectList(require(object, path, key), listPath).map((entry, i) => readOne(entry, `${listPath}[${i}]`));
}

function readStrings(object: JsonObject, path: string, key: string): string[] {
  return readList(object, path, key, (entry, itemPath) => {
    if (typeof entry !== "string") throw shapeFault(itemPath, "文字列");
    return entry;
  });
}

/** An optional number: absent and null give undefined. */
function optionalNumber(object: JsonObject, path: string, key: string): number | undefined {
  const value = member(object, key);
  if (value === undefined || value === null) return undefined;
  if (typeof value !== "number") throw shapeFault(`${path}.${key}`, "数値か null ");
  return value;
}

/** An own member that is present; undefined counts as absent, as in the JSON text. */
function member(object: JsonObject, key: string): unknown {
  return Object.hasOwn(object, key) ? object[key] : undefined;
}

function require(object: JsonObject, path: string, key: string): unknown {
  const value = member(object, key);
  if (value === undefined) throw new ReadFault(`必須の項目がありません: ${path}.${key}`);
  return value;
}

function requireString(object: JsonObject, path: string, key: string): string {
  const value = require(object, path, key);
  if (typeof value !== "string") throw shapeFault(`${path}.${key}`, "文字列");
  return value;
}

function requireObject(object: JsonObject, path: string, key: string): JsonObject {
  return expectObject(require(object, path, key), `${path}.${key}`);
}

function expectObject(value: unknown, path: string): JsonObject {
  if (!isJsonObject(value)) throw shapeFault(path, "オブジェクト");
  return value;
}

function expectList(value: unknown, path: string): readonly unknown[] {
  if (!Array.isArray(value)) throw shapeFault(path, "リスト");
  return value;
}

function shapeFault(path: string, expected: string): ReadFault {
  return new ReadFault(`型が正しくありません: ${path}（${expected}が必要です）`);
}
