// Exchange texts for the validator: valid files written from sample-like stores, and for
// every rule files that break it. Cases with `errors` pin the exact messages; every case
// is also run through the engine by the differential test.

import { createDefaultStore, type Store } from "../../../src/model";
import { MAX_TEXT_LENGTH, writeExchangeDocument } from "../../../src/model/exchange";
import { sampleSchool } from "../../helpers/sampleSchool";
import { exchangeMessage as message } from "../../helpers/sharedFixtures";

export interface ValidationCase {
  name: string;
  /** A text, or bytes for cases about the decoding of the file. */
  input: string | Uint8Array;
  /** The expected messages; [] for a valid file; absent when only the engine decides. */
  errors?: string[];
}

const MOMENT = new Date("2026-04-01T09:30:00.000Z");

/** A small valid file: two days, a teacher, a class, a room, a subject, one lesson. */
export function smallFile(): Record<string, unknown> {
  return {
    format: "timetable-exchange",
    version: 1,
    name: "北高校",
    exportedAt: "2026-04-01T09:30:00.000Z",
    exportedBy: "other-app",
    days: [
      { id: "mon", label: "月", periods: 6 },
      { id: "tue", label: "火", periods: 4 },
    ],
    teachers: [{ id: "t1", name: "佐藤" }],
    classes: [{ id: "c1", grade: 1, code: "1", label: "1-1" }],
    rooms: [{ id: "r1", name: "1-1教室" }],
    subjects: [{ id: "s1", name: "数学I", shortName: "数I", group: "数学" }],
    lessons: [lesson("l1")],
    blocks: [{ teacherId: "t1", day: "tue", period: 4 }],
    extensions: {},
  };
}

export function lesson(id: string, members: Record<string, unknown> = {}): Record<string, unknown> {
  return { id, day: "mon", period: 1, subjectId: "s1", teacherIds: ["t1"], classIds: ["c1"], roomIds: ["r1"], linkId: null, ...members };
}

/** The small file with members replaced (undefined removes a member). */
export function smallFileWith(members: Record<string, unknown>): string {
  return JSON.stringify({ ...smallFile(), ...members });
}

const written = (store: Store) => JSON.stringify(writeExchangeDocument(store, MOMENT, { "other-app": { kept: [1, 2] } }));

function withoutDays(): Store {
  const store = sampleSchool();
  store.settings.periodsPerDay = { mon: 0, tue: 0, wed: 0, thu: 0, fri: 0, sat: 0, sun: 0 };
  return store;
}

/** A valid text padded with blanks to `length` UTF-16 units; `astral` puts a two-unit character in the name. */
function paddedTo(length: number, astral = false): string {
  const text = smallFileWith({ name: astral ? "北高校𠮷" : "北高校" });
  return text + " ".repeat(length - text.length);
}

const unknownTeacherLessons = (count: number) =>
  smallFileWith({ lessons: Array.from({ length: count }, (_, i) => lesson(`l${i + 1}`, { teacherIds: ["nobody"] })) });

// The messages come from the catalogue the engine's tests read too.
const lessonNamed = (id: string) => message("lessonNamed", { id });
const blockAt = (position: number, teacher: string) => message("blockAt", { position, teacher });
const missing = (key: string, subject: string, id: string) => message(key, { subject, id });
const missingDay = (subject: string, day: string) => message("missingDay", { subject, day });
const outOfRange = (subject: string, period: string, day: string, last: number) =>
  message("periodOutOfRange", { subject, period, day, last });
const unknownTeacher = (i: number) => missing("missingTeacher", lessonNamed(`l${i}`), "nobody");
const badLesson = (lesson: string) => message("badLesson", { lesson });
const unknownDayId = (id: string) => message("unknownDayId", { id });

const nested = (depth: number) => smallFileWith({ extensions: { deep: JSON.parse("[".repeat(depth - 2) + "]".repeat(depth - 2)) } });

export const VALID_FILES: ValidationCase[] = [
  { name: "the sample school as written", input: written(sampleSchool()), errors: [] },
  { name: "the default store as written", input: written(createDefaultStore()), errors: [] },
  { name: "a store without any day with periods", input: written(withoutDays()), errors: [] },
  { name: "a small file of another application", input: smallFileWith({}), errors: [] },
  { name: "a file that starts with a byte-order mark", input: "\uFEFF" + smallFileWith({}), errors: [] },
  { name: "unknown members everywhere", input: smallFileWith({ extra: 1, teachers: [{ id: "t1", name: "佐藤", x: null }] }), errors: [] },
  {
    name: "integral numbers written with a fraction or an exponent",
    input: smallFileWith({}).replace('"version":1', '"version":1.0').replace('"periods":6', '"periods":0.6e1').replace('"period":1', '"period":1E0'),
    errors: [],
  },
  { name: "nesting 512 levels deep", input: nested(512), errors: [] },
  { name: "a number that underflows to 0", input: smallFileWith({ extensions: { tiny: 1 } }).replace('"tiny":1', '"tiny":1e-400'), errors: [] },
  { name: "escaped surrogate pairs", input: smallFileWith({ name: "x" }).replace('"x"', '"\\ud842\\udfb7"'), errors: [] },
  { name: "a text of exactly the size limit", input: paddedTo(MAX_TEXT_LENGTH), errors: [] },
  {
    name: "a day of 2^63 periods",
    input: smallFileWith({}).replace('"periods":6', '"periods":9223372036854775808'),
    errors: [],
  },
  { name: "a byte-order mark and a text one unit under the limit", input: "\uFEFF" + paddedTo(MAX_TEXT_LENGTH - 1), errors: [] },
  {
    name: "numbers that round to integers and ids written with escapes",
    input: smallFileWith({})
      .replace('"period":1', '"period":1.00000000000000000001')
      .replace('"id":"mon"', '"id":"\\u006d\\u006fn"')
      .replace('"version":1', '"version":1e0'),
    errors: [],
  },
  {
    name: "ids that are names of object members in JavaScript",
    input: smallFileWith({
      teachers: [{ id: "constructor", name: "x" }, { id: "__proto__", name: "y" }],
      lessons: [lesson("l1", { teacherIds: ["constructor", "__proto__"] })],
      blocks: [{ teacherId: "__proto__", day: "mon", period: 2 }],
      extensions: JSON.parse('{"__proto__":{"x":1},"toString":1}'),
    }),
    errors: [],
  },
];

const TOO_LARGE = message("tooLarge");
const NOT_JSON = message("notJson");
const NOT_OBJECT = message("notObject");
const NOT_FORMAT = message("notFormat");
const newer = (version: string) => message("newerVersion", { version });
const BAD_VERSION = message("badVersion");

export const REFUSED_AT_ONCE: ValidationCase[] = [
  { name: "one unit over the size limit", input: paddedTo(MAX_TEXT_LENGTH + 1), errors: [TOO_LARGE] },
  { name: "a character outside the basic plane counted twice", input: paddedTo(MAX_TEXT_LENGTH + 1, true), errors: [TOO_LARGE] },
  { name: "an empty text", input: "", errors: [NOT_JSON] },
  { name: "a trailing comma", input: '{"format":"timetable-exchange",}', errors: [NOT_JSON] },
  { name: "two byte-order marks", input: "\uFEFF\uFEFF" + smallFileWith({}), errors: [NOT_JSON] },
  { name: "a member named twice", input: '{"format":"timetable-exchange","format":"timetable-exchange"}', errors: [NOT_JSON] },
  { name: "a member named twice through an escape", input: smallFileWith({ extensions: { a: 1 } }).replace('{"a":1}', '{"a":1,"\\u0061":2}'), errors: [NOT_JSON] },
  { name: "nesting 513 levels deep", input: nested(513), errors: [NOT_JSON] },
  { name: "a number too large for a double", input: '{"format":"timetable-exchange","version":1e400}', errors: [NOT_JSON] },
  { name: "a 400-digit integer", input: `{"x":-${"9".repeat(400)}}`, errors: [NOT_JSON] },
  { name: "an escaped high surrogate alone", input: '{"name":"\\ud800"}', errors: [NOT_JSON] },
  { name: "an escaped low surrogate alone", input: '{"name":"a\\udc00"}', errors: [NOT_JSON] },
  { name: "a high surrogate followed by another escape", input: '{"name":"\\ud800\\u0041"}', errors: [NOT_JSON] },
  { name: "a raw control character in a string", input: '{"name":"a\tb"}', errors: [NOT_JSON] },
  { name: "a byte-order mark and a text at the limit", input: "\uFEFF" + paddedTo(MAX_TEXT_LENGTH), errors: [TOO_LARGE] },
  { name: "a member named twice inside a lesson", input: smallFileWith({ lessons: [lesson("l1")] }).replace('"linkId":null', '"linkId":null,"day":"tue"'), errors: [NOT_JSON] },
  { name: "the empty member name twice", input: '{"":1,"":2}', errors: [NOT_JSON] },
  { name: "__proto__ twice", input: '{"__proto__":1,"__proto__":2}', errors: [NOT_JSON] },
  { name: "a no-break space between members", input: '{"format":\u00a0"timetable-exchange"}', errors: [NOT_JSON] },
  { name: "a form feed between members", input: '{"format":\f"timetable-exchange"}', errors: [NOT_JSON] },
  { name: "a list at the top", input: "[]", errors: [NOT_OBJECT] },
  { name: "null at the top", input: "null", errors: [NOT_OBJECT] },
  { name: "no format", input: smallFileWith({ format: undefined }), errors: [NOT_FORMAT] },
  { name: "another format", input: smallFileWith({ format: "timetable" }), errors: [NOT_FORMAT] },
  { name: "version 2", input: smallFileWith({ version: 2 }), errors: [newer("2")] },
  { name: "version 3.0", input: smallFileWith({ version: 7 }).replace('"version":7', '"version":3.0'), errors: [newer("3")] },
  { name: "version 10^21", input: smallFileWith({ version: 1e21 }), errors: [newer("1e+21")] },
  { name: "version 2^64 − 1", input: '{"format":"timetable-exchange","version":18446744073709551615}', errors: [newer("18446744073709552000")] },
  { name: "version 2 before the other faults", input: smallFileWith({ version: 2, days: null }), errors: [newer("2")] },
];

const shapeOf = (key: string, position: number) => message(key, { position });
const duplicate = (list: string, id: string) => message("duplicateId", { list, id });

export const ERROR_LISTS: ValidationCase[] = [
  { name: "version 1.5", input: smallFileWith({ version: 1.5 }), errors: [BAD_VERSION] },
  { name: "version 2.5", input: smallFileWith({ version: 2.5 }), errors: [BAD_VERSION] },
  { name: "version 0", input: smallFileWith({ version: 0 }), errors: [BAD_VERSION] },
  { name: "version as text", input: smallFileWith({ version: "1" }), errors: [BAD_VERSION] },
  {
    name: "no version and no header strings",
    input: smallFileWith({ version: undefined, name: 3, exportedAt: null, exportedBy: undefined, extensions: [] }),
    errors: [
      BAD_VERSION,
      message("badName"),
      message("badExportedAt"),
      message("badExportedBy"),
      message("badExtensions"),
    ],
  },
  {
    name: "lists absent or not lists",
    input: smallFileWith({ days: undefined, teachers: {}, classes: null, rooms: "r", subjects: undefined, lessons: 1, blocks: undefined }),
    errors: [
      message("listMissing", { list: "days" }),
      message("notAList", { list: "teachers" }),
      message("notAList", { list: "classes" }),
      message("notAList", { list: "rooms" }),
      message("listMissing", { list: "subjects" }),
      message("notAList", { list: "lessons" }),
      message("listMissing", { list: "blocks" }),
    ],
  },
  {
    name: "malformed and repeated records, list by list",
    input: smallFileWith({
      days: [{ id: "mon", label: "月", periods: 6 }, { id: "mon", label: "月", periods: 6 }, { id: "tue", label: "火", periods: 0 }, { id: "wed", periods: 3 }, "thu"],
      teachers: [{ id: "t1", name: "佐藤" }, { id: "t1", name: "佐藤" }, { name: "無名" }],
      classes: [{ id: "c1", grade: 1, code: "1", label: "1-1" }, { id: "c2", code: "2", label: "1-2" }, { id: "c3", grade: "1", code: "3", label: "1-3" }, { id: "c4", grade: null, code: 4, label: "x" }, { id: "c5", grade: 1.5, code: "5", label: "1-5" }],
      rooms: [{ id: "r1", name: "1-1教室" }, { id: 1, name: "x" }, { id: "r1", name: "again" }],
      subjects: [{ id: "s1", name: "数学I" }, { id: "s2", name: "x", shortName: null }, { id: "s3", name: "y", group: 1 }, { id: "s1", name: "z" }],
      lessons: [],
      blocks: [],
    }),
    errors: [
      duplicate("days", "mon"),
      shapeOf("badDay", 3),
      shapeOf("badDay", 4),
      shapeOf("badDay", 5),
      duplicate("teachers", "t1"),
      shapeOf("badTeacher", 3),
      shapeOf("badClass", 2),
      shapeOf("badClass", 3),
      shapeOf("badClass", 4),
      shapeOf("badClass", 5),
      shapeOf("badRoom", 2),
      duplicate("rooms", "r1"),
      shapeOf("badSubject", 2),
      shapeOf("badSubject", 3),
      duplicate("subjects", "s1"),
    ],
  },
  {
    name: "a day named holiday, with a lesson on it",
    input: smallFileWith({
      days: [{ id: "mon", label: "月", periods: 6 }, { id: "holiday", label: "休", periods: 3 }, { id: "holiday", label: "休", periods: 3 }, { id: "Mon", periods: "x" }],
      lessons: [lesson("l1", { day: "holiday", period: 3 }), lesson("l2", { day: "holiday", period: 4 })],
      blocks: [{ teacherId: "t1", day: "holiday", period: 1 }],
    }),
    errors: [
      duplicate("days", "holiday"),
      shapeOf("badDay", 4),
      unknownDayId("holiday"),
      unknownDayId("holiday"),
      unknownDayId("Mon"),
      outOfRange(lessonNamed("l2"), "4", "holiday", 3),
    ],
  },
  {
    name: "slots outside the week",
    input: smallFileWith({
      lessons: [
        lesson("l1", { day: "wed" }),
        lesson("l2", { period: 0 }),
        lesson("l3", { period: 7 }),
        lesson("l4", { day: "tue", period: -2 }),
        lesson("l5", { period: 1e21 }),
        lesson("l6", { day: "Mon" }),
        lesson("l7", { period: -1 }),
      ],
      blocks: [{ teacherId: "t1", day: "sun", period: 1 }, { teacherId: "t1", day: "tue", period: 5 }],
    }),
    errors: [
      missingDay(lessonNamed("l1"), "wed"),
      outOfRange(lessonNamed("l2"), "0", "mon", 6),
      outOfRange(lessonNamed("l3"), "7", "mon", 6),
      outOfRange(lessonNamed("l4"), "-2", "tue", 4),
      outOfRange(lessonNamed("l5"), "1e+21", "mon", 6),
      missingDay(lessonNamed("l6"), "Mon"),
      outOfRange(lessonNamed("l7"), "-1", "mon", 6),
      missingDay(blockAt(1, "t1"), "sun"),
      outOfRange(blockAt(2, "t1"), "5", "tue", 4),
    ],
  },
  {
    name: "periods beyond what 64 bits hold, and minus zero",
    input: smallFileWith({ lessons: [lesson("l1", { period: 7 }), lesson("l2", { period: 8 }), lesson("l3", { period: 9 })], blocks: [] })
      .replace('"period":9', '"period":-0')
      .replace('"period":7', '"period":9223372036854775808')
      .replace('"period":8', '"period":-18446744073709551617'),
    errors: [
      outOfRange(lessonNamed("l1"), "9223372036854776000", "mon", 6),
      outOfRange(lessonNamed("l2"), "-18446744073709552000", "mon", 6),
      outOfRange(lessonNamed("l3"), "0", "mon", 6),
    ],
  },
  {
    name: "the period count of a malformed later day entry",
    input: smallFileWith({ days: [{ id: "mon", label: "月", periods: 6 }, { id: "mon", periods: 0 }], blocks: [] }),
    errors: [
      shapeOf("badDay", 2),
      outOfRange(lessonNamed("l1"), "1", "mon", 0),
    ],
  },
  {
    name: "malformed lessons",
    input: smallFileWith({
      lessons: [
        lesson("l1", { linkId: undefined }),
        lesson("l2", { subjectId: undefined }),
        lesson("l3", { teacherIds: ["t1", 2] }),
        lesson("l4", { classIds: null }),
        lesson("l5", { period: 1.5 }),
        lesson("l6", { day: 1 }),
        lesson("l7", { roomIds: "r1" }),
        lesson("l8", { linkId: 3 }),
        lesson("l9", { subjectId: 0, period: "1" }),
        { ...lesson("x"), id: 5 },
        [],
      ],
    }),
    errors: [
      ...["l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9"].map((id) => badLesson(lessonNamed(id))),
      badLesson(message("lessonAt", { position: 10 })),
      badLesson(message("lessonAt", { position: 11 })),
    ],
  },
  {
    name: "lessons with repeated ids and unknown references",
    input: smallFileWith({
      lessons: [
        lesson("l1", { subjectId: "s9", teacherIds: ["t9", "t1", "t9"], classIds: ["c9"], roomIds: ["r9", "r8"] }),
        lesson("l1", { subjectId: null, linkId: "a@mon-1" }),
        lesson("l2", { day: "sat", teacherIds: [], classIds: [], roomIds: [] }),
        lesson("l1", { period: 1.5 }),
      ],
    }),
    errors: [
      missing("missingSubject", lessonNamed("l1"), "s9"),
      missing("missingTeacher", lessonNamed("l1"), "t9"),
      missing("missingTeacher", lessonNamed("l1"), "t9"),
      missing("missingClass", lessonNamed("l1"), "c9"),
      missing("missingRoom", lessonNamed("l1"), "r9"),
      missing("missingRoom", lessonNamed("l1"), "r8"),
      duplicate("lessons", "l1"),
      missingDay(lessonNamed("l2"), "sat"),
      badLesson(lessonNamed("l1")),
    ],
  },
  {
    name: "malformed blocks and unknown teachers",
    input: smallFileWith({
      blocks: [{ teacherId: "t1", day: "mon" }, { teacherId: "t9", day: "mon", period: 9 }, null, { teacherId: 1, day: "mon", period: 1 }],
    }),
    errors: [
      shapeOf("badBlock", 1),
      missing("missingTeacher", blockAt(2, "t9"), "t9"),
      outOfRange(blockAt(2, "t9"), "9", "mon", 6),
      shapeOf("badBlock", 3),
      shapeOf("badBlock", 4),
    ],
  },
  {
    name: "references to lists that are not lists",
    input: smallFileWith({ teachers: null, rooms: undefined }),
    errors: [
      message("notAList", { list: "teachers" }),
      message("listMissing", { list: "rooms" }),
      missing("missingTeacher", lessonNamed("l1"), "t1"),
      missing("missingRoom", lessonNamed("l1"), "r1"),
      missing("missingTeacher", blockAt(1, "t1"), "t1"),
    ],
  },
  { name: "50 faults", input: unknownTeacherLessons(50), errors: Array.from({ length: 50 }, (_, i) => unknownTeacher(i + 1)) },
  {
    name: "51 faults",
    input: unknownTeacherLessons(51),
    errors: [...Array.from({ length: 50 }, (_, i) => unknownTeacher(i + 1)), message("moreErrors", { count: 1 })],
  },
  {
    name: "60 lessons with an unknown teacher",
    input: unknownTeacherLessons(60),
    errors: [...Array.from({ length: 50 }, (_, i) => unknownTeacher(i + 1)), message("moreErrors", { count: 10 })],
  },
];

const utf8 = (text: string) => new TextEncoder().encode(text);
const withBytes = (text: string, marker: string, bytes: number[]) => {
  const [before, after] = text.split(marker) as [string, string];
  return new Uint8Array([...utf8(before), ...bytes, ...utf8(after)]);
};

/** Files whose bytes are not all UTF-8: every broken sequence is read as U+FFFD. */
export const BYTE_FILES: ValidationCase[] = [
  {
    name: "malformed UTF-8 inside ids",
    input: withBytes(smallFileWith({ lessons: [lesson("l1", { teacherIds: ["@"] })] }), "@", [0xff, 0xe3, 0x81, 0x41, 0xf0, 0x9f]),
    errors: [missing("missingTeacher", lessonNamed("l1"), "\uFFFD\uFFFDA\uFFFD")],
  },
  { name: "a byte-order mark in bytes", input: new Uint8Array([0xef, 0xbb, 0xbf, ...utf8(smallFileWith({}))]), errors: [] },
  { name: "a lone surrogate written as UTF-8 bytes", input: withBytes(smallFileWith({ name: "@" }), "@", [0xed, 0xa0, 0x80]), errors: [] },
];

export const VALIDATION_CORPUS: ValidationCase[] = [...VALID_FILES, ...REFUSED_AT_ONCE, ...ERROR_LISTS, ...BYTE_FILES];

/** The text the screens read from a file of these bytes: the mark is kept, as the engine keeps it. */
export function textOf(input: string | Uint8Array): string {
  return typeof input === "string" ? input : new TextDecoder("utf-8", { ignoreBOM: true }).decode(input);
}
