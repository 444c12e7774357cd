// The teaching-hours table of a junior-high document: rows grouped by category with their
// yearly hours per column, and the total row.

import { memo, useCallback, useRef } from "react";
import { categoryGroups } from "../../app/curriculum/categories";
import { cellText } from "../../app/curriculum/cellInput";
import type { CurriculumAction } from "../../app/curriculum/documentsReducer";
import { columnSums, rowTotal, sum } from "../../app/curriculum/totals";
import type { CurriculumDocument, JHRow } from "../../app/curriculum/types";
import { useCurriculumDispatch } from "../../app/curriculum/useCurriculum";
import { TextCell, ValueCell } from "./cells";
import { moveBetweenCells } from "./moveBetweenCells";
import {
  CategoryCell,
  categoryFieldId,
  ColumnHead,
  DeleteRowButton,
  headId,
  neighbourOf,
  rowFieldId,
  useFocusAfterChange,
  useTableColumns,
} from "./tableParts";

const TABLE = "hours";
const ADD_ROW_ID = "hours-add-row";

export function HoursTable({ document }: { document: CurriculumDocument }) {
  const dispatch = useCurriculumDispatch();
  const { columns, ids } = useTableColumns(document.gradeColumns);
  const docId = document.id;
  const latest = useRef(document);
  latest.current = document;
  const focusAfter = useFocusAfterChange();

  const renameCategory = useCallback(
    (from: string, to: string) => {
      for (const row of latest.current.jhRows) {
        if (row.category === from) dispatch({ type: "updateJHRow", payload: { docId, rowId: row.id, patch: { category: to } } });
      }
    },
    [dispatch, docId],
  );
  const deleteRow = useCallback(
    (rowId: string) => {
      const shown = categoryGroups(latest.current.jhRows).flatMap((group) => group.rows.map((row) => row.id));
      const next = neighbourOf(shown, rowId);
      focusAfter(() => (next === undefined ? ADD_ROW_ID : rowFieldId(next)));
      dispatch({ type: "deleteJHRow", payload: { docId, rowId } });
    },
    [dispatch, docId, focusAfter],
  );
  const addRow = () => {
    const before = new Set(document.jhRows.map((row) => row.id));
    focusAfter(() => {
      const added = latest.current.jhRows.find((row) => !before.has(row.id));
      return added && rowFieldId(added.id);
    });
    dispatch({ type: "addJHRow", payload: { docId, category: "新しい教科" } });
  };

  const sums = columnSums(
    document.jhRows.map((row) => row.gradeHours),
    ids,
  );
  let place = 0;

  return (
    <div className="table-scroll">
      <table className="curriculum-table" onKeyDown={moveBetweenCells}>
        <thead>
          <tr>
            <th scope="col" className="category-head">
              教科
            </th>
            <th scope="col" id={headId(TABLE, "subject")} className="subject-head">
              科目
            </th>
            {columns.map((column) => (
              <ColumnHead key={column.id} table={TABLE} column={column} after={["授業時数"]} />
            ))}
            <th scope="col">合計</th>
            <td />
          </tr>
        </thead>
        {categoryGroups(document.jhRows).map((group) => (
          <tbody key={group.rows[0]!.id} className="category-group">
            {group.rows.map((row, at) => (
              <HoursRowView
                key={row.id}
                row={row}
                place={place++}
                columnIds={ids}
                docId={docId}
                dispatch={dispatch}
                categorySpan={at === 0 ? group.rows.length : 0}
                groupId={group.rows[0]!.id}
                onRenameCategory={renameCategory}
                onDelete={deleteRow}
              />
            ))}
          </tbody>
        ))}
        <tbody>
          <tr className="add-row">
            <td colSpan={ids.length + 4}>
              <button type="button" id={ADD_ROW_ID} className="button button-small" onClick={addRow}>
                教科・科目を追加
              </button>
            </td>
          </tr>
        </tbody>
        <tfoot>
          <tr className="total-row">
            <th scope="row" colSpan={2}>
              合　計
            </th>
            {sums.map((value, at) => (
              <td key={ids[at]} className="number">
                {cellText(value)}
              </td>
            ))}
            <td className="number">{cellText(sum(sums))}</td>
            <td />
          </tr>
        </tfoot>
      </table>
    </div>
  );
}

interface HoursRowProps {
  row: JHRow;
  place: number;
  columnIds: string[];
  docId: string;
  dispatch: (action: CurriculumAction) => void;
  categorySpan: number;
  /** The first row of the row's category group. */
  groupId: string;
  onRenameCategory(from: string, to: string): void;
  onDelete(rowId: string): void;
}

const HoursRowView = memo(function HoursRowView({ row, place, columnIds, docId, dispatch, categorySpan, groupId, ...on }: HoursRowProps) {
  const update = (patch: Partial<Omit<JHRow, "id">>) => dispatch({ type: "updateJHRow", payload: { docId, rowId: row.id, patch } });
  return (
    <tr>
      {categorySpan > 0 && (
        <CategoryCell id={categoryFieldId(groupId)} place={{ row: place, column: 0 }} category={row.category} span={categorySpan} onRename={on.onRenameCategory} />
      )}
      <td>
        <TextCell
          id={rowFieldId(row.id)}
          place={{ row: place, column: 1 }}
          value={row.subject}
          placeholder="（細目があれば）"
          aria-labelledby={headId(TABLE, "subject")}
          onText={(subject) => update({ subject })}
        />
      </td>
      {columnIds.map((columnId, at) => (
        <td key={columnId}>
          <ValueCell
            place={{ row: place, column: 2 + at }}
            value={row.gradeHours[columnId] ?? 0}
            aria-labelledby={`${categoryFieldId(groupId)} ${rowFieldId(row.id)} ${headId(TABLE, columnId)}`}
            onValue={(value) => update({ gradeHours: { ...row.gradeHours, [columnId]: value } })}
          />
        </td>
      ))}
      <td className="number">{cellText(rowTotal(row.gradeHours, columnIds))}</td>
      <td>
        <DeleteRowButton onDelete={() => on.onDelete(row.id)} />
      </td>
    </tr>
  );
});
