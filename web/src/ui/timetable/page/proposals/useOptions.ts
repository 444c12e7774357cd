// The options of the timetable page: making them (on as many solver workers as help),
// previewing one in the grid against a chosen comparison, adopting one. They live as
// long as the page is open; nothing reaches the stored timetable but an adopted one.

import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { indexRecords } from "../../../../app/checks";
import { useCommands } from "../../../../app/commands";
import { solverPool } from "../../../../app/engine/background";
import { engineStatusSource } from "../../../../app/engine/engineStatus";
import { solverAvailable } from "../../../../app/engine/interfaceEngine";
import { workersFor } from "../../../../app/engine/solverPool";
import { workersExist } from "../../../../app/engine/workerPort";
import type { SolveMode } from "../../../../app/solve";
import { useAppState } from "../../../../app/state/AppStateProvider";
import type { AppState } from "../../../../app/state/appState";
import {
  baseIsStale,
  EMPTY_OPTION_LIST,
  optionBase,
  planRun,
  type BuildOption,
  type MovementAmount,
  type OptionBase,
  type OptionList,
} from "../../../../app/timetable/proposals/optionList";
import { runPlans, type OptionRun } from "../../../../app/timetable/proposals/optionRun";
import { CLEAR_REQUEST, OPTIONS_NEED_SOLVER, REMAKE_REQUEST, runNotice, runProgress } from "../../../../app/timetable/proposals/texts";
import { differingClassPeriods, sameTimetable } from "../../../../app/timetable/proposals/timetableDifference";
import { storeMembers } from "../../../../model";
import type { OptionPanelsContext } from "../TimetablePage";

/** What the previewed option is compared with for the "違" marks. */
export type CompareTarget = "none" | "current" | number;

export interface Options {
  readonly list: OptionList;
  readonly base: OptionBase | null;
  readonly stale: boolean;
  /** The time the last run took, in ms. */
  readonly lastRunMs: number | null;
  readonly previewId: number | null;
  readonly compare: CompareTarget;
  make(mode: SolveMode, count: number, append: boolean, amount: MovementAmount): Promise<void>;
  togglePreview(id: number): void;
  endPreview(): void;
  setCompare(target: CompareTarget): void;
  adopt(option: BuildOption): void;
  clear(): Promise<void>;
  /** The option's timetable is the stored one (which has cells). */
  isCurrent(option: BuildOption): boolean;
}

export function useOptions({ build, preview, setPreview }: OptionPanelsContext): Options {
  const state = useAppState();
  const { confirm, notify } = useCommands();
  const latest = useRef<AppState>(state);
  latest.current = state;

  const [list, setList] = useState<OptionList>(EMPTY_OPTION_LIST);
  const listNow = useRef(list);
  listNow.current = list;
  const [base, setBase] = useState<OptionBase | null>(null);
  const [lastRunMs, setLastRunMs] = useState<number | null>(null);
  const [previewId, setPreviewId] = useState<number | null>(null);
  const [compare, setCompare] = useState<CompareTarget>("none");
  const keepSeeds = useRef(0);
  const left = useRef(false);
  const shown = useRef(preview);
  shown.current = preview;

  // When the panels go (the method changed), the grid shows the stored timetable again.
  useEffect(() => {
    left.current = false;
    return () => {
      left.current = true;
      setPreview(null);
    };
  }, [setPreview]);

  // The grid shows the previewed option, marked where it differs from the comparison.
  useEffect(() => {
    const option = list.options.find((entry) => entry.id === previewId);
    if (option === undefined) {
      if (shown.current !== null) setPreview(null);
      return;
    }
    const against =
      compare === "current" ? state.timetable : compare === "none" ? null : list.options.find((entry) => entry.id === compare)?.timetable ?? null;
    const differing = against === null ? new Set<string>() : differingClassPeriods(indexRecords(latest.current), option.timetable, against);
    setPreview({ id: option.id, timetable: option.timetable, differing });
  }, [list, previewId, compare, state.timetable, state.assignments, setPreview]);

  const endPreview = useCallback(() => {
    setPreviewId(null);
    setCompare("none");
  }, []);

  const make = useCallback(
    async (mode: SolveMode, count: number, append: boolean, amount: MovementAmount) => {
      if (build.building !== null) return;
      const before = listNow.current.options.length;
      if (!append && before > 0 && !(await confirm(REMAKE_REQUEST(before)))) return;
      if (left.current) return;
      build.clearOutcome();
      const usable = workersExist() && (await engineStatusSource.start()).state === "ready" && solverAvailable();
      if (left.current) return;
      if (!usable) {
        build.showError(OPTIONS_NEED_SOLVER);
        return;
      }
      const start = append ? listNow.current : EMPTY_OPTION_LIST;
      const store = storeMembers(latest.current);
      let run: OptionRun | undefined;
      if (!build.startWork(() => run?.cancel(), runProgress(1, count, 0))) return;
      // Fresh seeds come from the page's counter, which the single builds use too.
      const fresh = mode === "fresh" ? build.reserveSeeds(count) : 0;
      const planned = planRun(mode, count, append, amount, { fresh, keep: keepSeeds.current });
      keepSeeds.current = planned.counters.keep;
      if (!append) endPreview();
      setList(start);
      setBase(optionBase(mode, amount, latest.current));
      // Clears the selection; an option previewed while appending stays in the grid.
      if (!append || shown.current === null) setPreview(null);
      const startedAt = performance.now();
      const solvers = solverPool.take(workersFor(planned.plans.length, navigator.hardwareConcurrency));
      run = runPlans(store, planned.plans, solvers, start, (progress) => {
        build.showProgress(runProgress(Math.min(progress.folded + 1, count), count, progress.added));
      });
      const outcome = await run.done;
      if (left.current) return;
      const ms = performance.now() - startedAt;
      setList(outcome.list);
      setLastRunMs(ms);
      if (!outcome.cancelled) build.endWork();
      if (outcome.failure !== null) build.showFailure(outcome.failure);
      notify(runNotice(outcome.added, ms, outcome.cancelled));
    },
    [build, confirm, notify, setPreview, endPreview],
  );

  const stale = base !== null && baseIsStale(base, state);

  const togglePreview = useCallback(
    (id: number) => {
      if (previewId === id) {
        endPreview();
        return;
      }
      setPreviewId(id);
      if (compare === id) setCompare("none");
    },
    [previewId, compare, endPreview],
  );

  const isCurrent = useCallback(
    (option: BuildOption) => state.timetable.length > 0 && sameTimetable(option.timetable, state.timetable),
    [state.timetable],
  );

  const adopt = useCallback(
    (option: BuildOption) => {
      if (stale || isCurrent(option)) return;
      build.applyResult(option.timetable, option.report, option.ms);
      endPreview();
    },
    [stale, isCurrent, build, endPreview],
  );

  const clear = useCallback(async () => {
    if (!(await confirm(CLEAR_REQUEST(listNow.current.options.length))) || left.current) return;
    setList(EMPTY_OPTION_LIST);
    setBase(null);
    setLastRunMs(null);
    endPreview();
  }, [confirm, endPreview]);

  return useMemo(
    () => ({ list, base, stale, lastRunMs, previewId, compare, make, togglePreview, endPreview, setCompare, adopt, clear, isCurrent }),
    [list, base, stale, lastRunMs, previewId, compare, make, togglePreview, endPreview, adopt, clear, isCurrent],
  );
}
