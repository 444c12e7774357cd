// The editable cells of the curriculum tables. A cell keeps what is typed while it has
// the focus and sends it when the focus leaves, only when it changed; Escape puts the
// stored value back. Each cell carries its place in the table for the arrow keys.

import { useState, type InputHTMLAttributes } from "react";
import { cellText, readCellValue } from "../../app/curriculum/cellInput";

/** Row and column of a cell in its table, read by `moveBetweenCells`. */
export interface CellPlace {
  row: number;
  column: number;
}

type FieldProps = Omit<InputHTMLAttributes<HTMLInputElement>, "value" | "onChange" | "onBlur" | "onFocus">;

interface EditedFieldProps extends FieldProps {
  place: CellPlace;
  /** The stored value as the cell shows it. */
  shown: string;
  onLeave(text: string): void;
}

function EditedField({ place, shown, onLeave, onKeyDown, ...rest }: EditedFieldProps) {
  const [typed, setTyped] = useState<string | null>(null);
  return (
    <input
      {...rest}
      data-cell-row={place.row}
      data-cell-column={place.column}
      value={typed ?? shown}
      onFocus={(event) => {
        setTyped(shown);
        event.currentTarget.select();
      }}
      onChange={(event) => setTyped(event.currentTarget.value)}
      onBlur={() => {
        if (typed !== null && typed !== shown) onLeave(typed);
        setTyped(null);
      }}
      onKeyDown={(event) => {
        if (event.key === "Escape" && typed !== shown) {
          event.preventDefault();
          event.stopPropagation();
          setTyped(shown);
        }
        onKeyDown?.(event);
      }}
    />
  );
}

interface ValueCellProps extends FieldProps {
  place: CellPlace;
  value: number;
  onValue(value: number): void;
}

/** A number that shows empty for 0; what is typed is stored as a whole number from 0. */
export function ValueCell({ value, onValue, className = "", ...rest }: ValueCellProps) {
  return (
    <EditedField
      {...rest}
      className={`cell-input cell-value ${className}`}
      inputMode="numeric"
      autoComplete="off"
      shown={cellText(value)}
      onLeave={(text) => {
        const next = readCellValue(text);
        if (next !== value) onValue(next);
      }}
    />
  );
}

interface TextCellProps extends FieldProps {
  place: CellPlace;
  value: string;
  onText(text: string): void;
}

/** A text sent as typed, untrimmed. */
export function TextCell({ value, onText, className = "", ...rest }: TextCellProps) {
  return <EditedField {...rest} className={`cell-input ${className}`} autoComplete="off" shown={value} onLeave={onText} />;
}
