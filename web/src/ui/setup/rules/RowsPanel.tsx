// "科目と、選択の群": the rows with their filters and check boxes, each row's status and
// its rule editor, and the editor for all checked rows at once.

import { useId, useRef, useState } from "react";
import {
  rowBeside,
  rowCategories,
  rowStatus,
  shownRows,
  type RowShow,
  type RuleGroup,
  type SchoolFacts,
  type SubjectRuleActions,
} from "../../../app/setup/subjectRules";
import type { Store } from "../../../model";
import { ChoiceField } from "./ChoiceField";
import { RuleEditor } from "./RuleEditor";

const SHOW_OPTIONS = [
  ["all", "すべて"],
  ["subject", "科目だけ"],
  ["elective", "選択の群だけ"],
  ["ruled", "決まりのある行だけ（続きコマ・合同・教員2人以上など）"],
] as const;

const ALL_CATEGORIES = "";

interface RowsPanelProps {
  store: Store;
  facts: SchoolFacts;
  rows: readonly RuleGroup[];
  actions: SubjectRuleActions;
}

export function RowsPanel({ store, facts, rows, actions }: RowsPanelProps) {
  const titleId = useId();
  const [category, setCategory] = useState(ALL_CATEGORIES);
  const [show, setShow] = useState<RowShow>("all");
  const [checked, setChecked] = useState<ReadonlySet<string>>(new Set());
  const [openKey, setOpenKey] = useState<string | null>(null);
  const [bulkOpen, setBulkOpen] = useState(false);
  const bulkButton = useRef<HTMLButtonElement>(null);
  const rowButtons = useRef(new Map<string, HTMLButtonElement>());

  const categories = rowCategories(rows);
  const shown = shownRows(rows, category === ALL_CATEGORIES ? null : category, show);
  const checkedRows = rows.filter((row) => checked.has(row.key));
  const toggle = (key: string, on: boolean) => {
    const next = new Set(checked);
    if (on) next.add(key);
    else next.delete(key);
    setChecked(next);
  };
  const closeRow = (key: string) => {
    setOpenKey(null);
    rowButtons.current.get(key)?.focus();
  };

  return (
    <section className="setup-panel rules-rows" aria-labelledby={titleId}>
      <h2 id={titleId}>科目と、選択の群</h2>
      <p className="setup-field-hint">
        行の「変える」を押すと、その科目の決まりを変えられます。開いた欄で授業を選ぶと、一部のクラスだけに別の決まりを当てられます。行にチェックを付けると、いくつもの科目に同じ決まりをまとめて当てられます。選択の群（同時に動かす授業の組）は、科目とは別の行に出ます。
      </p>
      <div className="rules-filters">
        <ChoiceField
          label="教科"
          value={category}
          options={[[ALL_CATEGORIES, "すべて"], ...categories.map((name) => [name, name] as const)]}
          onChange={setCategory}
        />
        <ChoiceField<RowShow> label="出す行" value={show} options={SHOW_OPTIONS} onChange={setShow} />
      </div>
      <div className="setup-buttons rules-row-buttons">
        <button type="button" className="button" onClick={() => setChecked(new Set([...checked, ...shown.map((row) => row.key)]))}>
          出ている行をすべて選ぶ（{shown.length} 行）
        </button>
        <button type="button" className="button" onClick={() => setChecked(new Set())}>
          選択をやめる
        </button>
        <button
          ref={bulkButton}
          type="button"
          className="button button-primary"
          disabled={checkedRows.length === 0}
          aria-expanded={bulkOpen && checkedRows.length > 0}
          onClick={() => {
            setBulkOpen(true);
            setOpenKey(null);
          }}
        >
          選んだ {checkedRows.length} 行をまとめて変える
        </button>
      </div>
      {bulkOpen && checkedRows.length > 0 && (
        <RuleEditor
          key={checkedRows.map((row) => row.key).join("\n")}
          store={store}
          facts={facts}
          rows={checkedRows}
          actions={actions}
          label={`選んだ ${checkedRows.length} 行の決まり`}
          onClose={() => {
            setBulkOpen(false);
            bulkButton.current?.focus();
          }}
        />
      )}
      <p className="rules-rows-status" role="status">
        {shown.length === 0 ? "この絞り込みに合う行はありません。" : `${rows.length} 行のうち ${shown.length} 行を出しています。`}
      </p>
      <ul className="rules-row-list">
        {shown.map((row) => {
          const open = openKey === row.key;
          return (
            <li key={row.key} className={`rules-row ${open ? "rules-row-open" : ""}`}>
              <div className="rules-row-main">
                <label className="rules-row-check">
                  <input type="checkbox" checked={checked.has(row.key)} onChange={(event) => toggle(row.key, event.target.checked)} />
                  <span className="rules-row-label">{row.label}</span>
                </label>
                <span className="rules-row-beside">{rowBeside(row)}</span>
                <button
                  ref={(element) => {
                    if (element === null) rowButtons.current.delete(row.key);
                    else rowButtons.current.set(row.key, element);
                  }}
                  type="button"
                  className="button button-small rules-row-button"
                  aria-expanded={open}
                  aria-label={`${row.label}の決まりを${open ? "閉じる" : "変える"}`}
                  onClick={() => {
                    setOpenKey(open ? null : row.key);
                    setBulkOpen(false);
                  }}
                >
                  {open ? "閉じる" : "変える"}
                </button>
              </div>
              <p className="rules-row-status">{rowStatus(row)}</p>
              {open && (
                <RuleEditor store={store} facts={facts} rows={[row]} actions={actions} label={`${row.label}の決まり`} onClose={() => closeRow(row.key)} />
              )}
            </li>
          );
        })}
      </ul>
    </section>
  );
}
