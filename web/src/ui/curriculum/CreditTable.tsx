// The credit table of a high-school document: subject rows grouped by category, special
// rows, and the total of the subject rows. Every edit is sent as it is made.

import { memo, useCallback, useRef } from "react";
import { categoryGroups } from "../../app/curriculum/categories";
import { cellText } from "../../app/curriculum/cellInput";
import type { CurriculumAction } from "../../app/curriculum/documentsReducer";
import { columnSums, rowTotal, sum } from "../../app/curriculum/totals";
import type { CurriculumDocument, SpecialRow, SubjectRow } from "../../app/curriculum/types";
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

const TABLE = "credit";
const NEW_CATEGORY = "新しい教科";

type Dispatch = (action: CurriculumAction) => void;

export function CreditTable({ document }: { document: CurriculumDocument }) {
  const dispatch = useCurriculumDispatch();
  const { columns, ids } = useTableColumns(document.gradeColumns);
  const docId = document.id;
  const latest = useRef(document);
  latest.current = document;
  const focusAfter = useFocusAfterChange();

  const renameCategory = useCallback(
    (from: string, to: string) => {
      for (const row of latest.current.rows) {
        if (row.category === from) dispatch({ type: "updateRow", payload: { docId, rowId: row.id, patch: { category: to } } });
      }
    },
    [dispatch, docId],
  );
  const focusNewRow = useCallback(
    (list: "rows" | "specialRows") => {
      const before = new Set(latest.current[list].map((row) => row.id));
      focusAfter(() => {
        const added = latest.current[list].find((row) => !before.has(row.id));
        return added && rowFieldId(added.id);
      });
    },
    [focusAfter],
  );
  const addRow = useCallback(
    (category: string, afterRowId?: string) => {
      focusNewRow("rows");
      dispatch({ type: "addRow", payload: { docId, category, afterRowId } });
    },
    [dispatch, docId, focusNewRow],
  );
  const deleteSubjectRow = useCallback(
    (rowId: string) => {
      const shown = categoryGroups(latest.current.rows).flatMap((group) => group.rows.map((row) => row.id));
      const next = neighbourOf(shown, rowId);
      focusAfter(() => (next === undefined ? ADD_ROW_ID : rowFieldId(next)));
      dispatch({ type: "deleteRow", payload: { docId, rowId } });
    },
    [dispatch, docId, focusAfter],
  );
  const deleteSpecialRow = useCallback(
    (rowId: string) => {
      const next = neighbourOf(
        latest.current.specialRows.map((row) => row.id),
        rowId,
      );
      focusAfter(() => (next === undefined ? ADD_SPECIAL_ID : rowFieldId(next)));
      dispatch({ type: "deleteSpecialRow", payload: { docId, rowId } });
    },
    [dispatch, docId, focusAfter],
  );

  const groups = categoryGroups(document.rows);
  const sums = columnSums(
    document.rows.map((row) => row.gradeUnits),
    ids,
  );
  const width = columns.length + 7;
  let place = 0;

  return (
    <div className="table-scroll">
      <table className="curriculum-table" onKeyDown={moveBetweenCells}>
        <thead>
          <tr>
            <th scope="col" rowSpan={2} className="category-head">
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
        {groups.map((group) => {
          const last = group.rows.at(-1)!;
          return (
            <tbody key={group.rows[0]!.id} className="category-group">
              {group.rows.map((row, at) => (
                <SubjectRowView
                  key={row.id}
                  row={row}
                  place={place++}
                  columnIds={ids}
                  docId={docId}
                  dispatch={dispatch}
                  categorySpan={at === 0 ? group.rows.length : 0}
                  groupId={group.rows[0]!.id}
                  lastRowId={last.id}
                  onRenameCategory={renameCategory}
                  onAddRow={addRow}
                  onDelete={deleteSubjectRow}
                />
              ))}
            </tbody>
          );
        })}
        <tbody>
          <tr className="add-row">
            <td colSpan={width}>
              <button type="button" id={ADD_ROW_ID} className="button button-small" onClick={() => addRow(NEW_CATEGORY)}>
                新しい教科・科目を追加
              </button>
            </td>
          </tr>
          {document.specialRows.map((row) => (
            <SpecialRowView
              key={row.id}
              row={row}
              place={place++}
              columnIds={ids}
              docId={docId}
              dispatch={dispatch}
              onDelete={deleteSpecialRow}
            />
          ))}
          <tr className="add-row">
            <td colSpan={width}>
              <button
                type="button"
                id={ADD_SPECIAL_ID}
                className="button button-small"
                onClick={() => {
                  focusNewRow("specialRows");
                  dispatch({ type: "addSpecialRow", payload: { docId } });
                }}
              >
                特別行（総合的な探究の時間など）を追加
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
            <td colSpan={4} />
          </tr>
        </tfoot>
      </table>
    </div>
  );
}

const ADD_ROW_ID = "credit-add-subject";
const ADD_SPECIAL_ID = "credit-add-special";

interface SubjectRowProps {
  row: SubjectRow;
  place: number;
  columnIds: string[];
  docId: string;
  dispatch: Dispatch;
  /** The category cell's height in the group's first row; 0 in the others. */
  categorySpan: number;
  /** The first row of the row's category group. */
  groupId: string;
  lastRowId: string;
  onRenameCategory(from: string, to: string): void;
  onAddRow(category: string, afterRowId: string): void;
  onDelete(rowId: string): void;
}

const SubjectRowView = memo(function SubjectRowView(props: SubjectRowProps) {
  const { row, place, columnIds, docId, dispatch, categorySpan } = props;
  const n = columnIds.length;
  const update = (patch: Partial<Omit<SubjectRow, "id">>) => dispatch({ type: "updateRow", payload: { docId, rowId: row.id, patch } });
  const named = (head: string) => `${categoryFieldId(props.groupId)} ${rowFieldId(row.id)} ${headId(TABLE, head)}`;
  return (
    <tr>
      {categorySpan > 0 && (
        <CategoryCell id={categoryFieldId(props.groupId)} place={{ row: place, column: 0 }} category={row.category} span={categorySpan} onRename={props.onRenameCategory}>
          <button
            type="button"
            className="button button-small"
            title="この教科に行を追加"
            onClick={() => props.onAddRow(row.category, props.lastRowId)}
          >
            行追加
          </button>
        </CategoryCell>
      )}
      <td>
        <TextCell
          id={rowFieldId(row.id)}
          place={{ row: place, column: 1 }}
          value={row.subject}
          placeholder="科目名"
          aria-labelledby={headId(TABLE, "subject")}
          onText={(subject) => update({ subject })}
        />
      </td>
      {columnIds.map((columnId, at) => (
        <td key={columnId}>
          <ValueCell
            place={{ row: place, column: 2 + at }}
            value={row.gradeUnits[columnId] ?? 0}
            aria-labelledby={named(columnId)}
            onValue={(value) => update({ gradeUnits: { ...row.gradeUnits, [columnId]: value } })}
          />
        </td>
      ))}
      <td className="number">{cellText(rowTotal(row.gradeUnits, columnIds))}</td>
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
        <DeleteRowButton onDelete={() => props.onDelete(row.id)} />
      </td>
    </tr>
  );
});

interface SpecialRowProps {
  row: SpecialRow;
  place: number;
  columnIds: string[];
  docId: string;
  dispatch: Dispatch;
  onDelete(rowId: string): void;
}

const SpecialRowView = memo(function SpecialRowView({ row, place, columnIds, docId, dispatch, onDelete }: SpecialRowProps) {
  const update = (patch: Partial<Omit<SpecialRow, "id">>) =>
    dispatch({ type: "updateSpecialRow", payload: { docId, rowId: row.id, patch } });
  return (
    <tr className="special-row">
      <th scope="row" colSpan={2}>
        <div className="special-label">
          <TextCell
            id={rowFieldId(row.id)}
            place={{ row: place, column: 0 }}
            value={row.label}
            placeholder="特別行ラベル"
            aria-label="特別行ラベル"
            onText={(label) => update({ label })}
          />
          <DeleteRowButton onDelete={() => onDelete(row.id)} />
        </div>
      </th>
      {columnIds.map((columnId, at) => (
        <td key={columnId}>
          <ValueCell
            place={{ row: place, column: 2 + at }}
            value={row.gradeUnits[columnId] ?? 0}
            aria-labelledby={`${rowFieldId(row.id)} ${headId(TABLE, columnId)}`}
            onValue={(value) => update({ gradeUnits: { ...row.gradeUnits, [columnId]: value } })}
          />
        </td>
      ))}
      <td className="number">{cellText(rowTotal(row.gradeUnits, columnIds))}</td>
      <td colSpan={4} />
    </tr>
  );
});
