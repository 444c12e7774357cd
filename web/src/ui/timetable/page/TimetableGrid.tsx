// The grid of every shown class against every period of the week. One period is in the
// tab order at a time; the arrow keys, Home and End move between periods, Enter or
// Space chooses one.

import { Link } from "@tanstack/react-router";
import { useCallback, useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import type { GridModel } from "../../../app/timetable/grid/gridCells";
import { conflictsByGrade, gradesOf, shownClasses, type GradeFilter } from "../../../app/timetable/grid/gridLayout";
import type { HintMark } from "../../../app/timetable/moves/moveMarks";
import { slotKey, slotLabel, type GradeClass, type TimeSlot } from "../../../model";
import { EmptyState } from "../../shell/PageFrame";
import { GridCellView } from "./GridCellView";
import type { FocusRequest } from "./useGridState";

export interface GridHints {
  readonly classId: string;
  /** By slot key. */
  readonly marks: ReadonlyMap<string, HintMark>;
}

export interface TimetableGridProps {
  readonly model: GridModel;
  /** All classes, in grid order. */
  readonly classes: readonly GradeClass[];
  readonly gradeFilter: GradeFilter;
  readonly onGradeFilter: (filter: GradeFilter) => void;
  readonly week: readonly TimeSlot[];
  /** "classId:slotKey" of the chosen period. */
  readonly selectedKey: string | null;
  readonly hints: GridHints | null;
  readonly previewing: boolean;
  readonly hasTimetable: boolean;
  readonly focusRequest: FocusRequest | null;
  readonly onPress: (classId: string, slot: TimeSlot) => void;
}

/** Past this many shown classes the lock marks shrink. */
const COMPACT_PAST = 8;

export function TimetableGrid(props: TimetableGridProps) {
  const { model, classes, gradeFilter, onGradeFilter, week, selectedKey, hints, previewing, hasTimetable, focusRequest, onPress } = props;
  const shown = useMemo(() => shownClasses(classes, gradeFilter), [classes, gradeFilter]);
  const grades = gradesOf(classes);
  const byGrade = useMemo(() => conflictsByGrade(model.index, model.marked), [model]);
  const table = useRef<HTMLTableElement>(null);

  // Positions of every period, for the arrow keys.
  const layout = useMemo(() => {
    const slots = new Map(week.map((slot, row) => [slotKey(slot), { slot, row }]));
    const columns = new Map(shown.map((entry, column) => [entry.id, column]));
    return { slots, columns };
  }, [week, shown]);
  const keyAt = useCallback((row: number, column: number) => `${shown[column]!.id}:${slotKey(week[row]!)}`, [shown, week]);

  const firstKey = shown.length > 0 && week.length > 0 ? keyAt(0, 0) : null;
  const [active, setActive] = useState<string | null>(null);
  const tabStop = active !== null && isShown(active, layout) ? active : selectedKey !== null && isShown(selectedKey, layout) ? selectedKey : firstKey;

  const focusCell = useCallback((key: string, centre: boolean) => {
    // Ids are opaque and may hold any character, so the period is found by its value.
    const buttons = table.current?.querySelectorAll<HTMLButtonElement>("button[data-cell]") ?? [];
    const button = Array.from(buttons).find((candidate) => candidate.dataset.cell === key);
    if (button === undefined) return;
    setActive(key);
    if (centre) button.scrollIntoView({ block: "center", inline: "center" });
    button.focus({ preventScroll: centre });
  }, []);

  useEffect(() => {
    if (focusRequest !== null) focusCell(focusRequest.key, focusRequest.centre);
  }, [focusRequest, focusCell]);

  // The periods' handlers stay the same functions, so a change redraws only the periods it touches.
  const latest = useRef({ layout, keyAt, onPress, rows: week.length, columns: shown.length, focusCell });
  latest.current = { layout, keyAt, onPress, rows: week.length, columns: shown.length, focusCell };

  const press = useCallback((key: string) => {
    setActive(key);
    const [classId, slot] = splitKey(key, latest.current.layout);
    if (slot !== undefined) latest.current.onPress(classId, slot);
  }, []);

  const onKey = useCallback((event: KeyboardEvent<HTMLButtonElement>, key: string) => {
    const { layout: positions, keyAt: at, rows, columns } = latest.current;
    const [classId, slot] = splitKey(key, positions);
    const row = slot === undefined ? 0 : positions.slots.get(slotKey(slot))!.row;
    const column = positions.columns.get(classId) ?? 0;
    const target = moveFrom(event.key, row, column, rows, columns, event.ctrlKey);
    if (target === null) return;
    event.preventDefault();
    latest.current.focusCell(at(target[0], target[1]), false);
  }, []);

  if (classes.length === 0) {
    return (
      <section className="timetable-grid-section" aria-label="時間割の表">
        <EmptyState
          text="まだ学級がありません。準備で学級を入れると、ここに時間割の表が出ます。"
          links={<Link to="/setup/classes">学級を入れる →</Link>}
        />
      </section>
    );
  }

  const compact = shown.length > COMPACT_PAST;
  return (
    <section className="timetable-grid-section" aria-labelledby="timetable-grid-heading">
      <h2 id="timetable-grid-heading">時間割の表</h2>
      {grades.length > 1 && (
        <div className="grade-filter" role="group" aria-label="表に出すクラス">
          <span className="grade-filter-label" aria-hidden="true">
            表に出すクラス
          </span>
          {grades.map((grade) => (
            <button key={grade} type="button" className="button button-small" aria-pressed={gradeFilter === grade} onClick={() => onGradeFilter(grade)}>
              {grade}年{byGrade.has(grade) ? `（衝突 ${byGrade.get(grade)}）` : ""}
            </button>
          ))}
          <button type="button" className="button button-small" aria-pressed={gradeFilter === "all"} onClick={() => onGradeFilter("all")}>
            すべて
          </button>
        </div>
      )}
      <p className="note">
        {previewing
          ? "下見です。「違」の印は、選んだ相手と中身が違うコマ、鍵の印は固定のコマです。"
          : hasTimetable
            ? "コマを押すと、そのコマの授業を入れ替えたり、固定したりできます。鍵の印は固定のコマ、赤い破線の枠は衝突している所です。"
            : "まだ空です。上の「自動で組む」を押すと、ここに時間割が入ります。空きのコマを押して、手で入れることもできます。"}
      </p>
      <div className="timetable-grid-scroll">
        <table ref={table} role="grid" className={`timetable-grid${compact ? " timetable-grid-compact" : ""}`} aria-labelledby="timetable-grid-heading">
          <thead>
            <tr>
              <th scope="col" className="grid-corner">
                時限
              </th>
              {shown.map((entry) => (
                <th key={entry.id} scope="col" className={hints?.classId === entry.id ? "grid-column-hinted" : undefined}>
                  {entry.label}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {week.map((slot) => {
              const key = slotKey(slot);
              return (
                <tr key={key} className={slot.period === 1 ? "grid-day-start" : undefined}>
                  <th scope="row" className="grid-slot">
                    {slotLabel(slot)}
                  </th>
                  {shown.map((entry) => {
                    const cellKey = `${entry.id}:${key}`;
                    return (
                      <GridCellView
                        key={entry.id}
                        cell={model.cellAt(entry.id, slot)}
                        cellKey={cellKey}
                        selected={cellKey === selectedKey}
                        tabStop={cellKey === tabStop}
                        hint={hints?.classId === entry.id ? hints.marks.get(key) : undefined}
                        compact={compact}
                        onPress={previewing ? ignorePress : press}
                        onKey={onKey}
                      />
                    );
                  })}
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
    </section>
  );
}

function ignorePress(): void {}

type Layout = { slots: Map<string, { slot: TimeSlot; row: number }>; columns: Map<string, number> };

/** Class ids never contain a colon; the slot key follows the first one. */
function splitKey(key: string, layout: Layout): [string, TimeSlot | undefined] {
  const at = key.indexOf(":");
  return [key.slice(0, at), layout.slots.get(key.slice(at + 1))?.slot];
}

function isShown(key: string, layout: Layout): boolean {
  const [classId, slot] = splitKey(key, layout);
  return slot !== undefined && layout.columns.has(classId);
}

/** The period a key moves to: arrows by one, Home and End along the row (with Ctrl, to the grid's corners). */
function moveFrom(key: string, row: number, column: number, rows: number, columns: number, ctrl: boolean): [number, number] | null {
  switch (key) {
    case "ArrowUp":
      return [Math.max(0, row - 1), column];
    case "ArrowDown":
      return [Math.min(rows - 1, row + 1), column];
    case "ArrowLeft":
      return [row, Math.max(0, column - 1)];
    case "ArrowRight":
      return [row, Math.min(columns - 1, column + 1)];
    case "Home":
      return ctrl ? [0, 0] : [row, 0];
    case "End":
      return ctrl ? [rows - 1, columns - 1] : [row, columns - 1];
    default:
      return null;
  }
}
