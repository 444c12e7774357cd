// Applying subject rules from the screen: a trial, the question with its report, the
// application in one step with its notice, and the one-step undo.

import { useCallback, useEffect, useRef, useSyncExternalStore } from "react";
import { useCommands } from "../../commands";
import { useAppDispatch, useAppState } from "../../state/AppStateProvider";
import { applyRules } from "./applyRules";
import { lastApplication, stillApplied } from "./lastApplication";
import { reportLines } from "./reportLines";
import { applyQuestion, appliedMessage, nothingToApply, UNDO_DONE } from "./ruleTexts";
import type { SubjectRule } from "./types";

export interface SubjectRuleActions {
  /** The last application's message while its undo is offered, else null. */
  readonly undoMessage: string | null;
  /** Answers whether the rules were applied. */
  apply(name: string, rules: readonly SubjectRule[]): Promise<boolean>;
  undo(): void;
}

export function useSubjectRules(): SubjectRuleActions {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const { confirm, notify } = useCommands();
  const last = useSyncExternalStore(lastApplication.subscribe, lastApplication.getState);
  const latest = useRef(state);
  latest.current = state;
  const offered = last !== null && stillApplied(state, last);

  // The lessons are normalised on their way into the state: learn the list it holds, and
  // forget the application once anything else has changed.
  useEffect(() => {
    if (last === null) return;
    if (!offered) lastApplication.dispatch(null);
    else if (last.assignments === null) lastApplication.dispatch({ ...last, assignments: state.assignments });
  }, [last, offered, state.assignments]);

  const apply = useCallback(
    async (name: string, rules: readonly SubjectRule[]) => {
      const store = latest.current;
      const trial = applyRules(store, rules);
      if (!trial.report.changes) {
        notify(nothingToApply(name));
        return false;
      }
      const lines = reportLines(trial.report).map((line) => line.text);
      if (!(await confirm(applyQuestion(name, lines)))) return false;
      const message = appliedMessage(name, trial.report);
      const { teachers, assignments, timetable } = store;
      lastApplication.dispatch({ before: { teachers, assignments, timetable }, message, teachers: trial.teachers, timetable: trial.timetable, assignments: null });
      dispatch({ type: "applySubjectRules", payload: { teachers: trial.teachers, assignments: trial.assignments, timetable: trial.timetable } });
      notify(message);
      return true;
    },
    [confirm, dispatch, notify],
  );

  const undo = useCallback(() => {
    const current = lastApplication.getState();
    if (current === null) return;
    lastApplication.dispatch(null);
    dispatch({ type: "applySubjectRules", payload: current.before });
    notify(UNDO_DONE);
  }, [dispatch, notify]);

  return { undoMessage: offered ? last.message : null, apply, undo };
}
