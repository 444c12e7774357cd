// "/setup/subjects": subjects added and corrected one at a time (an optional step; the
// curriculum screen makes most of them). Every change sends the whole subject list.

import { createLazyRoute } from "@tanstack/react-router";
import { useRef, useState } from "react";
import { useCommands } from "../../../app/commands";
import {
  EMPTY_SUBJECT_ENTRIES,
  removeSubjectRequest,
  saveSubject,
  subjectDetails,
  subjectEntriesOf,
  subjectUse,
  type SubjectEntries,
} from "../../../app/setup/subjectEdits";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import type { Subject } from "../../../model";
import { SetupStepBar } from "../../progress/SetupStepBar";
import { PageFrame } from "../../shell/PageFrame";
import { RecordList, EditButtons } from "../RecordList";
import { RecordRow } from "../RecordRow";
import { SetupField } from "../SetupField";
import { useListFocus } from "../useListFocus";
import "../setup.css";

export function SubjectsPage() {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const { confirm } = useCommands();
  const [entries, setEntries] = useState<SubjectEntries>(EMPTY_SUBJECT_ENTRIES);
  const [editedId, setEditedId] = useState<string | null>(null);
  const firstField = useRef<HTMLInputElement>(null);
  const listFocus = useListFocus();
  const editing = editedId !== null && state.subjects.some((subject) => subject.id === editedId);

  const clear = () => {
    setEntries(EMPTY_SUBJECT_ENTRIES);
    setEditedId(null);
  };
  const save = () => {
    const subjects = saveSubject(state.subjects, entries, editing ? editedId : null);
    if (subjects === null) return;
    dispatch({ type: "setSubjects", payload: subjects });
    clear();
  };
  const edit = (subject: Subject) => {
    setEntries(subjectEntriesOf(subject));
    setEditedId(subject.id);
    firstField.current?.focus();
  };
  const remove = async (subject: Subject, at: number) => {
    const request = removeSubjectRequest(subject.name, subjectUse(state, subject.id), state.timetable.length > 0);
    if (request !== null && !(await confirm(request))) return;
    if (subject.id === editedId) clear();
    listFocus.afterRemoving(state.subjects, at);
    dispatch({ type: "setSubjects", payload: state.subjects.filter((other) => other.id !== subject.id) });
  };

  return (
    <PageFrame
      setup
      title="教科（任意）"
      lead="教科を1つずつ足したり直したりします。教育課程表で科目を入れていれば、ここは開かなくても時間割を組めます。表に出す短い名前や、ふだん使う教室を直したいときに使います。"
    >
      <div className="setup-columns">
        <section className="setup-panel" aria-labelledby="subjects-form-title">
          <h2 id="subjects-form-title">{editing ? "教科を編集" : "教科を追加"}</h2>
          <form
            className="setup-fields"
            onSubmit={(event) => {
              event.preventDefault();
              save();
            }}
          >
            <SetupField label="教科名">
              {(control) => (
                <input
                  {...control}
                  ref={firstField}
                  type="text"
                  value={entries.category}
                  onChange={(event) => setEntries({ ...entries, category: event.target.value })}
                />
              )}
            </SetupField>
            <SetupField label="科目名">
              {(control) => (
                <input {...control} type="text" value={entries.name} onChange={(event) => setEntries({ ...entries, name: event.target.value })} />
              )}
            </SetupField>
            <SetupField label="短縮名">
              {(control) => (
                <input
                  {...control}
                  type="text"
                  value={entries.shortName}
                  onChange={(event) => setEntries({ ...entries, shortName: event.target.value })}
                />
              )}
            </SetupField>
            <label className="setup-check">
              <input
                type="checkbox"
                checked={entries.requiresSpecialRoom}
                onChange={(event) => setEntries({ ...entries, requiresSpecialRoom: event.target.checked })}
              />
              特別教室を使う
            </label>
            <SetupField label="標準教室">
              {(control) => (
                <select {...control} value={entries.defaultRoomId} onChange={(event) => setEntries({ ...entries, defaultRoomId: event.target.value })}>
                  <option value="">未設定</option>
                  {entries.defaultRoomId !== "" && !state.rooms.some((room) => room.id === entries.defaultRoomId) && (
                    <option value={entries.defaultRoomId}>不明</option>
                  )}
                  {state.rooms.map((room) => (
                    <option key={room.id} value={room.id}>
                      {room.name}
                    </option>
                  ))}
                </select>
              )}
            </SetupField>
            <EditButtons editing={editing} onCancel={clear} />
          </form>
        </section>
        <RecordList
          id="subjects-list-title"
          title="登録済み教科"
          emptyText="まだ教科がありません。"
          count={state.subjects.length}
          headingRef={listFocus.heading}
        >
          {state.subjects.map((subject, at) => (
            <RecordRow
              key={subject.id}
              title={subject.name}
              details={subjectDetails(subject, state.rooms)}
              editing={subject.id === editedId}
              onEdit={() => edit(subject)}
              onDelete={() => void remove(subject, at)}
              deleteRef={listFocus.item(subject.id)}
            />
          ))}
        </RecordList>
      </div>
      <SetupStepBar previous="/setup/basic" next="/setup/rooms" />
    </PageFrame>
  );
}

export const Route = createLazyRoute("/setup/subjects")({ component: SubjectsPage });
