// "/curriculum/new": a new document from the preset of a kind of school, with its columns
// made here before it is created.

import { createLazyRoute, Link, useNavigate } from "@tanstack/react-router";
import { useId, useState } from "react";
import { canRemoveColumns, defaultColumns, newColumn, patchColumn } from "../../app/curriculum/columns";
import { SCHOOL_TYPES } from "../../app/curriculum/schoolTypes";
import type { GradeColumn, SchoolType } from "../../app/curriculum/types";
import { useCurriculumDispatch } from "../../app/curriculum/useCurriculum";
import { PageFrame } from "../shell/PageFrame";
import { ColumnEditor, type ColumnEdits } from "./ColumnEditor";
import "./curriculum.css";

const newUuid = () => crypto.randomUUID();

export function NewDocumentPage() {
  const dispatch = useCurriculumDispatch();
  const navigate = useNavigate();
  const nameId = useId();
  const [name, setName] = useState(() => `${new Date().getFullYear()}年度 教育課程表`);
  const [schoolType, setSchoolType] = useState<SchoolType>("highschool_general");
  const [columns, setColumns] = useState<GradeColumn[]>(() => defaultColumns(3, newUuid));

  const edits: ColumnEdits = {
    add: (request) => setColumns((old) => [...old, newColumn(old, request, newUuid())]),
    update: (columnId, patch) => setColumns((old) => patchColumn(old, columnId, patch)),
    remove: (ids) => setColumns((old) => (canRemoveColumns(old, ids) ? old.filter((column) => !ids.includes(column.id)) : old)),
  };
  const ready = name.trim() !== "" && columns.length > 0;
  const create = () => {
    const id = newUuid();
    dispatch({ type: "createDocument", payload: { id, name, schoolType, gradeColumns: columns } });
    void navigate({ to: "/curriculum/$id", params: { id } });
  };

  return (
    <div className="curriculum-page">
      <Link to="/curriculum" className="back-link">
        ← 教育課程表の書類へ戻る
      </Link>
      <PageFrame title="書類を新しく作る">
        <div className="new-document">
          <div className="field">
            <label htmlFor={nameId} className="field-label">
              書類名
            </label>
            <input
              id={nameId}
              className="text-field"
              value={name}
              placeholder="例: 2026年度 普通科 教育課程表"
              onChange={(event) => setName(event.currentTarget.value)}
            />
          </div>
          <fieldset className="school-types">
            <legend className="field-label">学校種別</legend>
            {SCHOOL_TYPES.map((info) => (
              <label key={info.type} className={`school-type${info.type === schoolType ? " school-type-chosen" : ""}`}>
                <input
                  type="radio"
                  name="schoolType"
                  value={info.type}
                  checked={info.type === schoolType}
                  onChange={() => setSchoolType(info.type)}
                />
                <span className="school-type-label">{info.label}</span>
                <span className="school-type-description">{info.description}</span>
              </label>
            ))}
          </fieldset>
          <section className="field" aria-labelledby={`${nameId}-columns`}>
            <h2 id={`${nameId}-columns`} className="field-label">
              学年・学科・コース
            </h2>
            <p className="field-note">
              まず学年を作り、その中に学科、さらに必要なコースを追加してください。コース名が不要なら空欄でも構いません。
            </p>
            <ColumnEditor columns={columns} edits={edits} courseCounts={false} />
          </section>
          <div className="form-buttons">
            <button type="button" className="button button-primary" disabled={!ready} onClick={create}>
              作成する
            </button>
            <Link to="/curriculum" className="button">
              やめる
            </Link>
          </div>
        </div>
      </PageFrame>
    </div>
  );
}

export const Route = createLazyRoute("/curriculum/new")({ component: NewDocumentPage });
