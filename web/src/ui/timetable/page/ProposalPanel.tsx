// A result that would replace the existing timetable, waiting to be adopted or dropped.

import { proposalFigures, proposalLead, type Proposal } from "../../../app/timetable/proposal";
import { LIST_LIMITS, shortList } from "../../../app/timetable/shortList";
import { ShortListView } from "./ShortListView";

export interface ProposalPanelProps {
  readonly proposal: Proposal;
  readonly building: boolean;
  readonly onAdopt: () => void;
  readonly onDrop: () => void;
}

export function ProposalPanel({ proposal, building, onAdopt, onDrop }: ProposalPanelProps) {
  const { report } = proposal;
  const remarks = [...report.unplaced, ...(report.pullout?.reasons ?? []), ...report.notes];
  return (
    <section className="card proposal-panel" aria-labelledby="proposal-heading">
      <h2 id="proposal-heading">組み直した案ができました（まだ採っていません）</h2>
      <p>
        {proposalLead(proposal.mode)}
        この案を採ると、いまの時間割が置き換わります。
      </p>
      <dl className="figures">
        {proposalFigures(proposal).map((figure) => (
          <div key={figure.label} className="figure">
            <dt>{figure.label}</dt>
            <dd>{figure.value}</dd>
          </div>
        ))}
      </dl>
      {remarks.length > 0 && <ShortListView list={shortList(remarks, LIST_LIMITS.proposal)} />}
      <div className="panel-buttons">
        <button type="button" className="button button-primary" disabled={building} onClick={onAdopt}>
          この案を採る
        </button>
        <button type="button" className="button" onClick={onDrop}>
          やめる（いまの時間割のまま）
        </button>
      </div>
    </section>
  );
}
