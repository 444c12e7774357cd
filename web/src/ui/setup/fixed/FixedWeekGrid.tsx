// Panel "2. 固定するコマを押す": the week as periods (rows) by days (columns). Each period
// is a button that fixes the chosen lessons there, or frees them when all are fixed. The
// grid is one stop of the Tab order; the arrow keys move, Enter or Space presses.

import { Link } from "@tanstack/react-router";
import { useEffect, useId, useRef, useState, type KeyboardEvent } from "react";
import { weekLayout } from "../../../app/lessons";
import type { FixedSlotProblem } from "../../../app/setup/fixedSlotCheck";
import { pressFixedSlot, type FixedSlotEdit } from "../../../app/setup/fixedSlotEdits";
import { gridPeriod, stepInPeriods, type GridPeriod } from "../../../app/setup/fixedSlotViews";
import type { GridDirection } from "../../../app/setup/weekSlots";
import { useAppState } from "../../../app/state/AppStateProvider";
import { slotKey, slotLabel, type TimeSlot } from "../../../model";

/** The period the page asks the grid to focus; each new request moves the focus once. */
export interface GridFocus {
  readonly slot: TimeSlot | null;
  readonly request: number;
}

interface FixedWeekGridProps {
  chosen: ReadonlySet<string>;
  problems: readonly FixedSlotProblem[];
  focus: GridFocus;
  onApply(edit: FixedSlotEdit): void;
}

const DIRECTIONS: Readonly<Record<string, GridDirection>> = {
  ArrowUp: "up",
  ArrowDown: "down",
  ArrowLeft: "left",
  ArrowRight: "right",
};

export function FixedWeekGrid({ chosen, problems, focus, onApply }: FixedWeekGridProps) {
  const state = useAppState();
  const titleId = useId();
  const { days: week, periods } = weekLayout(state.settings);
  const days = week.filter((day) => day.periods > 0);
  const buttons = useRef(new Map<string, HTMLButtonElement>());
  const [current, setCurrent] = useState<TimeSlot | null>(null);
  const exists = (slot: TimeSlot | null): slot is TimeSlot => slot !== null && (days.find((day) => day.key === slot.day)?.periods ?? 0) >= slot.period;
  // The remembered period may be gone after the week was shortened: start over then.
  const active = exists(current) ? current : days[0] && { day: days[0].key, period: 1 };

  useEffect(() => {
    if (focus.request === 0 || !exists(focus.slot)) return;
    setCurrent(focus.slot);
    buttons.current.get(slotKey(focus.slot))?.focus();
    // Only a new request moves the focus.
  }, [focus.request]);

  const move = (event: KeyboardEvent, from: TimeSlot) => {
    const direction = DIRECTIONS[event.key];
    if (direction === undefined) return;
    event.preventDefault();
    const to = stepInPeriods(days, from, direction);
    setCurrent(to);
    buttons.current.get(slotKey(to))?.focus();
  };

  return (
    <section className="setup-panel" aria-labelledby={titleId}>
      <h2 id={titleId}>2. 固定するコマを押す</h2>
      <p className="setup-field-hint">
        {chosen.size > 0
          ? `選んでいる ${chosen.size} 件の授業すべてに、押したコマを固定として足します。すべてに付いているコマを押すと、外します。`
          : "まだ授業を選んでいません。「1. 授業を選ぶ」の一覧で授業を選ぶと、コマを押して固定できます。いまは、全部の授業の固定の数を出しています。"}
        キーボードでは、矢印キーで移動し、Enter かスペースで切り替えます。
      </p>
      {days.length === 0 ? (
        <p className="setup-empty">
          時限のある曜日がありません。<Link to="/setup/basic">基本設定</Link>で、曜日ごとのコマ数を入れてください。
        </p>
      ) : (
        <table className="fixed-grid" aria-labelledby={titleId}>
          <thead>
            <tr>
              <th scope="col">時限</th>
              {days.map((day) => (
                <th key={day.key} scope="col">
                  {day.label}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {periods.map((period) => (
              <tr key={period}>
                <th scope="row">{period}限</th>
                {days.map((day) => {
                  const slot: TimeSlot = { day: day.key, period };
                  if (period > day.periods) {
                    return (
                      <td key={day.key} className="fixed-grid-missing">
                        <span aria-hidden="true">―</span>
                        <span className="visually-hidden">時限なし</span>
                      </td>
                    );
                  }
                  const key = slotKey(slot);
                  const cell = gridPeriod(state.assignments, chosen, slot, problems);
                  const word = cellWord(cell);
                  const isActive = active !== undefined && active.day === slot.day && active.period === slot.period;
                  return (
                    <td key={day.key}>
                      <button
                        ref={(element) => {
                          if (element) buttons.current.set(key, element);
                          else buttons.current.delete(key);
                        }}
                        type="button"
                        className={`fixed-grid-cell fixed-grid-${word.kind}`}
                        aria-pressed={cell.chosen === 0 ? undefined : cell.fixed === cell.chosen ? true : cell.fixed > 0 ? "mixed" : false}
                        aria-label={`${slotLabel(slot)} ${word.text} ${cellCount(cell)}${cell.warning ? " 注意" : ""}`}
                        tabIndex={isActive ? 0 : -1}
                        onFocus={() => setCurrent(slot)}
                        onKeyDown={(event) => move(event, slot)}
                        onClick={() => onApply(pressFixedSlot(state, chosen, slot))}
                      >
                        <span className="fixed-grid-word">
                          {word.text}
                          {word.mark !== "" && <span aria-hidden="true"> {word.mark}</span>}
                        </span>
                        <span className="fixed-grid-count">{cellCount(cell)}</span>
                        {cell.warning && <span className="setup-chip fixed-tag">注意</span>}
                      </button>
                    </td>
                  );
                })}
              </tr>
            ))}
          </tbody>
        </table>
      )}
      <p className="setup-field-hint fixed-legend">
        「固定」は選んだ授業すべてに付いているコマ、「一部」は一部の授業にだけ付いているコマです。下の数は「固定の件数 / 選んだ件数」です。
      </p>
    </section>
  );
}

/** The word of a period, its mark (read by nobody) and the class that colours it. */
function cellWord(cell: GridPeriod): { kind: string; text: string; mark: string } {
  if (cell.chosen === 0) return cell.fixed > 0 ? { kind: "locked", text: "全体", mark: "🔒" } : { kind: "free", text: "全体", mark: "" };
  if (cell.fixed === cell.chosen) return { kind: "fixed", text: "固定", mark: "✓" };
  return cell.fixed > 0 ? { kind: "mixed", text: "一部", mark: "" } : { kind: "free", text: "なし", mark: "" };
}

function cellCount(cell: GridPeriod): string {
  if (cell.chosen > 0) return `${cell.fixed}/${cell.chosen}`;
  return cell.fixed > 0 ? `${cell.fixed}件` : "0";
}
