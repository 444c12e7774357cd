// "JSON から読み込む": an assistant's answer, pasted or chosen as a file, read into
// curriculum documents, previewed, and only then added to the list. The dialog lives only
// while open, so closing it forgets everything and reopening starts afresh.

import { useNavigate } from "@tanstack/react-router";
import { useEffect, useId, useRef, useState } from "react";
import { readCurriculumAnswer, type ReadTable } from "../../app/curriculum/curriculumAnswer";
import { CURRICULUM_PROMPT } from "../../app/curriculum/curriculumPrompt";
import { isJuniorHigh, schoolTypeLabel } from "../../app/curriculum/schoolTypes";
import { useCurriculumDispatch } from "../../app/curriculum/useCurriculum";
import { copyText } from "../shell/copyText";
import { FileField } from "../shell/FileField";
import { Modal } from "../shell/Modal";

type Mode = "file" | "text";

const BLANK: Record<Mode, string> = {
  file: "JSONファイルを選択してください。",
  text: "JSONテキストを入力してください。",
};
const UNEXPECTED = "JSONの読み込みに失敗しました。";
const COPIED_FOR_MS = 1600;

/** The button that opens the dialog; the dialog gives the focus back to it when it closes. */
export function JsonImportButton() {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" className="button" onClick={() => setOpen(true)}>
        JSON から読み込む
      </button>
      {open && <JsonImportDialog onClose={() => setOpen(false)} />}
    </>
  );
}

function JsonImportDialog({ onClose }: { onClose(): void }) {
  const dispatch = useCurriculumDispatch();
  const navigate = useNavigate();
  const textField = useRef<HTMLTextAreaElement>(null);
  const previewButton = useRef<HTMLButtonElement>(null);
  const importButton = useRef<HTMLButtonElement>(null);
  const [mode, setMode] = useState<Mode>("text");
  const [file, setFile] = useState<File | undefined>();
  const [text, setText] = useState("");
  const [errors, setErrors] = useState<string[]>([]);
  const [reading, setReading] = useState<{ tables: ReadTable[]; warnings: string[] } | null>(null);
  // The focus follows the step: the buttons it was on are gone.
  const [focusTo, setFocusTo] = useState<"import" | "preview" | null>(null);
  useEffect(() => {
    if (focusTo !== null) (focusTo === "import" ? importButton : previewButton).current?.focus();
  }, [focusTo]);

  const chooseMode = (next: Mode) => {
    setMode(next);
    setErrors([]);
  };

  const preview = async () => {
    let input: string;
    try {
      input = mode === "file" ? ((await file?.text()) ?? "") : text;
    } catch (error) {
      console.error("ファイルを読めませんでした:", error);
      setErrors([UNEXPECTED]);
      return;
    }
    if (input.trim() === "") {
      setErrors([BLANK[mode]]);
      return;
    }
    try {
      const answer = readCurriculumAnswer(input, { now: new Date().toISOString(), newId: () => crypto.randomUUID() });
      if (answer.ok) {
        setErrors([]);
        setReading({ tables: answer.tables, warnings: answer.warnings });
        setFocusTo("import");
      } else {
        setErrors(answer.errors);
      }
    } catch (error) {
      console.error("JSON を読めませんでした:", error);
      setErrors([UNEXPECTED]);
    }
  };

  const load = () => {
    if (reading === null) return;
    for (const table of reading.tables) dispatch({ type: "importDocument", payload: table.document });
    onClose();
    void navigate({ to: "/curriculum/$id", params: { id: reading.tables[0]!.document.id } });
  };

  return (
    <Modal title="JSON から読み込む" onCancel={onClose} initialFocus={textField} className="import-dialog json-import-dialog">
      <button type="button" className="button modal-close" onClick={onClose}>
        閉じる
      </button>
      <p>AIが出力したJSON、または保存済みのJSONファイルを読み込んで教育課程表を作成します。</p>
      {reading === null ? (
        <>
          <div className="json-import-modes" role="group" aria-label="読み込み方">
            <button type="button" className="button button-small" aria-pressed={mode === "file"} onClick={() => chooseMode("file")}>
              ファイル選択
            </button>
            <button type="button" className="button button-small" aria-pressed={mode === "text"} onClick={() => chooseMode("text")}>
              テキスト貼り付け
            </button>
          </div>
          {mode === "file" ? (
            <ChosenFile
              file={file}
              onFile={(chosen) => {
                // A picker closed without a choice keeps the file chosen before.
                if (chosen === undefined) return;
                setFile(chosen);
                setErrors([]);
              }}
            />
          ) : (
            <label className="field">
              <span className="field-label">JSONテキスト</span>
              <textarea
                ref={textField}
               
                rows={8}
                value={text}
                placeholder="ここにAI出力のJSONを貼り付けます"
                spellCheck={false}
                onChange={(event) => {
                  setText(event.target.value);
                  setErrors([]);
                }}
              />
            </label>
          )}
          {/* Above the prompt, which can be long: the messages stay beside what they are about. */}
          {errors.length > 0 && (
            <div role="alert" className="import-errors">
              <ul>
                {errors.map((error, at) => (
                  <li key={at}>{error}</li>
                ))}
              </ul>
            </div>
          )}
          <PromptDisclosure />
          <div className="modal-buttons">
            <button type="button" className="button" onClick={onClose}>
              キャンセル
            </button>
            <button ref={previewButton} type="button" className="button button-primary" onClick={() => void preview()}>
              プレビュー
            </button>
          </div>
        </>
      ) : (
        <>
          <TablesPreview tables={reading.tables} warnings={reading.warnings} />
          <div className="modal-buttons">
            <button
              type="button"
              className="button"
              onClick={() => {
                setReading(null);
                setFocusTo("preview");
              }}
            >
              戻る
            </button>
            <button ref={importButton} type="button" className="button button-primary" onClick={load}>
              読み込む
            </button>
          </div>
        </>
      )}
    </Modal>
  );
}

function ChosenFile({ file, onFile }: { file: File | undefined; onFile(file: File | undefined): void }) {
  const noteId = useId();
  return (
    <div className="json-import-file">
      <FileField label="JSONファイル" button="ファイルを選ぶ…" accept=".json,application/json,text/plain" describedBy={noteId} onFile={onFile} />
      <p id={noteId} className="field-note">
        {file !== undefined ? `選択中: ${file.name}` : "AIが生成したJSONファイルを選択してください。"}
      </p>
    </div>
  );
}

function PromptDisclosure() {
  const promptId = useId();
  const [copied, setCopied] = useState(false);
  const [failed, setFailed] = useState(false);
  // Each copy shows "コピー済み" for the full time again.
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const copy = async () => {
    const done = await copyText(CURRICULUM_PROMPT);
    clearTimeout(timer.current);
    setCopied(done);
    setFailed(!done);
    if (done) timer.current = setTimeout(() => setCopied(false), COPIED_FOR_MS);
  };

  return (
    <details className="json-import-prompt">
      <summary>AIプロンプトを表示</summary>
      <p className="field-note">学校の種類（高校の普通科・専門学科、中学校）は、AI が表から決めます。AI に渡すのは教育課程表だけにしてください。</p>
      <label className="field-label" htmlFor={promptId}>
        AI に渡すプロンプトの全文
      </label>
      <textarea id={promptId} readOnly rows={6} value={CURRICULUM_PROMPT} />
      <div className="json-import-copy">
        <button type="button" className="button button-small" onClick={() => void copy()}>
          {copied ? "コピー済み" : "コピー"}
        </button>
        {/* The notice area stays under the dialog, so a failed copy is said here. */}
        <span role="status" className="field-note">
          {failed && "コピーできませんでした。文を選んで、手でコピーしてください。"}
        </span>
      </div>
    </details>
  );
}

function TablesPreview({ tables, warnings }: { tables: ReadTable[]; warnings: readonly string[] }) {
  const [first, ...others] = tables;
  const document = first!.document;
  const rowCount = isJuniorHigh(document) ? `${document.jhRows.length}` : `${document.rows.length} / 特別行 ${document.specialRows.length}`;
  const allWarnings = [
    ...warnings,
    ...first!.warnings,
    ...others.flatMap((table) => table.warnings.map((warning) => `「${table.document.name}」: ${warning}`)),
  ];
  const facts: [string, string][] = [
    ["学校種別", schoolTypeLabel(document.schoolType)],
    ["列数", `${document.gradeColumns.length}`],
    ["行数", rowCount],
  ];
  return (
    <div className="import-preview">
      <dl className="json-import-facts">
        <div>
          <dt>書類名</dt>
          <dd>
            {document.name}
            {others.length > 0 && (
              <span className="json-import-others">
                {`（ほかに ${others.length} 枚: ${others.map((table) => table.document.name).join("、")}。すべて読み込みます）`}
              </span>
            )}
          </dd>
        </div>
        {facts.map(([label, value]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
      {allWarnings.length > 0 && (
        <div className="import-warnings">
          <h3>警告</h3>
          <ul>
            {allWarnings.map((warning, at) => (
              <li key={at}>{warning}</li>
            ))}
          </ul>
        </div>
      )}
    </div>
  );
}
