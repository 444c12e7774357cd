// "ファイルから読み込む": choose a file, see what it holds, and only then replace the
// store. Closing forgets everything, so that reopening starts empty.

import { useRef, useState } from "react";
import { exporterLabel, type ImportSummary } from "../../model/exchange";
import { FileField } from "../shell/FileField";
import { Modal } from "../shell/Modal";
import { useAppDispatch } from "../../app/state/AppStateProvider";
import { readExchangeFile, UNREADABLE, type ImportOutcome } from "../../app/exchangeFile/readExchangeFile";

interface ImportDialogProps {
  onClose(): void;
  /** Called after the store was replaced. */
  onImported(summary: ImportSummary): void;
  read?: (file: File) => Promise<ImportOutcome>;
}

export function ImportDialog({ onClose, onImported, read = readExchangeFile }: ImportDialogProps) {
  const dispatch = useAppDispatch();
  const field = useRef<HTMLInputElement>(null);
  const [chosenName, setChosenName] = useState<string | null>(null);
  const [outcome, setOutcome] = useState<ImportOutcome | null>(null);
  // Only the last choice may show its result, however the readings finish.
  const latestChoice = useRef(0);

  const choose = (file: File | undefined) => {
    const choice = ++latestChoice.current;
    setChosenName(file?.name ?? null);
    setOutcome(null);
    if (file === undefined) return;
    void read(file)
      .catch((error: unknown): ImportOutcome => {
        console.error("ファイルを読み込めませんでした:", error);
        return { ok: false, errors: [UNREADABLE] };
      })
      .then((result) => {
        if (choice === latestChoice.current) setOutcome(result);
      });
  };

  const replace = () => {
    if (!outcome?.ok) return;
    dispatch({ type: "replaceStore", payload: outcome.payload });
    onImported(outcome.summary);
    onClose();
  };

  return (
    <Modal title="ファイルから読み込む" onCancel={onClose} initialFocus={field} className="import-dialog">
      <button type="button" className="button modal-close" onClick={onClose}>
        閉じる
      </button>
      <p>書き出したファイル（.timetable.json）を選ぶと、中身を確かめてから読み込みます。</p>
      <FileField ref={field} label="読み込むファイル" button="ファイルを選ぶ…" accept=".json,application/json" onFile={choose} />
      <p className="field-note">
        {chosenName !== null ? `選択中: ${chosenName}` : "まだ選んでいません。選んだだけでは、いまのデータは変わりません。"}
      </p>
      {outcome !== null && !outcome.ok && <ImportErrors errors={outcome.errors} />}
      {outcome?.ok && <ImportPreview summary={outcome.summary} warnings={outcome.warnings} />}
      <div className="modal-buttons">
        <button type="button" className="button" onClick={onClose}>
          キャンセル
        </button>
        {outcome?.ok && (
          <button type="button" className="button button-danger" onClick={replace}>
            上書きして読み込む
          </button>
        )}
      </div>
    </Modal>
  );
}

function ImportErrors({ errors }: { errors: readonly string[] }) {
  return (
    <div role="alert" className="import-errors">
      <h3>エラー: このファイルは読み込めません（{errors.length} 件）</h3>
      <p>いまのデータは変わっていません。ファイルを直すか、別のファイルを選んでください。</p>
      <ul>
        {errors.map((error, index) => (
          <li key={index}>{error}</li>
        ))}
      </ul>
    </div>
  );
}

function ImportPreview({ summary, warnings }: { summary: ImportSummary; warnings: readonly string[] }) {
  const rows: [string, string][] = [
    ["名前", summary.schoolName],
    ["書き出したアプリ", exporterLabel(summary.exportedBy)],
    ["書き出した日時", localDateTime(summary.exportedAt)],
    ["クラス", `${summary.classes} 件`],
    ["教員", `${summary.teachers} 名`],
    ["教室", `${summary.rooms} 件`],
    ["科目", `${summary.subjects} 件`],
    ["授業割り当て", `${summary.assignments} 件`],
    ["配置済みのコマ", `${summary.placedLessons} コマ`],
  ];
  return (
    <div className="import-preview">
      <h3>読み込む内容</h3>
      <dl className="summary-rows">
        {rows.map(([label, value]) => (
          <div key={label} className="summary-row">
            <dt>{label}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
      {!summary.restoredOwnData && (
        <p className="import-note">
          ほかのアプリが書いたファイルなので、授業の配置から割り当てを組み立て直します。固定コマと同日重複回避の設定は入りません。
        </p>
      )}
      {warnings.length > 0 ? (
        <div className="import-warnings">
          <h3>注意（{warnings.length} 件）</h3>
          <ul>
            {warnings.map((warning, index) => (
              <li key={index}>{warning}</li>
            ))}
          </ul>
        </div>
      ) : (
        <p>注意はありません</p>
      )}
      <div className="import-confirmation">
        <h3>確認: いまのデータは上書きされます</h3>
        <p>
          {
            "読み込むと、このパソコンに入っているデータ（設定・教員・授業割り当て・時間割）が、上のファイルの内容に置き換わります。 元に戻せないので、必要なら先に「ファイルに書き出す」で控えを残してください。"
          }
        </p>
      </div>
    </div>
  );
}

/** The time in the Japanese date and time form; text that is not a time as it stands. */
function localDateTime(text: string): string {
  const moment = new Date(text);
  return Number.isNaN(moment.getTime()) ? text : moment.toLocaleString("ja-JP");
}
