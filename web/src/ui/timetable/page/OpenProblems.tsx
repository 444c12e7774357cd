// A timetable that is not finished: its conflicts, and the lessons that could not be placed.

import { Link } from "@tanstack/react-router";
import type { BuildStatus } from "../../../app/progress/buildStatus";
import { LIST_LIMITS, shortList } from "../../../app/timetable/shortList";
import { ShortListView } from "./ShortListView";

/** The warnings' list opens by itself when it is this short. */
const OPEN_UP_TO = 5;

export interface OpenProblemsProps {
  readonly status: BuildStatus;
  readonly warnings: readonly string[];
  /** "{classes} {subject}：あと {k} コマ" for the lessons short of periods. */
  readonly shortLessons: readonly string[];
  readonly onNextConflict: () => void;
}

export function OpenProblems({ status, warnings, shortLessons, onNextConflict }: OpenProblemsProps) {
  return (
    <section className="card open-problems" aria-label="直す所">
      {status.conflictCount > 0 && (
        <div className="open-problems-conflicts">
          <p>
            <strong>衝突が {status.conflictCount} 件あります。</strong>
            教員・教室・クラスが同じ時間に重なっているか、授業を入れない時間に置かれています。表では赤い破線の枠で示しています。
          </p>
          <button type="button" className="button" onClick={onNextConflict}>
            次の衝突へ
          </button>
        </div>
      )}
      {warnings.length > 0 ? (
        <details open={warnings.length <= OPEN_UP_TO}>
          <summary>置けなかった授業（{warnings.length} 件）</summary>
          <ShortListView list={shortList(warnings, LIST_LIMITS.page)} />
        </details>
      ) : (
        status.unplacedCount > 0 && (
          <details>
            <summary>置けなかった授業（{status.unplacedCount} コマ）</summary>
            <p>次の授業は、週コマ数より置いてあるコマが少なくなっています。表の空きのコマを押して入れるか、もう一度自動で組んでください。</p>
            <ShortListView list={shortList(shortLessons, LIST_LIMITS.page)} />
          </details>
        )
      )}
      <p className="note">
        置けないときは、教員の「授業を入れない時間」や、教室・週コマ数を<Link to="/setup/assignments">準備</Link>で見直してください。
      </p>
    </section>
  );
}
