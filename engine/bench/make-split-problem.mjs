#!/usr/bin/env node
// Writes engine/bench/data/split-problem.json: a seeded, generated school whose
// 40 classes are split into 300 student groups (7 or 8 per class, the class
// resources of the problem), over 5 days of 8 to 12 periods, with about 2000
// periods of lessons. Its lessons touch many resources at once, as grade-wide
// homeroom (LHR) and integrated-study (総合) periods, elective blocks across
// 8 to 16 classes and joint PE lessons do in a large high school:
//
//   - grade-wide: every group of the grade with the grade's teachers (LHR fixed);
//   - elective blocks: every group of 8 to 16 classes, or the science-track
//     half of them, with one teacher per class;
//   - whole-class lessons (all groups of a class), PE for two classes at once,
//     lessons of half a class, and lessons of one group;
//   - double periods, fixed periods, part-time teachers.
//
//   node engine/bench/make-split-problem.mjs [SEED] > engine/bench/data/split-problem.json
import process from 'node:process';

import { seededRandom } from './seeded-random.mjs';

const seed = Number(process.argv[2] ?? 20260424);
const random = seededRandom(seed);
const days = [
  { id: 'mon', periods: 10 },
  { id: 'tue', periods: 9 },
  { id: 'wed', periods: 8 },
  { id: 'thu', periods: 11 },
  { id: 'fri', periods: 12 },
];
const classesPerGrade = [14, 13, 13];
// Weekly periods one teacher takes before the next of the pool is used.
const teacherLoad = 16;

const resources = [];
const events = [];
const placements = [];

function resource(id, kind, extra = {}) {
  resources.push({ id, kind, ...extra });
  return id;
}

// Classes of each grade, each split into its student groups.
const grades = classesPerGrade.map((count, g) =>
  Array.from({ length: count }, (_, k) => {
    const name = `${g + 1}-${k + 1}`;
    const size = (g + k) % 2 === 0 ? 8 : 7;
    const groups = Array.from({ length: size }, (_, i) => resource(`c:${name}/${i + 1}`, 'class'));
    return { name, groups, homeroom: resource(`t:hr${name}`, 'teacher', { group: 'homeroom' }) };
  }),
);
const classes = grades.flat();

// count teachers of one subject; a quarter of them work part-time and never
// teach on one morning.
function staff(subject, count) {
  return Array.from({ length: count }, (_, i) => {
    const extra = { group: subject, unavailable: [] };
    if (random(4) === 0) {
      const day = days[random(days.length)].id;
      extra.unavailable.push({ day, period: 1 }, { day, period: 2 }, { day, period: 3 });
    }
    return resource(`t:${subject}${i + 1}`, 'teacher', extra);
  });
}

// A subject's teachers for `periods` periods, handed out in turn so that
// each takes about teacherLoad of them.
function pool(subject, periods) {
  const list = staff(subject, Math.max(1, Math.ceil(periods / teacherLoad)));
  let next = 0;
  return () => list[next++ % list.length];
}

function rooms(prefix, count) {
  const list = Array.from({ length: count }, (_, i) => resource(`r:${prefix}${i + 1}`, 'room'));
  let next = 0;
  return () => list[next++ % list.length];
}

const length = (sessions) => sessions.reduce((a, b) => a + b, 0);

function event(id, subject, eventResources, sessions) {
  events.push({ id, subject, resources: eventResources, sessions });
  return id;
}

// Whole-class subjects: every group of the class, one teacher, maybe a room.
const classSubjects = [
  { name: 'jpn', sessions: [1, 1, 1, 1] },
  { name: 'math', sessions: [2, 1, 1, 1] },
  { name: 'eng', sessions: [1, 1, 1, 1] },
  { name: 'sci', sessions: [2, 1], rooms: 8 },
  { name: 'soc', sessions: [1, 1, 1] },
  { name: 'home', sessions: [2] },
  { name: 'health', sessions: [1] },
  { name: 'info', sessions: [2], rooms: 4 },
];
for (const subject of classSubjects) {
  const teacher = pool(subject.name, classes.length * length(subject.sessions));
  const room = subject.rooms ? rooms(subject.name, subject.rooms) : null;
  for (const c of classes) {
    const list = [...c.groups, teacher()];
    if (room) list.push(room());
    event(`${subject.name}:${c.name}`, subject.name, list, subject.sessions);
  }
}

// PE: two neighbouring classes of a grade together, two teachers, a gym.
const peSessions = [2, 1];
const pe = pool('pe', classes.length * length(peSessions));
const gym = rooms('gym', 3);
for (const grade of grades) {
  for (let k = 0; k + 1 < grade.length; k += 2) {
    const [a, b] = [grade[k], grade[k + 1]];
    event(`pe:${a.name}+${b.name}`, 'pe', [...a.groups, ...b.groups, pe(), pe(), gym()], peSessions);
  }
  if (grade.length % 2 === 1) {
    const c = grade[grade.length - 1];
    event(`pe:${c.name}`, 'pe', [...c.groups, pe(), gym()], peSessions);
  }
}

// Half-class lessons: the first and the second half of the groups of a class
// each have their own English conversation and math exercise periods.
const halfSubjects = [
  { name: 'engc', sessions: [1, 1] },
  { name: 'mathx', sessions: [1, 1] },
];
for (const subject of halfSubjects) {
  const teacher = pool(subject.name, classes.length * 2 * length(subject.sessions));
  for (const c of classes) {
    const half = Math.ceil(c.groups.length / 2);
    [c.groups.slice(0, half), c.groups.slice(half)].forEach((groups, i) => {
      event(`${subject.name}:${c.name}/${i + 1}`, subject.name, [...groups, teacher()], subject.sessions);
    });
  }
}

// One-group courses: each group has two periods of its own course.
const courseSessions = [1, 1];
const course = pool('course', resources.filter((r) => r.kind === 'class').length * length(courseSessions));
for (const c of classes) {
  c.groups.forEach((g, i) => event(`course:${c.name}/${i + 1}`, 'course', [g, course()], courseSessions));
}

// Elective blocks: linked lessons of 8 to 16 classes held at once, one
// teacher per class. `of` lists the classes as [grade, first, end] ranges
// (one block crosses the second and third grades); `half` takes the
// science-track groups (the second half of each class) only.
const blocks = [
  { name: 'arts', sessions: [2], of: [[0, 0, 14]] },
  { name: 'eng2', sessions: [1, 1], of: [[0, 0, 8]] },
  { name: 'eng2', sessions: [1, 1], of: [[0, 6, 14]] },
  { name: 'sci2', sessions: [2, 1], of: [[1, 0, 13]], half: true },
  { name: 'soc2', sessions: [2, 1], of: [[1, 0, 13]] },
  { name: 'lang', sessions: [1, 1], of: [[1, 0, 13]] },
  { name: 'sci3', sessions: [2, 2], of: [[2, 0, 13]], half: true },
  { name: 'soc3', sessions: [2, 1, 1], of: [[2, 0, 13]] },
  { name: 'exam', sessions: [1, 1], of: [[2, 0, 13]] },
  { name: 'free', sessions: [2], of: [[1, 5, 13], [2, 5, 13]] },
];
const chosenClasses = (block) => block.of.flatMap(([g, from, end]) => grades[g].slice(from, end));
// The teachers of the blocks of one name, as many as the largest of them
// has classes: blocks of one name share them.
const blockStaff = new Map();
for (const block of blocks) {
  blockStaff.set(block.name, Math.max(blockStaff.get(block.name) ?? 0, chosenClasses(block).length));
}
for (const [name, count] of blockStaff) blockStaff.set(name, staff(name, count));
blocks.forEach((block, i) => {
  const chosen = chosenClasses(block);
  const groups = chosen.flatMap((c) => (block.half ? c.groups.slice(Math.ceil(c.groups.length / 2)) : c.groups));
  const teachers = blockStaff.get(block.name).slice(0, chosen.length);
  const id = event(`block:${block.name}-${i + 1}`, block.name, [...groups, ...teachers], block.sessions);
  // The third-year science block is held on Thursday morning every week.
  if (block.name === 'sci3') placements.push({ eventId: id, session: 0, day: 'thu', period: 1, fixed: true });
});

// Grade-wide periods: LHR (fixed, the last period of one day per grade) and
// a double period of integrated study, each with every group of the grade
// and its homeroom teachers.
grades.forEach((grade, g) => {
  const groups = grade.flatMap((c) => c.groups);
  const teachers = grade.map((c) => c.homeroom);
  const lhr = event(`lhr:${g + 1}`, 'lhr', [...groups, ...teachers], [1]);
  placements.push({ eventId: lhr, session: 0, day: days[g].id, period: days[g].periods, fixed: true });
  event(`sogo:${g + 1}`, 'sogo', [...groups, ...teachers], [2]);
});

const sessions = events.reduce((n, e) => n + e.sessions.length, 0);
const periods = events.reduce((n, e) => n + length(e.sessions), 0);
const touched = events.map((e) => e.resources.length);
process.stderr.write(
  `${resources.length} resources (${resources.filter((r) => r.kind === 'class').length} groups), ` +
    `${events.length} events, ${sessions} sessions, ${periods} periods, ` +
    `resources per event ${Math.min(...touched)} to ${Math.max(...touched)}, ` +
    `mean ${(touched.reduce((a, b) => a + b, 0) / touched.length).toFixed(1)}\n`,
);

const problem = {
  format: 'timetable-problem',
  version: 1,
  name: `generated school of student groups (seed ${seed})`,
  days,
  resources,
  events,
  options: {
    seed: 1,
    improveSteps: Math.min(2000000, Math.max(200000, 350 * sessions)),
    lunchAfter: 4,
  },
  notes: [],
  placements,
};
process.stdout.write(`${JSON.stringify(problem)}\n`);
