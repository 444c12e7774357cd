// Step 3 of starting from curriculum tables: the assistant's answer pasted or chosen as
// files, what the reader made of it, and the request that asks the assistant to fix it.

import { useId, useRef, type ReactNode } from "react";
import { fixRequest, INLINE_REQUEST, NOTHING_PASTED, type AnswerReading, type ReadTable } from "../../app/curriculum/curriculumAnswer";
import { curriculumSamples, schoolYearOf } from "../../app/curriculum/curriculumSamples";
import { isJuniorHigh, schoolTypeLabel } from "../../app/curriculum/schoolTypes";
import { checkColumns, shortNumber, type ColumnCheck } from "../../app/curriculum/startColumns";
import { useCommands } from "../../app/commands";
import { copyText } from "../shell/copyText";

const SAMPLES = curriculumSamples(schoolYearOf(new Date()));
const NOTES_OPEN_UP_TO = 6;

interface AnswerStepProps {
  text: string;
  fileNames: readonly string[];
  reading: AnswerReading | undefined;
  onText(text: string, fileNames?: string[]): void;
}

export function AnswerStep({ text, fileNames, reading, onText }: AnswerStepProps) {
  const { notify } = useCommands();
  const fieldId = useId();
  const hintId = useId();
  const filesLabel = useId();
  const field = useRef<HTMLTextAreaElement>(null);

  const chooseFiles = async (files: FileList | null) => {
    const list = [...(files ?? [])];
    if (list.length === 0) return;
    const texts = await Promise.all(list.map((file) => file.text()));
    onText(texts.map((each) => each.trim()).join("\n\n"), list.map((file) => file.name));
  };

  return (
    <Step number={3} title="返ってきた JSON を貼り付ける">
      <label className="field" htmlFor={fieldId}>
        <span className="field-label">AI の返事（JSON）</span>
      </label>
      <textarea
        ref={field}
        id={fieldId}
        className="start-answer"
        rows={8}
        value={text}
        placeholder="ここに AI の返事を貼り付けます"
        aria-describedby={hintId}
        spellCheck={false}
        onChange={(event) => onText(event.target.value)}
      />
      <p id={hintId} className="field-note">
        前後に説明の文や ``` の印が付いていても、そのまま貼って大丈夫です。返事が何回かに分かれたときは、順に続けて貼ります。
      </p>
      <div className="start-row">
        <label className="start-file">
          <input
            type="file"
            multiple
            className="file-input"
            aria-labelledby={filesLabel}
            accept=".json,application/json,text/plain,.txt"
            onChange={(event) => void chooseFiles(event.target.files)}
          />
          <span id={filesLabel} className="button file-button">
            ファイルを選ぶ（いくつでも）
          </span>
        </label>
        {text !== "" && (
          <button
            type="button"
            className="button"
            onClick={() => {
              // The button goes with the text: the focus goes back to the emptied field.
              onText("");
              field.current?.focus();
            }}
          >
            貼った文を消す
          </button>
        )}
      </div>
      {fileNames.length > 0 && <p className="field-note">選んだファイル: {fileNames.join("、")}</p>}

      <fieldset className="start-samples">
        <legend>見本を入れてみる（作り物の教育課程表）</legend>
        <div className="start-sample-buttons">
          {SAMPLES.map((sample) => (
            <button
              key={sample.label}
              type="button"
              className="button start-sample"
              onClick={() => {
                onText(sample.json);
                notify(`見本（${sample.label}）を入れました。下に読み取った中身が出ます。`);
              }}
            >
              <span className="start-sample-label">{sample.label}</span>
              <span className="start-sample-description">{sample.description}</span>
            </button>
          ))}
        </div>
      </fieldset>

      <div aria-live="polite">
        {reading === undefined ? <p className="field-note">{NOTHING_PASTED}</p> : <ReadingResult reading={reading} />}
      </div>
    </Step>
  );
}

function ReadingResult({ reading }: { reading: AnswerReading }) {
  if (!reading.ok) {
    return (
      <>
        <div className="start-errors" role="alert">
          <p className="start-result-title">読めませんでした。</p>
          <ul>
            {reading.errors.map((error) => (
              <li key={error}>{error}</li>
            ))}
          </ul>
        </div>
        {reading.files ? (
          <FixBox label="AI に本文へ書き直してもらうときは、次の文を同じチャットに貼ってください" text={INLINE_REQUEST} button="頼む文をコピーする" notice="頼む文をコピーしました。" />
        ) : (
          <FixBox label="AI に直してもらうときは、次の文を同じチャットに貼ってください" text={fixRequest(reading.errors)} button="直してもらう文をコピーする" notice="直してもらう文をコピーしました。" />
        )}
      </>
    );
  }
  const several = reading.tables.length > 1;
  const prefix = (table: ReadTable) => (several ? `「${table.document.name}」: ` : "");
  const checks = reading.tables.map((table) => checkColumns(table.document));
  const mismatches = reading.tables.flatMap((table, at) =>
    checks[at]!.filter((check) => check.stated !== undefined && !check.matches).map(
      (check) => `${prefix(table)}${check.label} の合計が合いません（表の合計は ${shortNumber(check.stated!)}、読み取った数の合計は ${shortNumber(check.computed)}）。この列を読み直してください。`,
    ),
  );
  const warnings = [...reading.warnings, ...reading.tables.flatMap((table) => table.warnings.map((warning) => prefix(table) + warning))];
  const notes = reading.tables.flatMap((table) => table.notes.map((note) => prefix(table) + note));
  return (
    <>
      <p className="start-result-title start-ok">{several ? `読めました（表 ${reading.tables.length} 枚）。` : "読めました。"}</p>
      {reading.tables.map((table, at) => (
        <TableSummary key={table.document.id} table={table} checks={checks[at]!} />
      ))}
      {mismatches.length > 0 && (
        <div className="start-caution">
          <p className="start-result-title">表の合計と合わない列が {mismatches.length} あります。</p>
          <p>AI が数を読み違えているか、選択の群を読み落としています。元の表と見比べるか、下の文で AI に直してもらってください。</p>
          <List lines={mismatches} />
        </div>
      )}
      {warnings.length > 0 && (
        <div className="start-caution">
          <p className="start-result-title">注意（読めましたが、直した所があります）</p>
          <List lines={warnings} />
        </div>
      )}
      {notes.length > 0 && (
        <div className="start-notes">
          <p className="start-result-title">AI が読み取れなかった所・迷った所・備考</p>
          <details open={notes.length <= NOTES_OPEN_UP_TO}>
            <summary>{notes.length} 件を見る</summary>
            <List lines={notes} />
          </details>
          <p className="field-note">元の教育課程表と見比べて、違っていたら JSON の数を直してください。</p>
        </div>
      )}
      {(warnings.length > 0 || mismatches.length > 0) && (
        <FixBox
          label="AI に直してもらうときは、次の文を同じチャットに貼ってください"
          text={fixRequest([...mismatches, ...warnings])}
          button="直してもらう文をコピーする"
          notice="直してもらう文をコピーしました。"
        />
      )}
    </>
  );
}

function TableSummary({ table, checks }: { table: ReadTable; checks: ColumnCheck[] }) {
  const { document } = table;
  const juniorHigh = isJuniorHigh(document);
  const grouped = document.rows.filter((row) => row.gradeGroups !== undefined).length;
  const stated = checks.filter((check) => check.stated !== undefined);
  const wrong = stated.filter((check) => !check.matches);
  const unit = juniorHigh ? " 時間" : " 単位";
  const columnLines = checks.map((check) =>
    check.stated !== undefined && !check.matches
      ? `合いません: ${check.label}: 表の合計 ${shortNumber(check.stated)}／読み取った合計 ${shortNumber(check.computed)}`
      : `${check.label}: ${shortNumber(check.computed)}${unit}`,
  );
  const allMatch = stated.length === checks.length && wrong.length === 0;
  return (
    <section className="card start-table" aria-label={document.name}>
      <h4>{document.name}</h4>
      <dl className="start-summary">
        <div>
          <dt>学校の種類・入学年度</dt>
          <dd>
            {schoolTypeLabel(document.schoolType)}
            {table.entryYearText !== "" ? `・${table.entryYearText}` : "・入学年度の記載なし"}
          </dd>
        </div>
        <div>
          <dt>科目の数</dt>
          <dd>
            {juniorHigh
              ? `${document.jhRows.length} 件`
              : `${document.rows.length} 件（ほかに、総合・特別活動などの行が ${document.specialRows.length} 件）${grouped > 0 ? `。うち、選択の群に入っている科目が ${grouped} 件` : ""}`}
          </dd>
        </div>
      </dl>
      <p className="start-table-head">
        列（学年・学科・コース）と、{juniorHigh ? "年間の授業時数" : "単位数"}の合計{grouped > 0 && "（選択の群は1回だけ数える）"}
      </p>
      {stated.length > 0 && (
        <p className={wrong.length > 0 ? "start-mismatch" : "field-note"}>
          {wrong.length > 0 ? `${stated.length} 列のうち ${wrong.length} 列が、表に書いてある合計と合いません。` : `表に合計のある ${stated.length} 列とも、表の合計と合っています。`}
        </p>
      )}
      {allMatch ? (
        <details>
          <summary>列ごとの合計を見る</summary>
          <List lines={columnLines} />
        </details>
      ) : (
        <List lines={columnLines} />
      )}
    </section>
  );
}

function FixBox({ label, text, button, notice }: { label: string; text: string; button: string; notice: string }) {
  const { notify } = useCommands();
  const id = useId();
  return (
    <div className="start-fix">
      <label htmlFor={id} className="field-label">
        {label}
      </label>
      <textarea id={id} readOnly rows={Math.min(8, text.split("\n").length + 1)} value={text} />
      <button
        type="button"
        className="button"
        onClick={() => void copyText(text).then((copied) => notify(copied ? notice : "コピーできませんでした。文を選んで、手でコピーしてください。"))}
      >
        {button}
      </button>
    </div>
  );
}

export function List({ lines }: { lines: readonly string[] }) {
  return (
    <ul className="start-list">
      {lines.map((line, at) => (
        <li key={at}>{line}</li>
      ))}
    </ul>
  );
}

export function Step({ number, title, children }: { number: number; title: string; children: ReactNode }) {
  const id = useId();
  return (
    <section className="card start-step" aria-labelledby={id}>
      <h2 id={id}>
        <span className="start-step-number">{number}</span>
        {title}
      </h2>
      {children}
    </section>
  );
}
