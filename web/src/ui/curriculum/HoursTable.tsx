// The teaching-hours table of a junior-high document: rows grouped by category with their
// yearly hours per column, and the total row.

import { memo } from "react";
import { categoryGroups } from "../../app/curriculum/categories";
import type { CurriculumDocument, JHRow } from "../../app/curriculum/types";
import { moveBetweenCells } from "./moveBetweenCells";
import {
  CategoryCell,
  categoryFieldId,
  ColumnHead,
  DeleteRowButton,
  headId,
  RowValues,
  SubjectCell,
  rowFieldId,
  TotalRow,
  useRowEdits,
  useTableColumns,
  type RowEdits,
} from "./tableParts";

const TABLE = "hours";
const ADD_ROW_ID = "hours-add-row";

export function HoursTable({ document }: { document: CurriculumDocument }) {
  const { columns, ids } = useTableColumns(document.gradeColumns);
  const edits = useRowEdits(document);
  let place = 0;

  return (
    <div className="table-scroll">
      <table className="curriculum-table" onKeyDown={moveBetweenCells}>
        <thead>
          <tr>
            <th scope="col" id={headId(TABLE, "category")} className="category-head">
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
                edits={edits}
                categorySpan={at === 0 ? group.rows.length : 0}
                groupId={group.rows[0]!.id}
              />
            ))}
          </tbody>
        ))}
        <tbody>
          <tr className="add-row">
            <td colSpan={ids.length + 4}>
              <button
                type="button"
                id={ADD_ROW_ID}
                className="button button-small"
                onClick={() => edits.add("jhRows", { type: "addJHRow", payload: { docId: document.id, category: "新しい教科" } })}
              >
                教科・科目を追加
              </button>
            </td>
          </tr>
        </tbody>
        <TotalRow rows={document.jhRows.map((row) => row.gradeHours)} columnIds={ids} emptyAfter={1} />
      </table>
    </div>
  );
}

interface HoursRowProps {
  row: JHRow;
  place: number;
  columnIds: string[];
  edits: RowEdits;
  /** The category cell's height in the group's first row; 0 in the others. */
  categorySpan: number;
  groupId: string;
}

const HoursRowView = memo(function HoursRowView({ row, place, columnIds, edits, categorySpan, groupId }: HoursRowProps) {
  const update = (patch: Partial<Omit<JHRow, "id">>) => edits.update("jhRows", row.id, patch);
  return (
    <tr>
      {categorySpan > 0 && (
        <CategoryCell
          table={TABLE}
          groupId={groupId}
          place={{ row: place, column: 0 }}
          category={row.category}
          span={categorySpan}
          onRename={(from, to) => edits.renameCategory("jhRows", from, to)}
        />
      )}
      <SubjectCell
        table={TABLE}
        rowId={row.id}
        place={place}
        value={row.subject}
        placeholder="（細目があれば）"
        onText={(subject) => update({ subject })}
      />
      <RowValues
        table={TABLE}
        place={place}
        columnIds={columnIds}
        values={row.gradeHours}
        rowLabel={`${categoryFieldId(groupId)} ${rowFieldId(row.id)}`}
        onValues={(gradeHours) => update({ gradeHours })}
      />
      <td>
        <DeleteRowButton onDelete={() => edits.remove("jhRows", row.id, ADD_ROW_ID)} />
      </td>
    </tr>
  );
});
