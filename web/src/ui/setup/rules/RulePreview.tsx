// "当てはめると、こうなります": the report of a trial application, notes marked as warnings.

import { useId } from "react";
import { reportLines, type RuleReport } from "../../../app/setup/subjectRules";

export function RulePreview({ report, empty }: { report: RuleReport | null; empty: string }) {
  const titleId = useId();
  return (
    <section className="rules-preview" aria-labelledby={titleId}>
      <h3 id={titleId}>当てはめると、こうなります</h3>
      {report === null ? (
        <p className="setup-empty">{empty}</p>
      ) : (
        <ul>
          {reportLines(report).map((line, at) => (
            <li key={at} className={line.note ? "rules-preview-note" : undefined}>
              {line.note && (
                <span role="img" aria-label="注意">
                  ⚠{" "}
                </span>
              )}
              {line.text}
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
