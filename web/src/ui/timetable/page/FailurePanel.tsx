// A build that gave no timetable: why, with the details and where to mend them.

import { Link } from "@tanstack/react-router";
import type { SolveFailure } from "../../../app/solve";
import { LIST_LIMITS, shortList } from "../../../app/timetable/shortList";
import { ShortListView } from "./ShortListView";

export function FailurePanel({ failure, onClose }: { failure: SolveFailure; onClose: () => void }) {
  return (
    <section className="card failure-panel" role="alert" aria-labelledby="failure-heading">
      <h2 id="failure-heading">{failure.kind === "rejected" ? "組んだ結果を採りませんでした" : "組めませんでした"}</h2>
      <p>{failure.reason}</p>
      {failure.details.length > 0 && <ShortListView list={shortList(failure.details, LIST_LIMITS.failure)} />}
      {failure.kind === "blocked" && (
        <p className="panel-links">
          <Link to="/setup/assignments">「授業割り当て」を開く</Link>
          <Link to="/setup/fixed">「先に決めるコマ」を開く</Link>
        </p>
      )}
      <button type="button" className="button" onClick={onClose}>
        閉じる
      </button>
    </section>
  );
}
