#!/usr/bin/env node
// Writes engine/bench/data/large-problem.json: a seeded, generated school of
// 36 classes (3 grades of 12) over 5 days of 7 periods, with about 1100
// periods of lessons: double periods, joint PE lessons of two classes,
// linked electives of four classes with three teachers, pull-out lessons
// from English, fixed homeroom periods, part-time teachers.
//
//   node engine/bench/make-large-problem.mjs [SEED] > engine/bench/data/large-problem.json
import process from 'node:process';

import { seededRandom } from './seeded-random.mjs';

const seed = Number(process.argv[2] ?? 20260401);
const random = seededRandom(seed);
const days = ['mon', 'tue', 'wed', 'thu', 'fri'];
const periods = 7;
const grades = 3;
const classesPerGrade = 12;

const resources = [];
const events = [];
const placements = [];
const pullouts = [];

const classes = [];
for (let g = 1; g <= grades; g++) {
  for (let k = 1; k <= classesPerGrade; k++) {
    const id = `c:${g}-${k}`;
    classes.push({ id, grade: g });
    resources.push({ id, kind: 'class' });
  }
}

// Teachers of one subject, each taking whole classes until the next one
// would pass `load` periods. Some are part-timers who never teach on one
// morning.
function teachers(subject, count) {
  const list = [];
  for (let i = 1; i <= count; i++) {
    const id = `t:${subject}${i}`;
    const teacher = { id, kind: 'teacher', group: subject, unavailable: [] };
    if (random(4) === 0) {
      const day = days[random(days.length)];
      teacher.unavailable.push({ day, period: 1 }, { day, period: 2 });
    }
    resources.push(teacher);
    list.push(id);
  }
  return list;
}

function room(id) {
  resources.push({ id, kind: 'room' });
  return id;
}

// Subjects taught to every class on its own: name, sessions, teacher count,
// rooms (used in turn).
const ownSubjects = [
  { name: 'jpn', sessions: [1, 1, 1, 1], teachers: 8 },
  { name: 'math', sessions: [2, 1, 1, 1], teachers: 9 },
  { name: 'eng', sessions: [1, 1, 1, 1, 1], teachers: 9 },
  { name: 'sci', sessions: [2, 1, 1], teachers: 8, rooms: ['r:lab1', 'r:lab2', 'r:lab3', 'r:lab4', 'r:lab5', 'r:lab6'] },
  { name: 'soc', sessions: [1, 1, 1], teachers: 6 },
  { name: 'info', sessions: [2], teachers: 4, rooms: ['r:pc1', 'r:pc2', 'r:pc3'] },
  { name: 'home', sessions: [1, 1], teachers: 4 },
  { name: 'health', sessions: [1, 1], teachers: 4 },
];
for (const subject of ownSubjects) {
  const pool = teachers(subject.name, subject.teachers);
  const rooms = (subject.rooms ?? []).map(room);
  classes.forEach((c, i) => {
    const event = {
      id: `${subject.name}:${c.id.slice(2)}`,
      subject: subject.name,
      resources: [c.id, pool[i % pool.length]],
      sessions: subject.sessions,
    };
    if (rooms.length > 0) event.resources.push(rooms[i % rooms.length]);
    events.push(event);
  });
}

// Homeroom: one fixed period a week for every class, on Friday's last period.
for (const c of classes) {
  const id = `hr:${c.id.slice(2)}`;
  events.push({ id, subject: 'hr', resources: [c.id], sessions: [1] });
  placements.push({ eventId: id, session: 0, day: 'fri', period: periods, fixed: true });
}

// PE: two neighbouring classes together with two PE teachers in a gym.
const pe = teachers('pe', 6);
const gyms = [room('r:gym1'), room('r:gym2')];
for (let i = 0; i < classes.length; i += 2) {
  const pair = i / 2;
  events.push({
    id: `pe:${classes[i].id.slice(2)}+${classes[i + 1].id.slice(2)}`,
    subject: 'pe',
    resources: [classes[i].id, classes[i + 1].id, pe[pair % 3], pe[3 + (pair % 3)], gyms[pair % 2]],
    sessions: [2, 1],
  });
}

// Arts: a linked elective of four classes, the students split over art,
// music and calligraphy, held at once by the three teachers.
const arts = ['art', 'music', 'calligraphy'].map((name) => teachers(name, 1)[0]);
for (let i = 0; i < classes.length; i += 4) {
  const group = classes.slice(i, i + 4);
  events.push({
    id: `link:arts-${group[0].id.slice(2)}`,
    subject: 'arts',
    resources: [...group.map((c) => c.id), ...arts],
    sessions: [2],
  });
}

// Pull-outs: students of two classes of one grade leave their English lesson
// for a lesson with a support teacher.
const support = teachers('support', 2);
for (let k = 0; k < 6; k++) {
  const a = classes[k * 2 + (k % 3) * 12];
  const b = classes[k * 2 + 1 + (k % 3) * 12];
  const id = `pull:eng-${a.id.slice(2)}+${b.id.slice(2)}`;
  events.push({ id, subject: 'eng-support', resources: [support[k % 2], room(`r:small${k + 1}`)], sessions: [1, 1] });
  pullouts.push({
    event: id,
    sources: [a, b].map((c) => ({ resource: c.id, allowed: [`eng:${c.id.slice(2)}`] })),
  });
}

const sessions = events.reduce((n, e) => n + e.sessions.length, 0);
const problem = {
  format: 'timetable-problem',
  version: 1,
  name: `generated school (seed ${seed})`,
  days: days.map((id) => ({ id, periods })),
  resources,
  events,
  options: {
    seed: 1,
    improveSteps: Math.min(2000000, Math.max(200000, 350 * sessions)),
    lunchAfter: 4,
    pullouts,
  },
  notes: [],
  placements,
};
process.stdout.write(`${JSON.stringify(problem)}\n`);
