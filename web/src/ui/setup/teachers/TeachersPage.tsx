// "/setup/teachers": teachers one at a time or from a pasted list, with their subject,
// the periods in which they must not teach and their limit of lessons in a row.

import { createLazyRoute } from "@tanstack/react-router";
import { useRef, useState } from "react";
import { useCommands } from "../../../app/commands";
import { EMPTY_TEACHER_FORM, removeTeacherRequest, teacherFormOf } from "../../../app/setup/teacherForm";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import type { Teacher } from "../../../model";
import { SetupStepBar } from "../../progress/SetupStepBar";
import { PageFrame } from "../../shell/PageFrame";
import { PasteTeachers } from "./PasteTeachers";
import { TeacherFormPanel } from "./TeacherFormPanel";
import { TeacherList } from "./TeacherList";
import "../setup.css";

export function TeachersPage() {
  const state = useAppState();
  const { teachers } = state;
  const dispatch = useAppDispatch();
  const { confirm } = useCommands();
  const [form, setForm] = useState(EMPTY_TEACHER_FORM);
  const [editingId, setEditingId] = useState<string>();
  const nameField = useRef<HTMLInputElement>(null);
  // A teacher deleted or replaced from elsewhere is no longer being edited.
  const editing = teachers.find((teacher) => teacher.id === editingId);
  const setTeachers = (next: Teacher[]) => dispatch({ type: "setTeachers", payload: next });
  const clear = () => {
    setForm(EMPTY_TEACHER_FORM);
    setEditingId(undefined);
  };

  return (
    <PageFrame
      setup
      title="教員"
      lead="氏名と担当の教科を登録します。授業を入れない時間と、同じ授業を何コマまで続けてよいかも、教員ごとに決められます。時間割を組むときと、衝突を調べるときに使います。"
    >
      <div className="setup-columns">
        <div>
          <TeacherFormPanel
            form={form}
            onForm={setForm}
            editing={editing}
            nameRef={nameField}
            onSubmit={(teacher) => {
              setTeachers(editing ? teachers.map((entry) => (entry.id === editing.id ? teacher : entry)) : [...teachers, teacher]);
              clear();
              nameField.current?.focus();
            }}
            onCancel={() => {
              clear();
              nameField.current?.focus();
            }}
          />
          <PasteTeachers />
        </div>
        <TeacherList
          editingId={editing?.id}
          onEdit={(teacher) => {
            setForm(teacherFormOf(teacher));
            setEditingId(teacher.id);
            nameField.current?.focus();
          }}
          onDelete={async (teacher, removing) => {
            const request = removeTeacherRequest(state, teacher);
            if (request !== null && !(await confirm(request))) return;
            if (teacher.id === editing?.id) clear();
            removing();
            setTeachers(teachers.filter((entry) => entry.id !== teacher.id));
          }}
        />
      </div>
      <SetupStepBar previous="/setup/rooms" next="/setup/assignments" />
    </PageFrame>
  );
}

export const Route = createLazyRoute("/setup/teachers")({ component: TeachersPage });
