// "/curriculum/": the curriculum documents, one card each, with creating, reading in from
// an assistant's JSON, copying, opening and deleting (after asking).

import { createLazyRoute, Link } from "@tanstack/react-router";
import { columnsDescription } from "../../app/curriculum/columns";
import { stampDay } from "../../app/curriculum/dates";
import { schoolTypeLabel } from "../../app/curriculum/schoolTypes";
import type { CurriculumDocument } from "../../app/curriculum/types";
import { useCurriculum, useCurriculumDispatch } from "../../app/curriculum/useCurriculum";
import { useCommands } from "../../app/commands";
import { EmptyState, PageFrame } from "../shell/PageFrame";
import { JsonImportButton } from "./JsonImportDialog";
import { Loading } from "./Loading";
import "./curriculum.css";

export function DocumentListPage() {
  const { documents, hydrated } = useCurriculum();
  const buttons = (
    <>
      <JsonImportButton />
      <Link to="/curriculum/new" className="button button-primary">
        新しく作る
      </Link>
    </>
  );
  return (
    <div className="curriculum-page">
      <Link to="/setup/curriculum" className="back-link">
        ← 準備の「教育課程表」へ戻る
      </Link>
      <PageFrame
        title="教育課程表の書類"
        lead={
          <>
            学校全体の教育課程表を書類として作り、Excel に書き出せます。教育課程表から時間割の準備データを作るときは、
            <Link to="/start/curriculum">教育課程表から始める</Link>
            へ。
          </>
        }
        actions={buttons}
      >
        {!hydrated ? (
          <Loading />
        ) : documents.length === 0 ? (
          <EmptyState
            text={
              <>
                まだ書類がありません
                <br />
                新しく作るか、JSON から読み込んで、最初の書類を足してください
              </>
            }
            links={buttons}
          />
        ) : (
          <ul className="document-cards">
            {documents.map((document) => (
              <DocumentCard key={document.id} document={document} />
            ))}
          </ul>
        )}
      </PageFrame>
    </div>
  );
}

function DocumentCard({ document }: { document: CurriculumDocument }) {
  const dispatch = useCurriculumDispatch();
  const { confirm } = useCommands();
  const nameId = `document-name-${document.id}`;
  const remove = async () => {
    const yes = await confirm({
      title: `「${document.name}」を消しますか？`,
      body: ["この教育課程表の書類を消します。元には戻せません。"],
      confirmLabel: "消す",
      danger: true,
    });
    if (yes) dispatch({ type: "deleteDocument", payload: { id: document.id } });
  };
  return (
    <li className="card document-card">
      <h2 id={nameId} className="document-name">
        <Link to="/curriculum/$id" params={{ id: document.id }} className="card-link">
          {document.name}
        </Link>
      </h2>
      <p className="document-facts">
        <span className="tag">{schoolTypeLabel(document.schoolType)}</span>
        <span>{document.gradeCount}学年</span>
      </p>
      <p className="document-columns">{columnsDescription(document.gradeColumns)}</p>
      <p className="document-updated">更新: {stampDay(document.updatedAt)}</p>
      <div className="document-buttons">
        <button
          type="button"
          className="button button-small"
          aria-describedby={nameId}
          onClick={() => dispatch({ type: "duplicateDocument", payload: { id: document.id } })}
        >
          複製
        </button>
        <button type="button" className="icon-button" title="削除" aria-label="削除" aria-describedby={nameId} onClick={() => void remove()}>
          ×
        </button>
      </div>
    </li>
  );
}

export const Route = createLazyRoute("/curriculum/")({ component: DocumentListPage });
