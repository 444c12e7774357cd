// The hostile inputs: each one built in memory, deterministically, and each
// aimed at one limit of the engine (docs/input-limits.md). Every operation must
// answer every one of them with a result text, natively and in the module.

const json = (value) => Buffer.from(JSON.stringify(value));
const text = (value) => Buffer.from(value);
const range = (n, f) => Array.from({ length: n }, (_, i) => f(i));

const DAY_KEYS = ['mon', 'tue', 'wed', 'thu', 'fri', 'sat', 'sun'];
const problem = (members) => ({ days: [{ id: 'mon', periods: 6 }], resources: [], events: [], ...members });
const store = (members, periodsPerDay = { mon: 6, tue: 6, wed: 6, thu: 6, fri: 6 }) => ({
  settings: { schoolName: '高校', periodsPerDay, generationOptions: { balanceWeeklyLoad: true } },
  classes: [], subjects: [], teachers: [], rooms: [], assignments: [], timetable: [], coursePrograms: [], ...members,
});
const exchange = (members) => ({
  format: 'timetable-exchange', version: 1, name: '高校', exportedAt: '', exportedBy: 'x',
  days: [{ id: 'mon', label: '月', periods: 6 }], teachers: [], classes: [], rooms: [], subjects: [],
  lessons: [], blocks: [], extensions: {}, ...members,
});

/** A JSON object text with n members named k0, k1, …, all null. */
const manyMembers = (n) => `{${range(n, (i) => `"k${i}":null`).join(',')}}`;

// Every text-reading operation; generate runs with 24 attempts as the screens ask.
const ALL = ['generate', 'verify', 'validate', 'conflicts', 'problem-from-store', 'problem-from-exchange',
  'solve', 'solve-moves', 'solve-precheck', 'solve-score'];

/** { name, operations, input } — input is a function, so that only the cases run are built. */
export const hostileCases = [
  // The reader, for every operation.
  { name: 'nesting 100000 deep', operations: ALL, input: () => text('['.repeat(100000) + ']'.repeat(100000)) },
  { name: 'string of 900000 characters', operations: ALL, input: () => json({ name: 'あ'.repeat(300000) }) },
  { name: 'list of 300000 numbers', operations: ALL, input: () => text(`[${range(300000, () => '0').join(',')}]`) },
  { name: 'object of 200000 members (2.7 MB)', operations: ['validate', 'solve-precheck', 'generate'],
    input: () => text(`{"extensions":${manyMembers(200000)}}`) },
  { name: 'problem with a 100000-member object', operations: ['solve-precheck'],
    input: () => text(`{"days":[],"resources":[],"events":[],"x":${manyMembers(100000)}}`) },
  { name: 'numbers out of range: 1e400, 2^64, -0', operations: ALL,
    input: () => text('{"a":1e400,"b":18446744073709551616,"c":-0,"d":-1e400}') },
  { name: 'invalid UTF-8 and lone surrogates', operations: ALL,
    input: () => Buffer.concat([text('{"a":"\\ud800","b":"'), Buffer.from([0xff, 0xc0, 0xed, 0xa0, 0x80]), text('"}')]) },
  // The solver.
  { name: '1000 days', operations: ['solve', 'solve-precheck', 'solve-score'],
    input: () => json(problem({ days: range(1000, (i) => ({ id: `d${i}`, periods: 1 })) })) },
  { name: '100000 periods a day', operations: ['solve', 'solve-precheck', 'solve-score'],
    input: () => json(problem({ days: [{ id: 'mon', periods: 100000 }] })) },
  { name: '10^9 sessions of one period', operations: ['solve', 'solve-precheck', 'solve-score'],
    input: () => json(problem({ events: [{ id: 'e', resources: [], sessions: [1000000000] }] })) },
  { name: 'history length 10^12 (fault 1)', operations: ['solve'],
    input: () => json(problem({ days: [{ id: 'd', periods: 2 }], events: [{ id: 'e', resources: [], sessions: [1] }],
      options: { improveSteps: 1, historyLength: 1e12 } })) },
  { name: 'one event of 20000 sessions (fault 4)', operations: ['solve'],
    input: () => json(problem({ days: DAY_KEYS.slice(0, 5).map((id) => ({ id, periods: 6 })),
      events: [{ id: 'e', resources: [], sessions: range(20000, () => 1) }] })) },
  { name: 'move request for an event of 20000 sessions', operations: ['solve-moves'],
    input: () => json({ problem: problem({ events: [{ id: 'e', resources: [], sessions: range(20000, () => 1) }] }),
      eventId: 'e', session: 19999 }) },
  // The store and the exchange file.
  { name: 'store with 10^9 periods a day', operations: ['generate', 'problem-from-store'],
    input: () => json(store({}, { mon: 1e9 })) },
  { name: 'store with weekly periods 10^9', operations: ['generate', 'problem-from-store'],
    input: () => json(store({ rooms: [{ id: 'r' }], assignments: [{ id: 'a', classIds: ['c'], subjectId: 's',
      teacherIds: ['t'], roomId: 'r', weeklyPeriods: 1e9, fixedSlots: [] }] })) },
  { name: 'timetable of 100000 cells to verify', operations: ['verify'],
    input: () => json({ store: store({ rooms: [{ id: 'r' }], assignments: [{ id: 'a', classIds: ['c'], subjectId: 's',
      teacherIds: ['t'], roomId: 'r', weeklyPeriods: 3, fixedSlots: [] }] }),
    timetable: range(100000, (i) => ({ assignmentId: 'a', slot: { day: DAY_KEYS[i % 7], period: i % 9 } })) }) },
  { name: 'generator: 2400 classes, 750 day ids, 300 subjects (fault 3)', operations: ['generate'],
    input: () => json(store({ rooms: [{ id: 'r' }], assignments: range(300, (i) => ({
      id: `a${i}`, classIds: range(8, (k) => `c${i * 8 + k}`), subjectId: `s${i}`, teacherIds: [`t${i}`], roomId: 'r',
      weeklyPeriods: 3, avoidSameDay: true,
      fixedSlots: range(3, (k) => ({ day: `x${(i * 3 + k) % 750}`, period: 1 })) })) })) },
  { name: 'generator: 7000 periods a week and 60000 classes', operations: ['generate'],
    input: () => json(store({ rooms: [{ id: 'r' }], assignments: [{ id: 'a', classIds: range(60000, (i) => `c${i}`),
      subjectId: 's', teacherIds: [], roomId: 'r', weeklyPeriods: 1, fixedSlots: [] }] },
    Object.fromEntries(DAY_KEYS.map((day) => [day, 1000])))) },
  { name: 'exchange file of 1000 lessons in one slot', operations: ['validate', 'conflicts', 'problem-from-exchange'],
    input: () => json(exchange({ teachers: [{ id: 't', name: 'T' }],
      lessons: range(1000, (i) => ({ id: `l${i}`, day: 'mon', period: 1, subjectId: null, teacherIds: ['t'],
        classIds: [], roomIds: [], linkId: null })) })) },
];
