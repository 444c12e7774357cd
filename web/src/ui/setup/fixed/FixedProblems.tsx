// The problems of the fixed slots, each with a way to the lessons concerned and, for a
// period the week does not have, a way to drop it.

import { useId } from "react";
import { FIXED_SLOT_PROBLEM_LABELS, type FixedSlotProblem } from "../../../app/setup/fixedSlotCheck";
import { removeFixedSlot, type FixedSlotEdit } from "../../../app/setup/fixedSlotEdits";
import { useAppState } from "../../../app/state/AppStateProvider";
import type { TimeSlot } from "../../../model";
import { useListFocus } from "../useListFocus";

interface FixedProblemsProps {
  problems: readonly FixedSlotProblem[];
  hasFixed: boolean;
  onSelect(assignmentIds: readonly string[], slot: TimeSlot | undefined): void;
  onApply(edit: FixedSlotEdit): void;
}

export function FixedProblems({ problems, hasFixed, onSelect, onApply }: FixedProblemsProps) {
  const state = useAppState();
  const titleId = useId();
  const focus = useListFocus();
  if (problems.length === 0) {
    return hasFixed ? (
      <p className="fixed-no-problem">注意はありません（教員・クラス・教室の重なり、授業を入れない時間、週コマ数、時限の外を確かめています）。</p>
    ) : null;
  }
  // A problem is named by what it is about, so that the focus can follow it.
  const seen = new Map<string, number>();
  const rows = problems.map((problem) => {
    const name = `${problem.kind}|${problem.message}`;
    seen.set(name, (seen.get(name) ?? 0) + 1);
    return { id: `${name}|${seen.get(name)}`, problem };
  });
  return (
    <section className="setup-panel fixed-problems" aria-labelledby={titleId}>
      <h2 id={titleId} tabIndex={-1} ref={focus.heading}>
        注意（{problems.length} 件）
      </h2>
      <p className="setup-field-hint">このままでも保存されていますが、自動で組むときに、置けないコマが出ます。</p>
      <ul className="fixed-problem-list">
        {rows.map(({ id, problem }, at) => {
          const messageId = `${titleId}-${at}`;
          return (
            <li key={id} className="fixed-problem">
              <p id={messageId}>
                <span className="setup-chip fixed-tag">{FIXED_SLOT_PROBLEM_LABELS[problem.kind]}</span>
                {problem.message}
              </p>
              <div className="fixed-problem-buttons">
                <button
                  ref={focus.item(id)}
                  type="button"
                  className="button button-small"
                  aria-describedby={messageId}
                  onClick={() => onSelect(problem.assignmentIds, problem.slot)}
                >
                  この授業を選ぶ
                </button>
                {problem.kind === "out-of-range" && problem.slot !== undefined && (
                  <button
                    type="button"
                    className="button button-small"
                    aria-describedby={messageId}
                    onClick={() => {
                      focus.afterRemoving(rows, at);
                      onApply(removeFixedSlot(state, problem.assignmentIds[0]!, problem.slot!));
                    }}
                  >
                    この固定を外す
                  </button>
                )}
              </div>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
