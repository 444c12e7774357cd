// The editor of one subject group: its name, whole subject areas and single subjects,
// both lists narrowed by an area when the list is long.

import { useEffect, useId, useRef, useState } from "react";
import { canSaveGroup, groupDraft, groupName, saveGroup, subjectAreas, type GroupDraft } from "../../../app/setup/subjectGroups";
import { useAppState } from "../../../app/state/AppStateProvider";
import type { SubjectGroup } from "../../../model";
import { SetupField } from "../SetupField";

interface GroupEditorProps {
  /** The group edited; a new one without it. */
  group?: SubjectGroup;
  onSave(subjectGroups: SubjectGroup[], message: string): void;
  onCancel(): void;
}

export function GroupEditor({ group, onSave, onCancel }: GroupEditorProps) {
  const state = useAppState();
  const titleId = useId();
  const hintId = useId();
  const nameField = useRef<HTMLInputElement>(null);
  const [draft, setDraft] = useState<GroupDraft>(() => groupDraft(group));
  const [area, setArea] = useState("");
  const areas = subjectAreas(state.subjects);
  const shownAreas = areas.filter((entry) => area === "" || entry === area);
  const shownSubjects = state.subjects.filter((subject) => area === "" || subject.category === area);
  const toggle = (list: readonly string[], id: string, on: boolean) => (on ? [...list, id] : list.filter((entry) => entry !== id));

  useEffect(() => nameField.current?.focus(), []);

  return (
    <form
      className="group-editor"
      aria-labelledby={titleId}
      onSubmit={(event) => {
        event.preventDefault();
        if (!canSaveGroup(draft)) return;
        const saved = saveGroup(state, draft, group?.id);
        onSave(saved.subjectGroups, saved.message);
      }}
      onKeyDown={(event) => {
        if (event.key === "Escape") onCancel();
      }}
    >
      <h3 id={titleId}>{group === undefined ? "グループを作る" : `グループ「${groupName(group)}」を直す`}</h3>
      <div className="rule-form-fields">
        <SetupField label="グループの名前">
          {(control) => (
            <input
              {...control}
              ref={nameField}
              type="text"
              placeholder="例: 実習"
              value={draft.name}
              onChange={(event) => setDraft({ ...draft, name: event.target.value })}
            />
          )}
        </SetupField>
        <SetupField label="下の一覧を教科で絞る">
          {(control) => (
            <select {...control} value={area} onChange={(event) => setArea(event.target.value)}>
              <option value="">すべての教科</option>
              {areas.map((entry) => (
                <option key={entry} value={entry}>
                  {entry}
                </option>
              ))}
            </select>
          )}
        </SetupField>
      </div>
      <fieldset className="setup-fieldset group-box">
        <legend>教科まるごと</legend>
        <div className="group-choices">
          {shownAreas.map((entry) => (
            <label key={entry} className="group-choice">
              <input
                type="checkbox"
                checked={draft.categories.includes(entry)}
                onChange={(event) => setDraft({ ...draft, categories: toggle(draft.categories, entry, event.target.checked) })}
              />
              {entry}
            </label>
          ))}
        </div>
      </fieldset>
      <fieldset className="setup-fieldset group-box">
        <legend>科目を1つずつ</legend>
        <div className="group-choices group-choices-long">
          {shownSubjects.map((subject) => {
            const byArea = draft.categories.includes(subject.category);
            return (
              <label key={subject.id} className="group-choice">
                <input
                  type="checkbox"
                  checked={byArea || draft.subjectIds.includes(subject.id)}
                  disabled={byArea}
                  onChange={(event) => setDraft({ ...draft, subjectIds: toggle(draft.subjectIds, subject.id, event.target.checked) })}
                />
                {subject.name}
                {byArea && "（教科まるごとに入っています）"}
              </label>
            );
          })}
        </div>
      </fieldset>
      <p id={hintId} className="setup-field-hint">
        名前と、教科か科目を1つ以上選ぶと、保存できます。
      </p>
      <div className="setup-buttons">
        <button type="submit" className="button button-primary" disabled={!canSaveGroup(draft)} aria-describedby={hintId}>
          {group === undefined ? "グループを作る" : "グループを直す"}
        </button>
        <button type="button" className="button" onClick={onCancel}>
          やめる
        </button>
      </div>
    </form>
  );
}
