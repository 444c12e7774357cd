// Teachers from a pasted list, one a line, with a preview that marks names already
// registered.

import { useId, useRef, useState } from "react";
import { pastedTeachers, teacherFrom } from "../../../app/setup/pastedTeachers";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import { FieldError } from "../SetupField";

const PLACEHOLDER = "山田 太郎\n佐藤 花子\t数学\n鈴木 一郎,理科";

export function PasteTeachers() {
  const { teachers } = useAppState();
  const dispatch = useAppDispatch();
  const [text, setText] = useState("");
  const field = useRef<HTMLTextAreaElement>(null);
  const fieldId = useId();
  const preview = pastedTeachers(text, teachers);
  const count = preview.newRows.length;

  return (
    <details className="setup-panel teacher-paste">
      <summary>まとめて貼り付けて足す</summary>
      <div className="setup-field">
        <label htmlFor={fieldId}>名前リストをペースト</label>
        <textarea
          id={fieldId}
          ref={field}
          rows={6}
          aria-describedby={`${fieldId}-hint`}
          placeholder={PLACEHOLDER}
          value={text}
          onChange={(event) => setText(event.target.value)}
        />
        <p id={`${fieldId}-hint`} className="setup-field-hint">
          1行1教員。タブまたはカンマ区切りで「氏名[tab]教科」と入力できます。
        </p>
      </div>
      {preview.problem !== null && <FieldError text={preview.problem} />}
      {preview.rows.length > 0 && (
        <div className="paste-preview">
          <h3>
            プレビュー ({preview.rows.length}件、うち新規 {count}件)
          </h3>
          {preview.problem === null && (
            <div className="paste-preview-rows">
              <table>
                <tbody>
                  {preview.rows.map((row, index) => (
                    <tr key={index} className={row.duplicate ? "paste-duplicate" : undefined}>
                      <td>{row.name}</td>
                      <td>{row.subject || "—"}</td>
                      <td>{row.duplicate ? "重複" : ""}</td>
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
          )}
          <div className="setup-buttons">
            <button
              type="button"
              className="button button-primary"
              disabled={count === 0 || preview.problem !== null}
              onClick={() => {
                dispatch({ type: "setTeachers", payload: [...teachers, ...preview.newRows.map(teacherFrom)] });
                setText("");
                field.current?.focus();
              }}
            >
              {count > 0 ? `${count}名を追加する` : "追加できる教員がいません"}
            </button>
          </div>
        </div>
      )}
    </details>
  );
}
