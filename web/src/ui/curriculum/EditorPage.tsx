// "/curriculum/$id": one curriculum document, edited in place. Every edit is sent at once.

import { createLazyRoute, Link, useParams } from "@tanstack/react-router";
import { useCallback } from "react";
import { canRemoveColumns } from "../../app/curriculum/columns";
import { stampMoment } from "../../app/curriculum/dates";
import { isJuniorHigh, schoolTypeLabel } from "../../app/curriculum/schoolTypes";
import type { CurriculumDocument } from "../../app/curriculum/types";
import { useCurriculum, useCurriculumDispatch } from "../../app/curriculum/useCurriculum";
import { ColumnEditor, type ColumnEdits } from "./ColumnEditor";
import { CreditTable } from "./CreditTable";
import { DocumentName } from "./DocumentName";
import { ExportWorkbookButton } from "./ExportWorkbookButton";
import { HoursTable } from "./HoursTable";
import { Loading } from "./Loading";
import "./curriculum.css";

const NOTE_CREDITS =
  "各セルをクリックして単位数・科目名などを直接編集できます。「Excelエクスポート」で文科省様式に近い形式でダウンロードできます。";
const NOTE_HOURS = "各セルをクリックして授業時数を直接編集できます。「Excelエクスポート」で文科省様式に近い形式でダウンロードできます。";

export function EditorPage() {
  const { id } = useParams({ from: "/curriculum/$id" });
  const { documents, hydrated } = useCurriculum();
  const document = documents.find((candidate) => candidate.id === id);
  if (!hydrated) return <div className="page">{<Loading />}</div>;
  if (document === undefined) {
    return (
      <div className="page">
        <p>教育課程表が見つかりません。</p>
        <Link to="/curriculum">一覧へ戻る</Link>
      </div>
    );
  }
  return <Editor document={document} />;
}

function Editor({ document }: { document: CurriculumDocument }) {
  const dispatch = useCurriculumDispatch();
  const docId = document.id;
  const columns = document.gradeColumns;
  const edits: ColumnEdits = {
    add: (column) => dispatch({ type: "addGradeColumn", payload: { docId, column } }),
    update: (columnId, patch) => dispatch({ type: "updateGradeColumn", payload: { docId, columnId, patch } }),
    remove: (ids) => {
      if (!canRemoveColumns(columns, ids)) return;
      for (const columnId of ids) dispatch({ type: "deleteGradeColumn", payload: { docId, columnId } });
    },
  };
  const rename = useCallback((name: string) => dispatch({ type: "renameDocument", payload: { id: docId, name } }), [dispatch, docId]);
  const juniorHigh = isJuniorHigh(document);

  return (
    <div className="page curriculum-editor">
      <header className="editor-head">
        <Link to="/curriculum" className="back-link">
          書類の一覧
        </Link>
        <div className="editor-title">
          <span className="editor-caption">教育課程表</span>
          <DocumentName name={document.name} onRename={rename} />
          <span className="tag">{schoolTypeLabel(document.schoolType)}</span>
          <span className="editor-spacer" />
          <ExportWorkbookButton document={document} />
        </div>
        <p className="lead">{juniorHigh ? NOTE_HOURS : NOTE_CREDITS}</p>
      </header>
      <section className="card column-section" aria-labelledby="column-section-title">
        <h2 id="column-section-title">学年・学科・コース</h2>
        <p className="field-note">学年ごとに学科をまとめ、その中にコースを追加できます。コース名が不要なら空欄のまま使えます。</p>
        <ColumnEditor columns={columns} edits={edits} courseCounts />
      </section>
      {juniorHigh ? <HoursTable document={document} /> : <CreditTable document={document} />}
      <p className="editor-updated">最終更新: {stampMoment(document.updatedAt)}</p>
    </div>
  );
}

export const Route = createLazyRoute("/curriculum/$id")({ component: EditorPage });
