// "📋 一括貼り付け": subjects from rows copied out of a spreadsheet, with a preview that
// marks names already registered. Closes with ✕, Escape, a press outside, or キャンセル.

import { useEffect, useRef, useState } from "react";
import { pastedSubjects, subjectFrom } from "../../../app/setup/newSubjects";
import type { Subject } from "../../../model";
import { Modal } from "../../shell/Modal";
import { FieldError } from "../SetupField";

const PLACEHOLDER = "国語\t現代の国語\t現国\n数学\t数学I\t数I";

interface PasteSubjectsDialogProps {
  subjects: readonly Subject[];
  onAdd(subjects: Subject[]): void;
  onClose(): void;
}

export function PasteSubjectsDialog({ subjects, onAdd, onClose }: PasteSubjectsDialogProps) {
  const [text, setText] = useState("");
  const field = useRef<HTMLTextAreaElement>(null);
  const preview = pastedSubjects(text, subjects);
  const count = preview.newRows.length;
  const duplicates = preview.rows.length - count;
  useCloseOnPressOutside(field, onClose);

  return (
    <Modal title="📋 一括貼り付け" onCancel={onClose} initialFocus={field} className="setup-dialog paste-dialog">
      <button type="button" className="button button-small modal-close" aria-label="閉じる" onClick={onClose}>
        ✕
      </button>
      <p id="paste-subjects-how">
        Excelやスプレッドシートからコピーした内容を貼り付けてください。
        <br />
        列の順番: <code>教科名[Tab]科目名[Tab]短縮名</code>（短縮名・教科名は省略可）
      </p>
      <textarea
        ref={field}
        rows={8}
        aria-label="貼り付ける内容"
        aria-describedby="paste-subjects-how"
        placeholder={PLACEHOLDER}
        value={text}
        onChange={(event) => setText(event.target.value)}
      />
      {preview.problem !== null && <FieldError text={preview.problem} />}
      {preview.rows.length > 0 && preview.problem === null && (
        <div className="paste-preview">
          <h3>
            プレビュー（{count}件追加{duplicates > 0 && ` / ${duplicates}件スキップ（重複）`}）
          </h3>
          <div className="paste-preview-rows">
            <table>
              <thead>
                <tr>
                  <th scope="col">教科</th>
                  <th scope="col">科目名</th>
                  <th scope="col">短縮名</th>
                  <th scope="col">
                    <span className="visually-hidden">状態</span>
                  </th>
                </tr>
              </thead>
              <tbody>
                {preview.rows.map((row, index) => (
                  <tr key={index} className={row.duplicate ? "paste-duplicate" : undefined}>
                    <td>{row.category}</td>
                    <td>{row.name}</td>
                    <td>{row.shortName}</td>
                    <td>{row.duplicate ? "重複" : "追加"}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        </div>
      )}
      <div className="modal-buttons">
        <button type="button" className="button" onClick={onClose}>
          キャンセル
        </button>
        <button
          type="button"
          className="button button-primary"
          disabled={count === 0 || preview.problem !== null}
          onClick={() => {
            onAdd(preview.newRows.map(subjectFrom));
            onClose();
          }}
        >
          {count}件を追加
        </button>
      </div>
    </Modal>
  );
}

/** A pointer pressed outside the dialog that holds `inside` closes it. */
function useCloseOnPressOutside(inside: { current: HTMLElement | null }, onClose: () => void): void {
  const close = useRef(onClose);
  close.current = onClose;
  useEffect(() => {
    const onPointerDown = (event: PointerEvent) => {
      const dialog = inside.current?.closest('[role="dialog"]');
      if (dialog && event.target instanceof Node && !dialog.contains(event.target)) close.current();
    };
    document.addEventListener("pointerdown", onPointerDown);
    return () => document.removeEventListener("pointerdown", onPointerDown);
  }, [inside]);
}
