// Pieces both curriculum tables share: the value-column heads, the category cell, the
// row delete button, focus that follows added and deleted rows, and the stable column list.

import { useEffect, useMemo, useRef, type ReactNode } from "react";
import { columnHeadLines, tableColumns } from "../../app/curriculum/columns";
import type { GradeColumn } from "../../app/curriculum/types";
import { TextCell, type CellPlace } from "./cells";

/** The id of a head cell, for the cells' labels. */
export const headId = (table: string, key: string) => `${table}-head-${key}`;

/** The id of a row's first field, which also names the row in its cells' labels. */
export const rowFieldId = (rowId: string) => `row-${rowId}`;

/** The id of a category group's field, named after the group's first row. */
export const categoryFieldId = (firstRowId: string) => `category-${firstRowId}`;

/** A value column's head: grade, department and course, one per line, and any further lines. */
export function ColumnHead({ table, column, after = [] }: { table: string; column: GradeColumn; after?: string[] }) {
  const lines = [...columnHeadLines(column), ...after];
  return (
    <th id={headId(table, column.id)} scope="col" className="column-head">
      {lines.map((line, at) => (
        <span key={at} className="head-line">
          {line}
        </span>
      ))}
    </th>
  );
}

/**
 * The value columns in table order. The list keeps its identity while the order and ids
 * stay, so typing a department name does not redraw every row.
 */
export function useTableColumns(columns: readonly GradeColumn[]): { columns: GradeColumn[]; ids: string[] } {
  const ordered = tableColumns(columns);
  const key = ordered.map((column) => column.id).join("|");
  const ids = useMemo(() => (key === "" ? [] : key.split("|")), [key]);
  return { columns: ordered, ids };
}

interface CategoryCellProps {
  id: string;
  place: CellPlace;
  category: string;
  span: number;
  onRename(from: string, to: string): void;
  children?: ReactNode;
}

/** The category of a group of rows; leaving the field renames the whole group. */
export function CategoryCell({ id, place, category, span, onRename, children }: CategoryCellProps) {
  return (
    <th scope="rowgroup" rowSpan={span} className="category-cell">
      <TextCell id={id} place={place} value={category} aria-label="教科" onText={(text) => onRename(category, text)} />
      {children}
    </th>
  );
}

export function DeleteRowButton({ onDelete, label = "この行を削除" }: { onDelete(): void; label?: string }) {
  return (
    <button type="button" className="icon-button" title={label} aria-label={label} onClick={onDelete}>
      ×
    </button>
  );
}

/**
 * Focus for keyboard users after rows come and go: `focusAfter` names the element to focus
 * once the table has drawn the change.
 */
export function useFocusAfterChange(): (find: () => string | undefined) => void {
  const pending = useRef<(() => string | undefined) | null>(null);
  useEffect(() => {
    const find = pending.current;
    if (find === null) return;
    pending.current = null;
    const id = find();
    if (id !== undefined) document.getElementById(id)?.focus();
  });
  return (find) => {
    pending.current = find;
  };
}

/** The row to focus after one is deleted: the next one, else the one before. */
export function neighbourOf(ids: readonly string[], id: string): string | undefined {
  const at = ids.indexOf(id);
  return ids[at + 1] ?? ids[at - 1];
}
