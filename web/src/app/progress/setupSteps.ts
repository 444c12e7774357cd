// The setup steps: which kinds of school data are entered, in the order of the setup
// chain, each with a short status text. Computed from the store alone.

import { listOf, sessionLengthsOf, STORE_LISTS, type Store } from "../../model";
import { isPullout } from "../checks/pullouts";

export interface SetupStep {
  readonly to: string;
  readonly label: string;
  readonly desc: string;
  /** Short status text. */
  readonly count: string;
  readonly ready: boolean;
  /** Optional steps never block the setup. */
  readonly optional: boolean;
}

/** What the steps' states are computed from, counted once. */
interface StoreFacts {
  readonly schoolName: string;
  readonly grades: number;
  readonly someDayHasPeriods: boolean;
  readonly classes: number;
  readonly subjects: number;
  readonly teachers: number;
  readonly rooms: number;
  readonly programs: number;
  readonly assignments: number;
  readonly withLongSessions: number;
  readonly joint: number;
  readonly teamTaught: number;
  readonly adjacencyRules: number;
  readonly subjectGroups: number;
  readonly pullouts: number;
  readonly fixedSlots: number;
}

interface StepDefinition {
  readonly to: string;
  readonly label: string;
  readonly desc: string;
  readonly optional: boolean;
  readonly state: (facts: StoreFacts) => { ready: boolean; count: string };
}

const STEPS: readonly StepDefinition[] = [
  {
    to: "/setup/basic",
    label: "基本設定",
    desc: "学校名・学年数・曜日ごとのコマ数",
    optional: false,
    state: (f) => ({
      ready: f.schoolName !== "" && f.someDayHasPeriods,
      count: `${f.schoolName || "未設定"} / ${f.grades}学年`,
    }),
  },
  {
    to: "/setup/curriculum",
    label: "教育課程表",
    desc: "科目と、学年ごとの週のコマ数",
    optional: false,
    state: (f) => ({
      ready: f.subjects > 0 && f.programs > 0,
      count: f.programs > 0 ? `${f.programs}課程 / 教科${f.subjects}件` : `教科${f.subjects}件`,
    }),
  },
  {
    to: "/setup/classes",
    label: "学級",
    desc: "学年とクラス",
    optional: false,
    state: (f) => ({ ready: f.classes > 0, count: `${f.classes}件` }),
  },
  {
    to: "/setup/rooms",
    label: "教室",
    desc: "授業で使う教室",
    optional: false,
    state: (f) => ({ ready: f.rooms > 0, count: `${f.rooms}件` }),
  },
  {
    to: "/setup/teachers",
    label: "教員",
    desc: "担当の教科と、授業を入れない時間",
    optional: false,
    state: (f) => ({ ready: f.teachers > 0, count: `${f.teachers}件` }),
  },
  {
    to: "/setup/assignments",
    label: "授業割り当て",
    desc: "どのクラスに、誰が、何を、週に何コマ",
    optional: false,
    state: (f) => ({ ready: f.assignments > 0, count: `${f.assignments}件` }),
  },
  {
    to: "/setup/rules",
    label: "科目ごとの決まり",
    desc: "続きコマ・合同の授業・教員の人数を、科目ごとにまとめて決める",
    optional: true,
    state: (f) => ({
      ready: f.withLongSessions + f.joint + f.teamTaught > 0,
      count: `続き${f.withLongSessions}・合同${f.joint}`,
    }),
  },
  {
    to: "/setup/adjacency",
    label: "続きの決まり",
    desc: "「実習のあとに体育を続けない」のように、続けない科目・続けたい科目を決める",
    optional: true,
    state: (f) => ({ ready: f.adjacencyRules > 0, count: `決まり${f.adjacencyRules}・グループ${f.subjectGroups}` }),
  },
  {
    to: "/setup/pullout",
    label: "取り出し",
    desc: "特別支援学級などに生徒を集める授業と、クラスごとの抜けてよい科目を決める",
    optional: true,
    state: (f) => ({ ready: f.pullouts > 0, count: `取り出し${f.pullouts}` }),
  },
  {
    to: "/setup/fixed",
    label: "先に決めるコマ",
    desc: "HR や実習のように、動かせない授業のコマを先に決める",
    optional: true,
    state: (f) => ({ ready: f.fixedSlots > 0, count: `固定${f.fixedSlots}コマ` }),
  },
  {
    to: "/setup/subjects",
    label: "教科",
    desc: "教科を1つずつ足す・直す（教育課程表で入れていれば不要）",
    optional: true,
    state: (f) => ({ ready: f.subjects > 0, count: `${f.subjects}件` }),
  },
];

/** The number of required steps. */
export const REQUIRED_STEP_COUNT = STEPS.filter((step) => !step.optional).length;

/** The label of each step's route. */
export const SETUP_STEP_LABELS: ReadonlyMap<string, string> = new Map(STEPS.map(({ to, label }) => [to, label]));

/** The eleven steps, always in this order; the first six are required. */
export function setupSteps(store: Store): SetupStep[] {
  const facts = storeFacts(store);
  return STEPS.map(({ to, label, desc, optional, state }) => ({ to, label, desc, optional, ...state(facts) }));
}

/**
 * The step the user should open next: without any data the first one, otherwise the
 * first required step that is not ready, or none.
 */
export function nextUnfinishedStep(store: Store, steps: readonly SetupStep[] = setupSteps(store)): SetupStep | undefined {
  if (!hasData(store)) return steps[0];
  return steps.find((step) => !step.optional && !step.ready);
}

/** Every fixed-slot entry of every assignment. */
export function fixedSlotCount(store: Store): number {
  return listOf(store.assignments).reduce((sum, entry) => sum + listOf(entry.fixedSlots).length, 0);
}

function storeFacts(store: Store): StoreFacts {
  const { settings } = store;
  const assignments = listOf(store.assignments);
  const count = (test: (entry: (typeof assignments)[number]) => boolean) => assignments.filter(test).length;
  return {
    schoolName: settings.schoolName,
    grades: settings.grades,
    someDayHasPeriods: Object.values(settings.periodsPerDay).some((periods) => periods > 0),
    classes: listOf(store.classes).length,
    subjects: listOf(store.subjects).length,
    teachers: listOf(store.teachers).length,
    rooms: listOf(store.rooms).length,
    programs: listOf(store.coursePrograms).length,
    assignments: assignments.length,
    withLongSessions: count((entry) => sessionLengthsOf(entry).some((length) => length > 1)),
    joint: count((entry) => listOf(entry.classIds).length > 1),
    teamTaught: count((entry) => listOf(entry.teacherIds).length > 1),
    adjacencyRules: listOf(settings.adjacencyRules).length,
    subjectGroups: listOf(settings.subjectGroups).length,
    pullouts: count(isPullout),
    fixedSlots: fixedSlotCount(store),
  };
}

/** Whether the user has entered anything yet: the home page and the sample command behave differently for an untouched store. */
export function hasData(store: Store): boolean {
  return STORE_LISTS.some((key) => listOf<unknown>(store[key]).length > 0);
}
