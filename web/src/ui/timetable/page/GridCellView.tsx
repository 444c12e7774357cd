// One period of one class on the grid: its chips and marks, and the move-hint mark
// when the class's periods are being hinted. Re-renders only when its own values change.

import { memo, type KeyboardEvent } from "react";
import type { GridCell, GridChip } from "../../../app/timetable/grid/gridCells";
import type { HintMark } from "../../../app/timetable/moves/moveMarks";

export interface GridCellViewProps {
  readonly cell: GridCell;
  /** "classId:slotKey". */
  readonly cellKey: string;
  readonly selected: boolean;
  /** The one period of the grid in the tab order. */
  readonly tabStop: boolean;
  readonly hint: HintMark | undefined;
  /** Small lock marks when many classes are shown. */
  readonly compact: boolean;
  readonly onPress: (cellKey: string) => void;
  readonly onKey: (event: KeyboardEvent<HTMLButtonElement>, cellKey: string) => void;
}

export const GridCellView = memo(GridCellBody, sameView);

function GridCellBody({ cell, cellKey, selected, tabStop, hint, compact, onPress, onKey }: GridCellViewProps) {
  const { marks } = cell;
  const hintName = hint === undefined ? "" : `（${hint.text}${hint.cost === undefined ? "" : `、点数 ${hint.cost}`}）`;
  const classes = [
    "grid-cell",
    selected ? "grid-cell-selected" : "",
    cell.chips.length === 0 ? "grid-cell-empty" : "",
    hint === undefined ? "" : `grid-cell-hint grid-cell-hint-${hint.kind}`,
  ].filter((name) => name !== "");
  return (
    <td role="gridcell" aria-selected={selected} className={classes.join(" ")}>
      <button
        type="button"
        className="grid-cell-button"
        data-cell={cellKey}
        tabIndex={tabStop ? 0 : -1}
        aria-label={`${cell.name}${hintName}`}
        title={cell.tooltip || undefined}
        onClick={() => onPress(cellKey)}
        onKeyDown={(event) => onKey(event, cellKey)}
      >
        {cell.chips.length === 0 ? <span className="grid-empty-text">空き</span> : cell.chips.map((chip) => <Chip key={chip.lessonIds[0]} chip={chip} compact={compact} />)}
        {marks.differs && (
          <span className="grid-mark grid-mark-differs" aria-hidden="true">
            違
          </span>
        )}
        {(marks.avoid || marks.prefer || marks.pullout) && (
          <span className="grid-marks-rules" aria-hidden="true">
            {marks.avoid && <span className="grid-mark grid-mark-rule">続</span>}
            {marks.prefer && <span className="grid-mark grid-mark-rule">離</span>}
            {marks.pullout && <span className="grid-mark grid-mark-pullout">取</span>}
          </span>
        )}
        {hint !== undefined && (
          <span className="grid-hint" aria-hidden="true" title={hint.text}>
            <span className="grid-hint-symbol">{hint.symbol}</span>
            {hint.cost !== undefined && <span className="grid-hint-cost">{hint.cost}</span>}
          </span>
        )}
      </button>
    </td>
  );
}

/**
 * Every change of the timetable makes a new grid model; a period whose values did not
 * change keeps its drawing, so an edit redraws only the periods it touched.
 */
function sameView(before: GridCellViewProps, after: GridCellViewProps): boolean {
  return (
    before.cellKey === after.cellKey &&
    before.selected === after.selected &&
    before.tabStop === after.tabStop &&
    before.hint === after.hint &&
    before.compact === after.compact &&
    before.onPress === after.onPress &&
    before.onKey === after.onKey &&
    sameCell(before.cell, after.cell)
  );
}

function sameCell(before: GridCell, after: GridCell): boolean {
  if (before === after) return true;
  const { marks: a } = before;
  const { marks: b } = after;
  return (
    before.name === after.name &&
    before.tooltip === after.tooltip &&
    a.differs === b.differs &&
    a.avoid === b.avoid &&
    a.prefer === b.prefer &&
    a.pullout === b.pullout &&
    before.chips.length === after.chips.length &&
    before.chips.every((chip, at) => sameChip(chip, after.chips[at]!))
  );
}

function sameChip(before: GridChip, after: GridChip): boolean {
  return (
    before.shortName === after.shortName &&
    before.rooms === after.rooms &&
    before.fixed === after.fixed &&
    before.others === after.others &&
    before.conflicting === after.conflicting &&
    before.tooltip === after.tooltip &&
    before.lessonIds.join("|") === after.lessonIds.join("|")
  );
}

function Chip({ chip, compact }: { chip: GridChip; compact: boolean }) {
  return (
    <span className={`grid-chip${chip.conflicting ? " grid-chip-conflict" : ""}`} title={chip.tooltip || undefined}>
      <span className="grid-chip-subject">
        {chip.fixed && <LockMark compact={compact} />}
        {chip.shortName}
        {chip.others > 0 && <span className="grid-chip-others">ほか{chip.others}</span>}
      </span>
      <span className="grid-chip-rooms">{chip.rooms}</span>
    </span>
  );
}

function LockMark({ compact }: { compact: boolean }) {
  const size = compact ? 9 : 12;
  return (
    <svg className="grid-lock" width={size} height={size} viewBox="0 0 12 12" aria-hidden="true">
      <path d="M3.5 5V3.8a2.5 2.5 0 0 1 5 0V5" fill="none" stroke="currentColor" strokeWidth="1.4" />
      <rect x="2" y="5" width="8" height="6" rx="1.2" fill="currentColor" />
    </svg>
  );
}
