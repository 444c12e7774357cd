// How far the work is: the setup steps, the placed timetable and its problems, and
// what the user should do next. Computed from the store alone.

import { listOf, type Store } from "../../model";
import { conflictMarks } from "../checks/conflictMarks";
import { pulloutCheck } from "../checks/pulloutCheck";
import { useAppState } from "../state/AppStateProvider";
import type { AppState } from "../state/appState";
import { fixedSlotCount, nextUnfinishedStep, REQUIRED_STEP_COUNT, setupSteps, type SetupStep } from "./setupSteps";

export interface NextAction {
  readonly label: string;
  readonly to: string;
  readonly hint: string;
}

export interface BuildStatus {
  readonly setupItems: readonly SetupStep[];
  /** Required steps that are ready. */
  readonly setupDone: number;
  readonly setupTotal: number;
  readonly setupReady: boolean;
  /** Weekly periods of all assignments. */
  readonly requiredCount: number;
  /** Timetable cells. */
  readonly placedCount: number;
  readonly hasTimetable: boolean;
  readonly unplacedCount: number;
  readonly conflictCount: number;
  readonly pulloutBrokenCount: number;
  readonly fixedCount: number;
  readonly buildReady: boolean;
  readonly next: NextAction;
}

export function buildStatus(store: Store): BuildStatus {
  const setupItems = setupSteps(store);
  const setupDone = setupItems.filter((step) => !step.optional && step.ready).length;
  const requiredCount = listOf(store.assignments).reduce((sum, entry) => sum + entry.weeklyPeriods, 0);
  const placedCount = listOf(store.timetable).length;
  const hasTimetable = placedCount > 0;
  const problems = {
    conflictCount: hasTimetable ? conflictMarks(store).size : 0,
    pulloutBrokenCount: hasTimetable ? pulloutCheck(store, store.timetable).total : 0,
    unplacedCount: hasTimetable ? Math.max(0, requiredCount - placedCount) : 0,
  };
  const unfinished = nextUnfinishedStep(store, setupItems);
  return {
    setupItems,
    setupDone,
    setupTotal: REQUIRED_STEP_COUNT,
    setupReady: setupDone === REQUIRED_STEP_COUNT,
    requiredCount,
    placedCount,
    hasTimetable,
    ...problems,
    fixedCount: fixedSlotCount(store),
    buildReady:
      hasTimetable && problems.conflictCount === 0 && problems.pulloutBrokenCount === 0 && problems.unplacedCount === 0,
    next: nextAction(unfinished, setupDone, placedCount, problems),
  };
}

function nextAction(
  unfinished: SetupStep | undefined,
  setupDone: number,
  placedCount: number,
  problems: { conflictCount: number; pulloutBrokenCount: number; unplacedCount: number },
): NextAction {
  if (unfinished !== undefined) {
    return {
      label: `「${unfinished.label}」を入れる`,
      to: unfinished.to,
      hint: `準備は ${REQUIRED_STEP_COUNT} 項目のうち ${setupDone} 項目が済んでいます。`,
    };
  }
  const parts = [
    problems.conflictCount > 0 ? `衝突が ${problems.conflictCount} 件` : "",
    problems.pulloutBrokenCount > 0 ? `取り出しの決まりを破っている所が ${problems.pulloutBrokenCount} か所` : "",
    problems.unplacedCount > 0 ? `置けなかったコマが ${problems.unplacedCount} コマ` : "",
  ].filter((part) => part !== "");
  if (placedCount > 0 && parts.length > 0) {
    return { label: "時間割を直す", to: "/timetable", hint: `${parts.join("、")}あります。` };
  }
  if (placedCount > 0) {
    return {
      label: "クラス別・教員別・教室別に見て印刷する",
      to: "/timetable/class",
      hint: `${placedCount} コマをすべて置けました。衝突もありません。`,
    };
  }
  return { label: "時間割を自動で組む", to: "/timetable", hint: "準備がそろいました。次は時間割を組みます。" };
}

// The navigation bar and the page both need the status of the same state; each state
// object is looked at once (actions replace the state, so identity means "unchanged").
const computed = new WeakMap<AppState, BuildStatus>();

export function useBuildStatus(): BuildStatus {
  const state = useAppState();
  let status = computed.get(state);
  if (status === undefined) {
    status = buildStatus(state);
    computed.set(state, status);
  }
  return status;
}
