// The credit table of a high-school document: subject rows grouped by category, special
// rows, and the total of the subject rows. Every edit is sent as it is made.

import { memo } from "react";
import { categoryGroups } from "../../app/curriculum/categories";
import type { CurriculumDocument, SpecialRow, SubjectRow } from "../../app/curriculum/types";
import { TextCell, ValueCell } from "./cells";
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

const TABLE = "credit";
const ADD_ROW_ID = "credit-add-subject";
const ADD_SPECIAL_ID = "credit-add-special";

export function CreditTable({ document }: { document: CurriculumDocument }) {
  const { columns, ids } = useTableColumns(document.gradeColumns);
  const edits = useRowEdits(document);
  const docId = document.id;
  const width = columns.length + 7;
  let place = 0;

  return (
    <div className="table-scroll">
      {/* Names the special rows' label fields (see CategoryCell for why not aria-label). */}
      <span id={headId(TABLE, "special")} hidden>
        特別行ラベル
      </span>
      <table className="curriculum-table" onKeyDown={moveBetweenCells}>
        <thead>
          <tr>
            <th scope="col" rowSpan={2} id={headId(TABLE, "category")} className="category-head">
              教科
            </th>
            <th scope="col" rowSpan={2} id={headId(TABLE, "subject")} className="subject-head">
              科目
            </th>
            {columns.map((column) => (
              <ColumnHead key={column.id} table={TABLE} column={column} />
            ))}
            <th scope="col" rowSpan={2}>
              小計
            </th>
            <th scope="col" rowSpan={2} id={headId(TABLE, "standard")}>
              <span className="head-line">学習指導要領</span>
              <span className="head-line">上の単位数</span>
            </th>
            <th scope="col" rowSpan={2} id={headId(TABLE, "method")} className="method-head">
              履修方法
            </th>
            <th scope="col" rowSpan={2} id={headId(TABLE, "content")} className="content-head">
              教育内容
            </th>
            <td rowSpan={2} />
          </tr>
          <tr>
            {columns.map((column) => (
              <th key={column.id} scope="col" className="unit-head">
                単位数
              </th>
            ))}
          </tr>
        </thead>
        {categoryGroups(document.rows).map((group) => (
          <tbody key={group.rows[0]!.id} className="category-group">
            {group.rows.map((row, at) => (
              <SubjectRowView
                key={row.id}
                row={row}
                place={place++}
                columnIds={ids}
                docId={docId}
                edits={edits}
                categorySpan={at === 0 ? group.rows.length : 0}
                groupId={group.rows[0]!.id}
                lastRowId={group.rows.at(-1)!.id}
              />
            ))}
          </tbody>
        ))}
        <tbody>
          <tr className="add-row">
            <td colSpan={width}>
              <button
                type="button"
                id={ADD_ROW_ID}
                className="button button-small"
                onClick={() => edits.add("rows", { type: "addRow", payload: { docId, category: "新しい教科" } })}
              >
                新しい教科・科目を追加
              </button>
            </td>
          </tr>
          {document.specialRows.map((row) => (
            <SpecialRowView key={row.id} row={row} place={place++} columnIds={ids} edits={edits} />
          ))}
          <tr className="add-row">
            <td colSpan={width}>
              <button
                type="button"
                id={ADD_SPECIAL_ID}
                className="button button-small"
                onClick={() => edits.add("specialRows", { type: "addSpecialRow", payload: { docId } })}
              >
                特別行（総合的な探究の時間など）を追加
              </button>
            </td>
          </tr>
        </tbody>
        <TotalRow rows={document.rows.map((row) => row.gradeUnits)} columnIds={ids} emptyAfter={4} />
      </table>
    </div>
  );
}

interface SubjectRowProps {
  row: SubjectRow;
  place: number;
  columnIds: string[];
  docId: string;
  edits: RowEdits;
  /** The category cell's height in the group's first row; 0 in the others. */
  categorySpan: number;
  groupId: string;
  lastRowId: string;
}

const SubjectRowView = memo(function SubjectRowView({ row, place, columnIds, docId, edits, ...group }: SubjectRowProps) {
  const n = columnIds.length;
  const update = (patch: Partial<Omit<SubjectRow, "id">>) => edits.update("rows", row.id, patch);
  const rowLabel = `${categoryFieldId(group.groupId)} ${rowFieldId(row.id)}`;
  const named = (head: string) => `${rowLabel} ${headId(TABLE, head)}`;
  return (
    <tr>
      {group.categorySpan > 0 && (
        <CategoryCell
          table={TABLE}
          groupId={group.groupId}
          place={{ row: place, column: 0 }}
          category={row.category}
          span={group.categorySpan}
          onRename={(from, to) => edits.renameCategory("rows", from, to)}
        >
          <button
            type="button"
            className="button button-small"
            title="この教科に行を追加"
            onClick={() =>
              edits.add("rows", { type: "addRow", payload: { docId, category: row.category, afterRowId: group.lastRowId } })
            }
          >
            行追加
          </button>
        </CategoryCell>
      )}
      <SubjectCell table={TABLE} rowId={row.id} place={place} value={row.subject} placeholder="科目名" onText={(subject) => update({ subject })} />
      <RowValues
        table={TABLE}
        place={place}
        columnIds={columnIds}
        values={row.gradeUnits}
        rowLabel={rowLabel}
        onValues={(gradeUnits) => update({ gradeUnits })}
      />
      <td>
        <ValueCell
          place={{ row: place, column: n + 2 }}
          value={row.standardUnits}
          aria-labelledby={named("standard")}
          onValue={(standardUnits) => update({ standardUnits })}
        />
      </td>
      <td>
        <TextCell
          place={{ row: place, column: n + 3 }}
          value={row.completionMethod}
          placeholder="必修／選択"
          aria-labelledby={named("method")}
          onText={(completionMethod) => update({ completionMethod })}
        />
      </td>
      <td>
        <TextCell
          place={{ row: place, column: n + 4 }}
          value={row.educationalContent}
          placeholder="教育内容"
          aria-labelledby={named("content")}
          onText={(educationalContent) => update({ educationalContent })}
        />
      </td>
      <td>
        <DeleteRowButton onDelete={() => edits.remove("rows", row.id, ADD_ROW_ID)} />
      </td>
    </tr>
  );
});

interface SpecialRowProps {
  row: SpecialRow;
  place: number;
  columnIds: string[];
  edits: RowEdits;
}

const SpecialRowView = memo(function SpecialRowView({ row, place, columnIds, edits }: SpecialRowProps) {
  return (
    <tr className="special-row">
      <th scope="row" colSpan={2}>
        <div className="special-label">
          <TextCell
            id={rowFieldId(row.id)}
            place={{ row: place, column: 0 }}
            value={row.label}
            placeholder="特別行ラベル"
            aria-labelledby={headId(TABLE, "special")}
            onText={(label) => edits.update("specialRows", row.id, { label })}
          />
          <DeleteRowButton onDelete={() => edits.remove("specialRows", row.id, ADD_SPECIAL_ID)} />
        </div>
      </th>
      <RowValues
        table={TABLE}
        place={place}
        columnIds={columnIds}
        values={row.gradeUnits}
        rowLabel={rowFieldId(row.id)}
        onValues={(gradeUnits) => edits.update("specialRows", row.id, { gradeUnits })}
      />
      <td colSpan={4} />
    </tr>
  );
});
