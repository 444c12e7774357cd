// The figures of the timetable and the one line that sums them up.

import type { BuildStatus } from "../../../app/progress/buildStatus";
import { summaryLine, timetableFigures } from "../../../app/timetable/pageFigures";

export function BuildSummary({ status, canBuild }: { status: BuildStatus; canBuild: boolean }) {
  return (
    <section className="build-summary" aria-label="時間割の状態">
      <dl className="figures">
        {timetableFigures(status).map((figure) => (
          <div key={figure.label} className={`figure${figure.state === "要確認" ? " figure-attention" : ""}`}>
            <dt>{figure.label}</dt>
            <dd>
              <span className="figure-value">{figure.value}</span> {figure.unit}
              {figure.state !== undefined && <span className="figure-state">{figure.state}</span>}
            </dd>
          </div>
        ))}
      </dl>
      <p className="summary-line">{summaryLine(status, canBuild)}</p>
    </section>
  );
}
