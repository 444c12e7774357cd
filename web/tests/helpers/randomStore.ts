// A small seeded maker of awkward stores for differential tests: duplicate ids,
// fixed slots out of range and on unknown days, avoid-same-day lessons, unknown
// rooms, teachers with limits 1 to 4, days with 0 periods, non-ASCII ids, and
// values of unusual types where the store allows them.

import { DAY_KEYS } from "../../src/model";

type Json = null | boolean | number | string | Json[] | { [key: string]: Json | undefined };

/** mulberry32: a tiny deterministic generator, enough for test data. */
export function randomSource(seed: number) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (lo: number, hi: number) => lo + Math.floor(next() * (hi - lo + 1));
  const pick = <T>(items: readonly T[]): T => items[Math.floor(next() * items.length)]!;
  const chance = (p: number) => next() < p;
  return { int, pick, chance };
}

type Random = ReturnType<typeof randomSource>;

const ID_STYLES: readonly ((kind: string, n: number) => string)[] = [
  (kind, n) => `${kind}${n}`,
  (kind, n) => `${kind}-${n}`,
  (_, n) => `教員・授業${n}`,
  (kind, n) => `${kind}🍙${n}`, // outside the basic plane: two UTF-16 units
  (kind, n) => `${kind}é${n}`,
];

const UNKNOWN_DAYS = ["holiday", "祝日", "mon-", "Mon"];

/** A store value and the attempt count to run it with. */
export interface RandomCase {
  readonly store: Json;
  readonly attempts: number;
}

export function makeRandomStore(seed: number): RandomCase {
  const random = randomSource(seed);
  const { int, pick, chance } = random;
  const idOf = pick(ID_STYLES);
  const classes = range(int(1, 6)).map((n) => idOf("c", n));
  const teacherIds = range(int(1, 8)).map((n) => idOf("t", n));
  const rooms = range(int(1, 5)).map((n) => idOf("r", n));
  const subjects = range(int(1, 5)).map((n) => idOf("s", n));
  const periods = periodsPerDay(random);
  const slot = () => randomSlot(random, periods);

  const teachers = teacherIds.flatMap((id) => {
    const record = {
      id,
      unavailableSlots: chance(0.3) ? range(int(1, 3)).map(slot) : chance(0.5) ? [] : undefined,
      maxConsecutiveLessons: pick([undefined, null, 1, 2, 3, 3, 4, 4, 2.5]),
    };
    // A second record with the same id replaces the first where records are looked up by id.
    return chance(0.08) ? [record, { id, maxConsecutiveLessons: pick([1, 2, 4]) }] : [record];
  });

  const assignmentIds = range(int(1, 24)).map((n) => idOf("a", n));
  const assignments = assignmentIds.flatMap((id) => {
    const record = randomAssignment(random, id, { classes, teacherIds, rooms, subjects }, slot);
    return chance(0.06) ? [randomAssignment(random, id, { classes, teacherIds, rooms, subjects }, slot), record] : [record];
  });

  const balance = pick<Json | undefined>([true, true, true, false, undefined, 1, 0, "", "yes", null]);
  return {
    store: {
      settings: { schoolName: "乱数高校", periodsPerDay: periods, generationOptions: { balanceWeeklyLoad: balance } },
      classes: classes.map((id) => ({ id, label: id })),
      teachers,
      rooms: rooms.map((id) => ({ id, name: id, type: "normal" })),
      assignments,
      timetable: [],
    },
    attempts: pick([0, 1, 3, 24, 24, 24]),
  };
}

interface Pools {
  readonly classes: readonly string[];
  readonly teacherIds: readonly string[];
  readonly rooms: readonly string[];
  readonly subjects: readonly string[];
}

function randomAssignment({ int, pick, chance }: Random, id: string, pools: Pools, slot: () => Json) {
  const some = (pool: readonly string[], lo: number, hi: number) => range(int(lo, hi)).map(() => pick(pool));
  return {
    id,
    classIds: some(pools.classes, chance(0.05) ? 0 : 1, chance(0.2) ? 3 : 1),
    subjectId: pick(pools.subjects),
    teacherIds: chance(0.1) ? [] : [...some(pools.teacherIds, 1, chance(0.2) ? 2 : 1), ...(chance(0.05) ? ["ghost"] : [])],
    roomId: chance(0.07) ? pick(["", "no-such-room"]) : pick(pools.rooms),
    weeklyPeriods: chance(0.08) ? pick<Json | undefined>([undefined, null, 0, -1, 2.7]) : int(1, 4),
    fixedSlots: chance(0.2) ? range(int(1, 3)).map(slot) : [],
    avoidSameDay: pick<Json | undefined>([true, false, false, undefined, 1, "", "x", null]),
  };
}

/** Mostly ordinary counts, some days without periods, and values that must be converted. */
function periodsPerDay({ int, pick, chance }: Random): { [day: string]: Json | undefined } {
  const periods: { [day: string]: Json | undefined } = {};
  DAY_KEYS.forEach((day, d) => {
    const weekend = d >= 5;
    if (chance(0.1)) periods[day] = pick<Json | undefined>(["5", " 4 ", 3.9, -1, null, true, "x", undefined, "1e0"]);
    else periods[day] = weekend && chance(0.8) ? 0 : int(chance(0.1) ? 0 : 2, 6);
  });
  return periods;
}

/** Mostly regular slots; some out of range or on day strings that are no day key. */
function randomSlot({ int, pick, chance }: Random, periods: { [day: string]: Json | undefined }): Json {
  if (chance(0.1)) return { day: pick(UNKNOWN_DAYS), period: pick([-1, 0, 1, 2, 12]) };
  const day = pick(DAY_KEYS);
  const count = typeof periods[day] === "number" ? Math.max(0, Math.floor(periods[day] as number)) : 6;
  return { day, period: chance(0.1) ? pick([0, -1, count + 1, count + 3]) : int(1, Math.max(count, 1)) };
}

function range(n: number): number[] {
  return Array.from({ length: n }, (_, i) => i + 1);
}

/**
 * Cells for the verification: periods of the store's assignments (and of an
 * unknown one) in random slots, with repeats, so that every kind of violation occurs.
 */
export function makeRandomCells(seed: number, store: Json): Json[] {
  const { int, pick, chance } = randomSource(seed);
  const assignments = (store as { assignments: { id: string }[] }).assignments;
  const ids = [...assignments.map((a) => a.id), "no-such-lesson"];
  const cells: Json[] = [];
  for (let i = int(0, 40); i > 0; i--) {
    const slot = chance(0.1)
      ? { day: pick(UNKNOWN_DAYS), period: int(-1, 3) }
      : { day: pick(DAY_KEYS.slice(0, 3)), period: int(1, 4) };
    const cell = { assignmentId: pick(ids), slot };
    cells.push(cell);
    if (chance(0.1)) cells.push(cell);
  }
  return cells;
}

/**
 * A small school whose classes are nearly full all week and whose teachers are
 * shared, so that most periods need the repair step and the balancing.
 */
export function makeTightSchool(seed: number): RandomCase {
  const { int, pick, chance } = randomSource(seed);
  const days = int(3, 5);
  const perDay = int(4, 6);
  const periods = Object.fromEntries(DAY_KEYS.map((day, d) => [day, d < days ? perDay : 0]));
  const classes = range(int(3, 6)).map((n) => `組${n}`);
  const teachers = range(classes.length + int(2, 4)).map((n) => ({ id: `T${n}`, maxConsecutiveLessons: pick([undefined, undefined, 3, 4, 2]) }));
  const rooms = [...classes.map((c) => `${c}教室`), "体育館", "理科室"];
  const assignments = classes.flatMap((c, ci) => {
    let free = days * perDay - int(1, 5);
    const lessons = [];
    for (let n = 1; free > 0; n++) {
      const weeklyPeriods = Math.min(free, int(1, days - 1));
      free -= weeklyPeriods;
      lessons.push({
        id: `L${ci + 1}-${n}`,
        classIds: chance(0.05) ? [c, pick(classes)] : [c],
        subjectId: `S${int(1, 6)}`,
        teacherIds: [pick(teachers).id],
        roomId: chance(0.2) ? pick(["体育館", "理科室"]) : `${c}教室`,
        weeklyPeriods,
        fixedSlots: chance(0.05) ? [{ day: pick(DAY_KEYS.slice(0, days)), period: int(1, perDay) }] : [],
        avoidSameDay: chance(0.25),
      });
    }
    return lessons;
  });
  return {
    store: {
      settings: { periodsPerDay: periods, generationOptions: { balanceWeeklyLoad: chance(0.8) } },
      teachers: teachers.map((t) => (chance(0.2) ? { ...t, unavailableSlots: [{ day: "mon", period: 1 }] } : t)),
      rooms: rooms.map((id) => ({ id })),
      assignments,
    },
    attempts: 24,
  };
}
