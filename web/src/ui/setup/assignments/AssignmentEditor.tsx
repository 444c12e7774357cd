// The editor of one lesson: subject, classes, teachers, room, weekly periods, the
// detailed settings (session split, extra rooms, same day, link partners) and the
// fixed periods. Saving sends the whole lesson list with the link groups rewritten.

import { Link } from "@tanstack/react-router";
import { useEffect, useId, useMemo, useRef, useState } from "react";
import { indexRecords } from "../../../app/checks";
import { chooseMainRoom } from "../../../app/rooms";
import {
  assignmentFormOf,
  chosenSplit,
  newAssignmentForm,
  saveAssignment,
  WEEKLY_PERIODS,
  type AssignmentForm,
} from "../../../app/setup/assignmentForm";
import { readCount } from "../../../app/setup/countEntry";
import { toggleSlot } from "../../../app/setup/weekSlots";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import { dayLabel, type Assignment } from "../../../model";
import { CountInput } from "../CountInput";
import { SetupField } from "../SetupField";
import { WeekGrid } from "../WeekGrid";
import { CheckList } from "./CheckList";
import { EditorDetails } from "./EditorDetails";

interface AssignmentEditorProps {
  /** The lesson edited; undefined for a new one. */
  assignment: Assignment | undefined;
  /** The class a new lesson is for. */
  classId: string;
  onClose(): void;
  onRemove: (() => void) | undefined;
}

export function AssignmentEditor({ assignment, classId, onClose, onRemove }: AssignmentEditorProps) {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const index = useMemo(() => indexRecords(state), [state]);
  const [form, setForm] = useState<AssignmentForm>(() =>
    assignment === undefined ? newAssignmentForm(state, classId) : assignmentFormOf(state.assignments, assignment),
  );
  const [weeklyText, setWeeklyText] = useState(String(form.weeklyPeriods));
  const [weeklyError, setWeeklyError] = useState<string | undefined>(undefined);
  const title = useRef<HTMLHeadingElement>(null);
  const weeklyField = useRef<HTMLInputElement>(null);
  const ids = useId();
  const change = (fields: Partial<AssignmentForm>) => setForm((old) => ({ ...old, ...fields }));
  const mainRoom = form.roomIds[0] ?? "";

  useEffect(() => title.current?.focus(), []);

  /** Reads the weekly field; null when the text is not a number (the field then says why). */
  const settleWeekly = (): number | null => {
    const reading = readCount(weeklyText, WEEKLY_PERIODS);
    setWeeklyError("error" in reading ? reading.error : undefined);
    if ("error" in reading) return null;
    setWeeklyText(String(reading.value));
    change({ weeklyPeriods: reading.value });
    return reading.value;
  };

  const save = () => {
    const weeklyPeriods = settleWeekly();
    if (weeklyPeriods === null) {
      weeklyField.current?.focus();
      return;
    }
    const saved = saveAssignment(state, { ...form, weeklyPeriods }, assignment?.id ?? null);
    if (saved === null) return;
    dispatch({ type: "setAssignments", payload: saved.assignments });
    onClose();
  };

  return (
    <section className="setup-panel assignment-editor" aria-labelledby={`${ids}-title`}>
      <h2 id={`${ids}-title`} ref={title} tabIndex={-1}>
        {assignment === undefined ? "授業を追加" : "授業を編集"}
      </h2>
      <p className="setup-field-hint">学級・教科・担当・先に決めるコマをまとめて編集します。</p>
      <form
        className="setup-fields"
        onSubmit={(event) => {
          event.preventDefault();
          save();
        }}
      >
        <SetupField label="対象教科">
          {(control) => (
            <select {...control} value={form.subjectId} onChange={(event) => change({ subjectId: event.target.value })}>
              <option value="">選択してください</option>
              {/* A deleted subject stays chosen, named as the lesson list names it. */}
              {form.subjectId !== "" && !index.subjects.has(form.subjectId) && <option value={form.subjectId}>教科未設定</option>}
              {state.subjects.map((subject) => (
                <option key={subject.id} value={subject.id}>
                  {subject.category} / {subject.name}
                </option>
              ))}
            </select>
          )}
        </SetupField>
        <CheckList
          legend="対象クラス"
          hint="複数選択で合同授業になります。"
          choices={state.classes.map((entry) => ({ id: entry.id, label: entry.label }))}
          chosen={form.classIds}
          onChange={(classIds) => change({ classIds })}
        />
        <CheckList
          legend="担当教員"
          layout="scroll"
          choices={state.teachers.map((teacher) => ({ id: teacher.id, label: teacher.name }))}
          chosen={form.teacherIds}
          onChange={(teacherIds) => change({ teacherIds })}
        />
        <SetupField label="教室">
          {(control) => (
            <select {...control} value={mainRoom} onChange={(event) => change({ roomIds: chooseMainRoom(form.roomIds, event.target.value) })}>
              <option value="">教室なし（教室を押さえない）</option>
              {mainRoom !== "" && !index.rooms.has(mainRoom) && <option value={mainRoom}>教室未設定</option>}
              {state.rooms.map((room) => (
                <option key={room.id} value={room.id}>
                  {room.name}
                </option>
              ))}
            </select>
          )}
        </SetupField>
        <SetupField label="週コマ数" error={weeklyError}>
          {(control) => (
            <CountInput
              {...control}
              ref={weeklyField}
              text={weeklyText}
              range={WEEKLY_PERIODS}
              onText={(text) => {
                setWeeklyText(text);
                // The split choices follow the count while it is typed.
                const reading = readCount(text, WEEKLY_PERIODS);
                if ("value" in reading) change({ weeklyPeriods: reading.value });
              }}
              onBlur={() => settleWeekly()}
            />
          )}
        </SetupField>
        <label className="setup-check">
          <input type="checkbox" checked={form.avoidSameDay} onChange={(event) => change({ avoidSameDay: event.target.checked })} />
          同日同科目を避ける
        </label>
        <EditorDetails
          form={form}
          lengths={chosenSplit(form, state.settings.periodsPerDay)}
          edited={assignment}
          index={index}
          onChange={change}
        />
        <div className="setup-fieldset">
          <span id={`${ids}-fixed`} className="setup-field-label">
            先に決めるコマ（固定）
          </span>
          <p className="setup-field-hint">ここで決めたコマは、自動で組むときに動きません。2コマ続きの回は、続く2コマを選んでください。</p>
          <WeekGrid
            settings={state.settings}
            selected={form.fixedSlots}
            onToggle={(slot) => change({ fixedSlots: toggleSlot(form.fixedSlots, slot) })}
            labelledBy={`${ids}-fixed`}
          />
          {form.fixedSlots.length > 0 && (
            <ul className="setup-chips fixed-chips" aria-labelledby={`${ids}-fixed`}>
              {form.fixedSlots.map((slot) => (
                <li key={`${slot.day}-${slot.period}`} className="setup-chip">
                  {dayLabel(slot.day)}
                  {slot.period}
                </li>
              ))}
            </ul>
          )}
          <p className="setup-field-hint">
            いくつもの授業をまとめて決めるときは、<Link to="/setup/fixed">「先に決めるコマ」の画面</Link>
            が便利です（同じ内容を見ています）。
          </p>
        </div>
        <div className="setup-buttons">
          <button type="submit" className="button button-primary">
            {assignment === undefined ? "保存" : "更新"}
          </button>
          {onRemove !== undefined && (
            <button type="button" className="button button-danger" onClick={onRemove}>
              削除
            </button>
          )}
          <button type="button" className="button" onClick={onClose}>
            閉じる
          </button>
        </div>
      </form>
    </section>
  );
}
