// Pieces both curriculum tables share: the value-column heads, the category cell, the
// value cells of a row with its total, the total row, the row edits with the focus that
// follows added and deleted rows, and the stable column list.

import { useCallback, useEffect, useMemo, useRef, type ReactNode } from "react";
import { categoryGroups } from "../../app/curriculum/categories";
import { cellText } from "../../app/curriculum/cellInput";
import { columnHeadLines, tableColumns } from "../../app/curriculum/columns";
import type { CurriculumAction } from "../../app/curriculum/documentsReducer";
import { columnSums, rowTotal, sum } from "../../app/curriculum/totals";
import type { ColumnValues, CurriculumDocument, GradeColumn } from "../../app/curriculum/types";
import { useCurriculumDispatch } from "../../app/curriculum/useCurriculum";
import { TextCell, ValueCell, type CellPlace } from "./cells";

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
 * The value columns in table order. The id list keeps its identity while the order and
 * ids stay, so typing a department name does not redraw every row.
 */
export function useTableColumns(columns: readonly GradeColumn[]): { columns: GradeColumn[]; ids: string[] } {
  const ordered = tableColumns(columns);
  const key = ordered.map((column) => column.id).join("|");
  const ids = useMemo(() => (key === "" ? [] : key.split("|")), [key]);
  return { columns: ordered, ids };
}

interface CategoryCellProps {
  table: string;
  /** The first row of the group. */
  groupId: string;
  place: CellPlace;
  category: string;
  span: number;
  onRename(from: string, to: string): void;
  children?: ReactNode;
}

/** The category of a group of rows; leaving the field renames the whole group. */
export function CategoryCell({ table, groupId, place, category, span, onRename, children }: CategoryCellProps) {
  // Labelled by the head, not by aria-label, so that the cells naming their row by this
  // field read its value.
  return (
    <th scope="rowgroup" rowSpan={span} className="category-cell">
      <TextCell
        id={categoryFieldId(groupId)}
        place={place}
        value={category}
        aria-labelledby={headId(table, "category")}
        onText={(text) => onRename(category, text)}
      />
      {children}
    </th>
  );
}

interface SubjectCellProps {
  table: string;
  rowId: string;
  place: number;
  value: string;
  placeholder: string;
  onText(subject: string): void;
}

/** The row's 科目, its first field: the cells of the row are named by it. */
export function SubjectCell({ table, rowId, place, ...field }: SubjectCellProps) {
  return (
    <td>
      <TextCell id={rowFieldId(rowId)} place={{ row: place, column: 1 }} aria-labelledby={headId(table, "subject")} {...field} />
    </td>
  );
}

interface RowValuesProps {
  table: string;
  place: number;
  columnIds: string[];
  values: ColumnValues;
  /** Ids of the fields that name the row. */
  rowLabel: string;
  onValues(values: ColumnValues): void;
}

/** A row's value cells, one per column from the table's third column on, and the row's total. */
export function RowValues({ table, place, columnIds, values, rowLabel, onValues }: RowValuesProps) {
  return (
    <>
      {columnIds.map((columnId, at) => (
        <td key={columnId}>
          <ValueCell
            place={{ row: place, column: 2 + at }}
            value={values[columnId] ?? 0}
            aria-labelledby={`${rowLabel} ${headId(table, columnId)}`}
            onValue={(value) => onValues({ ...values, [columnId]: value })}
          />
        </td>
      ))}
      <td className="number">{cellText(rowTotal(values, columnIds))}</td>
    </>
  );
}

/** "合　計": per column the sum of the given rows, their sum, then empty cells. */
export function TotalRow({ rows, columnIds, emptyAfter }: { rows: ColumnValues[]; columnIds: string[]; emptyAfter: number }) {
  const sums = columnSums(rows, columnIds);
  return (
    <tfoot>
      <tr className="total-row">
        <th scope="row" colSpan={2}>
          合　計
        </th>
        {sums.map((value, at) => (
          <td key={columnIds[at]} className="number">
            {cellText(value)}
          </td>
        ))}
        <td className="number">{cellText(sum(sums))}</td>
        <td colSpan={emptyAfter} />
      </tr>
    </tfoot>
  );
}

export function DeleteRowButton({ onDelete }: { onDelete(): void }) {
  return (
    <button type="button" className="icon-button" title="この行を削除" aria-label="この行を削除" onClick={onDelete}>
      ×
    </button>
  );
}

type RowList = "rows" | "specialRows" | "jhRows";
type RowOf<List extends RowList> = CurriculumDocument[List][number];

const UPDATE = { rows: "updateRow", specialRows: "updateSpecialRow", jhRows: "updateJHRow" } as const;
const DELETE = { rows: "deleteRow", specialRows: "deleteSpecialRow", jhRows: "deleteJHRow" } as const;

export interface RowEdits {
  update<List extends RowList>(list: List, rowId: string, patch: Partial<Omit<RowOf<List>, "id">>): void;
  /** Renames every row of a category group. */
  renameCategory(list: "rows" | "jhRows", from: string, to: string): void;
  /** Sends an action that adds a row to the list, and focuses the new row. */
  add(list: RowList, action: CurriculumAction): void;
  /** Deletes a row and focuses the next one shown, else the one before, else `fallbackId`. */
  remove(list: RowList, rowId: string, fallbackId: string): void;
}

/** The row edits of a table, the same object for as long as the document is open. */
export function useRowEdits(document: CurriculumDocument): RowEdits {
  const dispatch = useCurriculumDispatch();
  const latest = useRef(document);
  latest.current = document;
  const focusAfter = useFocusAfterChange();
  const docId = document.id;
  return useMemo(() => {
    const shownIds = (list: RowList) =>
      list === "specialRows"
        ? latest.current.specialRows.map((row) => row.id)
        : categoryGroups<{ id: string; category: string }>(latest.current[list]).flatMap((group) => group.rows.map((row) => row.id));
    const update: RowEdits["update"] = (list, rowId, patch) =>
      dispatch({ type: UPDATE[list], payload: { docId, rowId, patch } } as CurriculumAction);
    return {
      update,
      renameCategory(list, from, to) {
        for (const row of latest.current[list]) if (row.category === from) update(list, row.id, { category: to });
      },
      add(list, action) {
        const before = new Set(shownIds(list));
        focusAfter(() => {
          const added = shownIds(list).find((id) => !before.has(id));
          return added && rowFieldId(added);
        });
        dispatch(action);
      },
      remove(list, rowId, fallbackId) {
        const shown = shownIds(list);
        const next = shown[shown.indexOf(rowId) + 1] ?? shown[shown.indexOf(rowId) - 1];
        focusAfter(() => (next === undefined ? fallbackId : rowFieldId(next)));
        dispatch({ type: DELETE[list], payload: { docId, rowId } });
      },
    };
  }, [dispatch, docId, focusAfter]);
}

/** Focus for keyboard users after rows come and go: the element named once the table has drawn. */
function useFocusAfterChange(): (find: () => string | undefined) => void {
  const pending = useRef<(() => string | undefined) | null>(null);
  useEffect(() => {
    const find = pending.current;
    if (find === null) return;
    pending.current = null;
    const id = find();
    if (id !== undefined) document.getElementById(id)?.focus();
  });
  return useCallback((find) => {
    pending.current = find;
  }, []);
}
