// The editor of one pull-out: the gathering class (or a new one), the subject (or a new
// one), weekly count, teachers and room, and the source classes with the subjects each
// may miss. The preview says why it cannot be saved yet, or the rule it will store.

import { useEffect, useId, useRef, useState, type ReactNode } from "react";
import { weekLayout } from "../../../app/lessons";
import {
  allowedPeriodsText,
  classesToAdd,
  draftWeekly,
  editPulloutDraft,
  furtherTeachers,
  NEW,
  newPulloutDraft,
  pulloutDraftErrors,
  pulloutPreview,
  savePullout,
  sourceClassLabel,
  sourceSubjects,
  withGatheringClass,
  type PulloutDraft,
  type PulloutSave,
} from "../../../app/setup/pulloutForm";
import { useAppState } from "../../../app/state/AppStateProvider";
import type { Assignment, StorePulloutSource } from "../../../model";
import { CheckList } from "../assignments/CheckList";
import { CountInput } from "../CountInput";
import { SetupField } from "../SetupField";

interface PulloutEditorProps {
  /** The pull-out edited; a new one without it. */
  pullout?: Assignment;
  onSave(save: PulloutSave): void;
  onCancel(): void;
}

export function PulloutEditor({ pullout, onSave, onCancel }: PulloutEditorProps) {
  const state = useAppState();
  const titleId = useId();
  const previewId = useId();
  const firstField = useRef<HTMLSelectElement>(null);
  const [draft, setDraft] = useState<PulloutDraft>(() => (pullout === undefined ? newPulloutDraft(state) : editPulloutDraft(state, pullout)));
  const [adding, setAdding] = useState("");
  // After a source is added, its first control takes the focus; after one is removed, the class choice.
  const sourceBoxes = useRef(new Map<string, HTMLElement>());
  const addField = useRef<HTMLSelectElement>(null);
  const [focusAfter, setFocusAfter] = useState<{ classId: string | null } | null>(null);
  const errors = pulloutDraftErrors(state, draft);
  const week = weekLayout(state.settings).totalPeriods;
  const further = furtherTeachers(pullout).length;
  const [first, second] = draft.teacherIds;
  // A stored grade count may be anything; the first grade is always offered.
  const grades = Array.from({ length: Math.max(1, Math.floor(Number(state.settings.grades)) || 1) }, (_, at) => at + 1);
  const addable = classesToAdd(state, draft);
  const change = (fields: Partial<PulloutDraft>) => setDraft({ ...draft, ...fields });
  const changeSource = (classId: string, source: StorePulloutSource | null) =>
    change({ sources: draft.sources.flatMap((entry) => (entry.classId !== classId ? [entry] : source === null ? [] : [source])) });
  const select = (label: string, value: string, onChange: (value: string) => void, options: ReactNode, ref?: typeof firstField) => (
    <SetupField label={label}>
      {(control) => (
        <select {...control} ref={ref} value={value} onChange={(event) => onChange(event.target.value)}>
          {options}
        </select>
      )}
    </SetupField>
  );

  const teachersBut = (excluded: string) => state.teachers.filter((teacher) => teacher.id !== excluded).map((teacher): Option => [teacher.id, teacher.name]);

  useEffect(() => firstField.current?.focus(), []);
  useEffect(() => {
    if (focusAfter === null) return;
    const box = focusAfter.classId === null ? undefined : sourceBoxes.current.get(focusAfter.classId);
    (box?.querySelector<HTMLElement>("input, button") ?? addField.current)?.focus();
    setFocusAfter(null);
  }, [focusAfter]);

  return (
    <form
      className="pullout-editor"
      aria-labelledby={titleId}
      onSubmit={(event) => {
        event.preventDefault();
        if (errors.length === 0) onSave(savePullout(state, draft, pullout?.id));
      }}
      onKeyDown={(event) => {
        if (event.key === "Escape") onCancel();
      }}
    >
      <h3 id={titleId}>{pullout === undefined ? "取り出しを作る" : "取り出しを直す"}</h3>
      <div className="pullout-fields">
        {select(
          "集まるクラス（特別支援学級など）",
          draft.classChoice,
          (classChoice) => setDraft(withGatheringClass(draft, classChoice)),
          options([NEW, "新しく作る"], state.classes.map((entry) => [entry.id, entry.label])),
          firstField,
        )}
        {draft.classChoice === NEW && (
          <>
            <SetupField label="新しいクラスの名前">
              {(control) => (
                <input {...control} type="text" placeholder="例: ひまわり学級" value={draft.className} onChange={(event) => change({ className: event.target.value })} />
              )}
            </SetupField>
            {select(
              "表で並べる学年",
              String(draft.grade),
              (grade) => change({ grade: Number(grade) }),
              options(undefined, grades.map((grade) => [String(grade), `${grade}年`])),
            )}
          </>
        )}
        {select(
          "科目（表に出る名前）",
          draft.subjectChoice,
          (subjectChoice) => change({ subjectChoice }),
          options([NEW, "新しく作る"], state.subjects.map((subject) => [subject.id, subject.name])),
        )}
        {draft.subjectChoice === NEW && (
          <SetupField label="新しい科目の名前">
            {(control) => (
              <input {...control} type="text" placeholder="例: 取り出し" value={draft.subjectName} onChange={(event) => change({ subjectName: event.target.value })} />
            )}
          </SetupField>
        )}
        <SetupField label="週コマ数">
          {(control) => (
            <CountInput {...control} text={draft.weekly} onText={(weekly) => change({ weekly })} range={{ min: 1, max: week > 0 ? week : Infinity, blank: 1 }} />
          )}
        </SetupField>
        {select(
          "担当の教員",
          first,
          (teacherId) => change({ teacherIds: [teacherId, second] }),
          options(["", "未設定"], teachersBut(second)),
        )}
        {select(
          "担当の教員（2人目・任意）",
          second,
          (teacherId) => change({ teacherIds: [first, teacherId] }),
          options(["", "なし"], teachersBut(first)),
        )}
        {select(
          "教室",
          draft.roomId,
          (roomId) => change({ roomId }),
          options(["", "教室なし"], state.rooms.map((room) => [room.id, room.name])),
        )}
      </div>
      {further > 0 && (
        <p className="setup-field-hint">3人目からの教員（{further} 人）は、そのまま残します。変えるときは「授業割り当て」で直してください。</p>
      )}
      <fieldset className="setup-fieldset pullout-sources">
        <legend>対象のクラスと、抜けてよい科目</legend>
        <p className="setup-field-hint">
          生徒がふだんいるクラスを足し、そのクラスで「この授業のときなら抜けてよい」科目を選びます。科目は、そのクラスの授業割り当てにあるものだけが出ます。
        </p>
        {draft.sources.map((source) => {
          const choices = sourceSubjects(state, source.classId);
          const label = sourceClassLabel(state, source.classId);
          return (
            <div
              key={source.classId}
              ref={(element) => {
                if (element) sourceBoxes.current.set(source.classId, element);
                else sourceBoxes.current.delete(source.classId);
              }}
              className="pullout-source"
            >
              <CheckList
                legend={label}
                choices={choices.map(({ subject, weekly }) => ({ id: subject.id, label: `${subject.name}（週${weekly}コマ）` }))}
                chosen={source.subjectIds}
                onChange={(subjectIds) => changeSource(source.classId, { ...source, subjectIds })}
                empty="このクラスには、まだ授業がありません。"
              />
              <p className="pullout-source-sum">{allowedPeriodsText(state, source, draftWeekly(draft))}</p>
              <button type="button" className="button button-small" aria-label={`${label}を対象から外す`} onClick={() => {
                  changeSource(source.classId, null);
                  setFocusAfter({ classId: null });
                }}
              >
                対象から外す
              </button>
            </div>
          );
        })}
        <div className="pullout-add-source">
          {select(
            "対象のクラスを足す",
            adding,
            setAdding,
            options(["", "選んでください"], addable.map((entry) => [entry.id, entry.label])),
            addField,
          )}
          <button
            type="button"
            className="button"
            disabled={!addable.some((entry) => entry.id === adding)}
            onClick={() => {
              change({ sources: [...draft.sources, { classId: adding, subjectIds: [] }] });
              setAdding("");
              setFocusAfter({ classId: adding });
            }}
          >
            このクラスを対象に足す
          </button>
        </div>
      </fieldset>
      <p id={previewId} className={errors.length > 0 ? "pullout-preview pullout-preview-blocked" : "pullout-preview"} aria-live="polite">
        {pulloutPreview(state, draft)}
      </p>
      <div className="setup-buttons">
        <button type="submit" className="button button-primary" disabled={errors.length > 0} aria-describedby={previewId}>
          {pullout === undefined ? "この取り出しを作る" : "この内容で直す"}
        </button>
        <button type="button" className="button" onClick={onCancel}>
          やめる
        </button>
      </div>
    </form>
  );
}

/** A value and its text. */
type Option = readonly [value: string, text: string];

/** The options of a choice: the first one (none, or new), then one per record. */
function options(first: Option | undefined, records: readonly Option[]): ReactNode {
  return [...(first === undefined ? [] : [first]), ...records].map(([value, text]) => (
    <option key={value} value={value}>
      {text}
    </option>
  ));
}
