// Building the timetable from the page: the solver in its long-lived worker, else the
// older generator in a worker of its own; applying, keeping as a proposal, undoing.
// Nothing reaches the stored timetable but an applied or adopted result.

import { useCallback, useEffect, useRef, useState, useSyncExternalStore } from "react";
import { fixedPlacement } from "../../../app/checks";
import { useCommands } from "../../../app/commands";
import { fixedSlotCount } from "../../../app/progress/setupSteps";
import { generateInBackground, solverClient } from "../../../app/engine/background";
import { engineStatusSource } from "../../../app/engine/engineStatus";
import { solverAvailable } from "../../../app/engine/interfaceEngine";
import { workersExist } from "../../../app/engine/workerPort";
import type { BuildReport, SolveFailure, SolveMode } from "../../../app/solve";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import type { AppState } from "../../../app/state/appState";
import { appliedNotice, FALLBACK_NOTICE, GENERATOR_CRASHED, generatorNotice, rebuildRequest } from "../../../app/timetable/buildNotices";
import { readBuildMethod, writeBuildMethod, type BuildMethod, type SolverAvailability } from "../../../app/timetable/buildMethod";
import { PROPOSAL_STALE, proposalIsStale, type Proposal } from "../../../app/timetable/proposal";
import { canUndo, UNDO_DONE, UNDO_REFUSED, undoPointFor, type UndoPoint } from "../../../app/timetable/undoPoint";
import { storeMembers, type TimetableCell } from "../../../model";

export interface LastResult {
  readonly report: BuildReport;
  readonly ms: number;
}

export interface Building {
  /** performance.now() when the computation started. */
  readonly startedAt: number;
  /** The overlay's own lines for work other than a build (an option run). */
  readonly progress?: BuildingProgress;
}

export interface BuildingProgress {
  readonly title: string;
  /** Shown before the message that changes with the time. */
  readonly line: string;
  readonly note: string;
}

export interface TimetableBuild {
  readonly building: Building | null;
  readonly method: BuildMethod;
  readonly availability: SolverAvailability;
  readonly error: string;
  readonly lastResult: LastResult | null;
  readonly undo: UndoPoint | null;
  readonly proposal: Proposal | null;
  readonly failure: SolveFailure | null;
  build(mode: SolveMode): Promise<void>;
  cancel(): void;
  adoptProposal(): void;
  dropProposal(): void;
  undoResult(): void;
  closeFailure(): void;
  setMethod(method: BuildMethod): void;
  /** Apply a solver result (also an adopted option): undo point, notice, selection cleared. */
  applyResult(timetable: TimetableCell[], report: BuildReport, ms: number): void;
  /**
   * A hand edit: the proposal no longer applies. The undo point stays offered, so that
   * going back answers that the timetable was edited since (it never restores).
   */
  handEdited(): void;
  /** The timetable was emptied: nothing of the last build applies. */
  emptied(): void;
  /**
   * Other background work under the page's building state (the option runs): false,
   * and nothing started, while something runs. `stop` is what "やめる" and leaving do.
   */
  startWork(stop: () => void, progress: BuildingProgress): boolean;
  showProgress(progress: BuildingProgress): void;
  endWork(): void;
  /** Before other work: no error, failure or proposal left from earlier. */
  clearOutcome(): void;
  showError(text: string): void;
  showFailure(failure: SolveFailure): void;
  /**
   * Takes `count` fresh seeds from the page's seed counter and answers the counter
   * before, so that no two fresh computations of the page share a seed.
   */
  reserveSeeds(count: number): number;
}

/** `clearSelection` empties the grid's selection whenever a result replaces the timetable. */
export function useTimetableBuild(clearSelection: () => void): TimetableBuild {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const { confirm, notify } = useCommands();
  const latest = useRef<AppState>(state);
  latest.current = state;

  const engine = useSyncExternalStore(engineStatusSource.subscribe, engineStatusSource.get);
  const [method, setMethodState] = useState<BuildMethod>(readBuildMethod);
  const [fellBack, setFellBack] = useState(false);
  const availability: SolverAvailability =
    fellBack || engine.state === "failed" ? "no" : engine.state === "ready" ? (solverAvailable() ? "yes" : "no") : "unknown";

  const [building, setBuilding] = useState<Building | null>(null);
  const [error, setError] = useState("");
  const [lastResult, setLastResult] = useState<LastResult | null>(null);
  const [undo, setUndo] = useState<UndoPoint | null>(null);
  const [proposal, setProposal] = useState<Proposal | null>(null);
  const [failure, setFailure] = useState<SolveFailure | null>(null);

  const busy = useRef(false);
  const left = useRef(false);
  const seedCounter = useRef(0);
  const stopCurrent = useRef<(() => void) | null>(null);

  const cancel = useCallback(() => {
    stopCurrent.current?.();
    stopCurrent.current = null;
    busy.current = false;
    setBuilding(null);
  }, []);

  // Leaving the page gives up what runs: no answer is applied afterwards, and nothing
  // still waiting (the engine's load, a question) starts a computation.
  useEffect(() => {
    left.current = false;
    return () => {
      left.current = true;
      cancel();
    };
  }, [cancel]);

  const applyResult = useCallback(
    (timetable: TimetableCell[], report: BuildReport, ms: number) => {
      const current = latest.current;
      setUndo(undoPointFor(current.timetable, timetable, current.generationWarnings));
      dispatch({ type: "applyGeneratedResult", payload: { timetable, warnings: [...report.unplaced] } });
      setLastResult({ report, ms });
      setProposal(null);
      setFailure(null);
      clearSelection();
      notify(appliedNotice(timetable.length, report.unplacedPeriods, fixedPlacement(current.assignments, timetable)));
    },
    [dispatch, notify, clearSelection],
  );

  /** One solver request; "fallback" when the solver cannot run here. */
  const solveOnce = useCallback(
    async (mode: SolveMode): Promise<"done" | "fallback"> => {
      const store = storeMembers(latest.current);
      seedCounter.current += 1;
      const pending = solverClient({ store, mode, seed: mode === "keep" ? 1 : seedCounter.current });
      stopCurrent.current = pending.cancel;
      setBuilding({ startedAt: performance.now() });
      const answer = await pending.answer;
      if (answer.cancelled) return "done";
      stopCurrent.current = null;
      setBuilding(null);
      const { outcome } = answer;
      if (outcome.ok) {
        if (store.timetable.length > 0) {
          setProposal({ mode, timetable: outcome.timetable, report: outcome.report, ms: answer.ms, baseTimetable: store.timetable, baseAssignments: store.assignments });
        } else {
          applyResult(outcome.timetable, outcome.report, answer.ms);
        }
        return "done";
      }
      if (outcome.kind === "unavailable") return "fallback";
      setFailure(outcome);
      return "done";
    },
    [applyResult],
  );

  const generate = useCallback(async () => {
    const store = storeMembers(latest.current);
    if (store.timetable.length > 0 && !(await confirm(rebuildRequest(fixedSlotCount(store))))) return;
    if (left.current) return;
    if (!workersExist()) {
      dispatch({ type: "generateTimetable" });
      return;
    }
    const pending = generateInBackground(store);
    stopCurrent.current = pending.end;
    setBuilding({ startedAt: performance.now() });
    const answer = await pending.answer;
    stopCurrent.current = null;
    setBuilding(null);
    if (answer.type === "result") {
      dispatch({ type: "applyGeneratedResult", payload: answer.payload });
      setLastResult(null);
      setUndo(null);
      clearSelection();
      notify(generatorNotice(answer.payload.timetable.length, fixedPlacement(store.assignments, answer.payload.timetable)));
    } else {
      setError(answer.type === "error" ? answer.payload.message : GENERATOR_CRASHED);
    }
  }, [confirm, dispatch, notify, clearSelection]);

  const build = useCallback(
    async (mode: SolveMode) => {
      if (busy.current) return;
      busy.current = true;
      try {
        setError("");
        setFailure(null);
        setProposal(null);
        if (method === "new" && !fellBack && workersExist()) {
          // A build asked for at once on arrival may come before the engine has loaded.
          const loaded = await engineStatusSource.start();
          if (left.current) return;
          if (loaded.state === "ready" && solverAvailable()) {
            if ((await solveOnce(mode)) === "done") return;
            notify(FALLBACK_NOTICE);
            setFellBack(true);
          }
        }
        await generate();
      } finally {
        busy.current = false;
      }
    },
    [method, fellBack, solveOnce, generate, notify],
  );

  const adoptProposal = useCallback(() => {
    if (proposal === null) return;
    if (proposalIsStale(latest.current, proposal)) {
      setProposal(null);
      setError(PROPOSAL_STALE);
      return;
    }
    applyResult(proposal.timetable, proposal.report, proposal.ms);
  }, [proposal, applyResult]);

  const undoResult = useCallback(() => {
    if (undo === null) return;
    setUndo(null);
    if (!canUndo(latest.current.timetable, undo)) {
      notify(UNDO_REFUSED);
      return;
    }
    dispatch({ type: "applyGeneratedResult", payload: { timetable: undo.before, warnings: undo.warnings } });
    setLastResult(null);
    clearSelection();
    notify(UNDO_DONE);
  }, [undo, dispatch, notify, clearSelection]);

  const setMethod = useCallback((chosen: BuildMethod) => {
    setMethodState(chosen);
    writeBuildMethod(chosen);
  }, []);

  const handEdited = useCallback(() => setProposal(null), []);

  const emptied = useCallback(() => {
    setUndo(null);
    setProposal(null);
    setLastResult(null);
    clearSelection();
  }, [clearSelection]);

  const startWork = useCallback((stop: () => void, progress: BuildingProgress) => {
    if (busy.current || left.current) return false;
    busy.current = true;
    stopCurrent.current = stop;
    setBuilding({ startedAt: performance.now(), progress });
    return true;
  }, []);

  const showProgress = useCallback(
    (progress: BuildingProgress) => setBuilding((current) => (current === null ? null : { ...current, progress })),
    [],
  );

  const endWork = useCallback(() => {
    stopCurrent.current = null;
    busy.current = false;
    setBuilding(null);
  }, []);

  const reserveSeeds = useCallback((count: number) => {
    const before = seedCounter.current;
    seedCounter.current += count;
    return before;
  }, []);

  const clearOutcome = useCallback(() => {
    setError("");
    setFailure(null);
    setProposal(null);
  }, []);

  return {
    building,
    method,
    availability,
    error,
    lastResult,
    undo,
    proposal,
    failure,
    build,
    cancel,
    adoptProposal,
    dropProposal: useCallback(() => setProposal(null), []),
    undoResult,
    closeFailure: useCallback(() => setFailure(null), []),
    setMethod,
    applyResult,
    handEdited,
    emptied,
    startWork,
    showProgress,
    endWork,
    clearOutcome,
    showError: setError,
    showFailure: setFailure,
    reserveSeeds,
  };
}
