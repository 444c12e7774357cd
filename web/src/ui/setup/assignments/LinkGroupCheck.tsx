// Link groups whose lessons cannot share their periods, above the tabs: the solver
// refuses such groups, so the screen says so before a build is tried.

import { useId, useMemo } from "react";
import { linkGroupIssues, linkGroupIssueText } from "../../../app/checks";
import { useAppState } from "../../../app/state/AppStateProvider";

export function LinkGroupCheck() {
  const state = useAppState();
  const titleId = useId();
  const lines = useMemo(
    () => linkGroupIssues(state.assignments).map((issue) => linkGroupIssueText(state, issue)),
    [state],
  );
  if (lines.length === 0) return null;
  return (
    <section className="setup-warning link-group-check" aria-labelledby={titleId}>
      <h2 id={titleId}>同時に動かす授業に、そろっていない所があります</h2>
      <p>このままでは、自動で組めません。下の授業を「編集」で開いて、週コマ数・回の切り方・担当をそろえてください。</p>
      <ul>
        {lines.map((line, at) => (
          <li key={at}>{line}</li>
        ))}
      </ul>
    </section>
  );
}
