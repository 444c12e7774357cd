// With the older method, the data it does not read is named, so nothing is lost
// without the user knowing.

import { IGNORED_FEATURES_TAIL } from "../../../app/timetable/methodNotes";
import { SOLVER_NOT_LOADED } from "../../../app/timetable/texts";

export function IgnoredFeatures({ parts, solverMissing }: { parts: readonly string[]; solverMissing: boolean }) {
  return (
    <section className="card notice-card" aria-labelledby="ignored-features-heading">
      <h2 id="ignored-features-heading">いままでの組み方では、使われない指定があります</h2>
      <p>
        {parts.join("、")}
        {IGNORED_FEATURES_TAIL}
      </p>
      <p>{solverMissing ? SOLVER_NOT_LOADED.notice : "「組み方の設定」で、新しい組み方に戻せます。"}</p>
    </section>
  );
}
