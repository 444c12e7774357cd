// The form that adds a teacher, or updates the one chosen in the list.

import { useId, useRef, useState, type RefObject } from "react";
import { weekLayout } from "../../../app/lessons";
import { classesInOrder } from "../../../app/setup/classNumbers";
import {
  consecutiveLimitChoices,
  teacherFromForm,
  type TeacherForm,
  type TeacherFormProblems,
} from "../../../app/setup/teacherForm";
import { toggleSlot } from "../../../app/setup/weekSlots";
import { useAppState } from "../../../app/state/AppStateProvider";
import type { Teacher } from "../../../model";
import { EditButtons } from "../RecordList";
import { SetupField } from "../SetupField";
import { WeekGrid } from "../WeekGrid";

interface TeacherFormPanelProps {
  form: TeacherForm;
  onForm(form: TeacherForm): void;
  /** The teacher being edited; none while adding. */
  editing: Teacher | undefined;
  onSubmit(teacher: Teacher): void;
  onCancel(): void;
  nameRef: RefObject<HTMLInputElement | null>;
}

export function TeacherFormPanel({ form, onForm, editing, onSubmit, onCancel, nameRef }: TeacherFormPanelProps) {
  const { settings, subjects, classes } = useAppState();
  const [problems, setProblems] = useState<TeacherFormProblems>({});
  // Messages belong to the entry they were about: choosing another teacher clears them.
  const [problemsOf, setProblemsOf] = useState(editing?.id);
  if (problemsOf !== editing?.id) {
    setProblemsOf(editing?.id);
    setProblems({});
  }
  const yearsField = useRef<HTMLInputElement>(null);
  const gridTitle = useId();
  const set = <Key extends keyof TeacherForm>(key: Key, value: TeacherForm[Key]) => onForm({ ...form, [key]: value });
  const largestDay = Math.max(0, ...weekLayout(settings).days.map((day) => day.periods));
  const title = editing ? "教員を編集" : "教員を追加";

  return (
    <section className="setup-panel" aria-labelledby="teacher-form-title">
      <h2 id="teacher-form-title">{title}</h2>
      <form
        className="setup-fields"
        onSubmit={(event) => {
          event.preventDefault();
          const made = teacherFromForm(form, editing);
          if ("problems" in made) {
            setProblems(made.problems);
            (made.problems.name !== undefined ? nameRef : yearsField).current?.focus();
            return;
          }
          setProblems({});
          onSubmit(made.teacher);
        }}
      >
        <SetupField label="氏名" error={problems.name}>
          {(control) => (
            <input {...control} ref={nameRef} type="text" value={form.name} onChange={(event) => set("name", event.target.value)} />
          )}
        </SetupField>
        <SetupField label="教科">
          {(control) => (
            <input
              {...control}
              type="text"
              placeholder="例: 数学"
              value={form.subject}
              onChange={(event) => set("subject", event.target.value)}
            />
          )}
        </SetupField>
        {subjects.length > 0 && (
          <fieldset className="setup-fieldset">
            <legend>教科マスタとの紐付け（任意）</legend>
            <div className="teacher-subjects">
              {subjects.map((subject) => (
                <label key={subject.id} className="teacher-subject">
                  <input
                    type="checkbox"
                    checked={form.subjectIds.includes(subject.id)}
                    onChange={(event) =>
                      set(
                        "subjectIds",
                        event.target.checked ? [...form.subjectIds, subject.id] : form.subjectIds.filter((id) => id !== subject.id),
                      )
                    }
                  />
                  {subject.category} / {subject.name}
                </label>
              ))}
            </div>
          </fieldset>
        )}
        <SetupField label="担任クラス（任意）">
          {(control) => (
            <select {...control} value={form.homeroomClassId} onChange={(event) => set("homeroomClassId", event.target.value)}>
              <option value="">担任なし</option>
              {classesInOrder(classes).map((entry) => (
                <option key={entry.id} value={entry.id}>
                  {entry.label}
                </option>
              ))}
              {form.homeroomClassId !== "" && !classes.some((entry) => entry.id === form.homeroomClassId) && (
                <option value={form.homeroomClassId}>不明</option>
              )}
            </select>
          )}
        </SetupField>
        <SetupField label="分掌（任意）">
          {(control) => (
            <input
              {...control}
              type="text"
              placeholder="例: 教務部長"
              value={form.committee}
              onChange={(event) => set("committee", event.target.value)}
            />
          )}
        </SetupField>
        <SetupField label="年次（任意）" error={problems.years}>
          {(control) => (
            <input
              {...control}
              ref={yearsField}
              type="text"
              inputMode="numeric"
              className="setup-count"
              placeholder="例: 5"
              value={form.years}
              onChange={(event) => set("years", event.target.value)}
            />
          )}
        </SetupField>
        <SetupField label="同一授業の連続上限" hint="この教員の授業で何コマ以上の連続を避けるか設定します。">
          {(control) => (
            <select
              {...control}
              value={form.maxConsecutiveLessons}
              onChange={(event) => set("maxConsecutiveLessons", Number(event.target.value))}
            >
              {consecutiveLimitChoices(largestDay, form.maxConsecutiveLessons).map((limit) => (
                <option key={limit} value={limit}>
                  {limit}コマ以上連続にしない
                </option>
              ))}
            </select>
          )}
        </SetupField>
        <div className="setup-field">
          <span id={gridTitle} className="setup-field-label">
            授業を入れない時間
          </span>
          <WeekGrid
            settings={settings}
            selected={form.unavailableSlots}
            labelledBy={gridTitle}
            onToggle={(slot) => set("unavailableSlots", toggleSlot(form.unavailableSlots, slot))}
          />
        </div>
        <EditButtons editing={editing !== undefined} onCancel={onCancel} />
      </form>
    </section>
  );
}
