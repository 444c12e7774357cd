// The adjacency and pull-out panels, on the timetable the page shows.

import { Link } from "@tanstack/react-router";
import { ADJACENCY_HITS_NOTE, PULLOUT_HITS_INTRO, type AdjacencyPanel, type PulloutPanel } from "../../../app/timetable/rulePanels";
import { ShortListView } from "./ShortListView";

export function AdjacencyPanelView({ panel }: { panel: AdjacencyPanel }) {
  return (
    <section className="card rule-panel" aria-labelledby="adjacency-panel-heading">
      <h2 id="adjacency-panel-heading">{panel.title}</h2>
      <ul className="rule-lines">
        {panel.lines.map((line) => (
          <li key={line.text}>
            <Sign ok={line.ok} />
            {line.text}
          </li>
        ))}
      </ul>
      {panel.hasHits && (
        <details>
          <summary>決まりごとの数と、当たっている所を見る</summary>
          <ul>
            {panel.rules.map((rule) => (
              <li key={rule}>{rule}</li>
            ))}
          </ul>
          <ShortListView list={panel.hits} className="rule-hits" />
          <p className="note">{ADJACENCY_HITS_NOTE}</p>
          <Link to="/setup/adjacency">決まりを直す</Link>
        </details>
      )}
    </section>
  );
}

export function PulloutPanelView({ panel }: { panel: PulloutPanel }) {
  return (
    <section className="card rule-panel" aria-labelledby="pullout-panel-heading">
      <h2 id="pullout-panel-heading">{panel.title}</h2>
      <p>
        {panel.counted && <Sign ok={!panel.broken} />}
        {panel.status}
      </p>
      {panel.short.length > 0 && (
        <ul>
          {panel.short.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
      )}
      {panel.broken && (
        <>
          <p className="warning">{PULLOUT_HITS_INTRO}</p>
          <ShortListView list={panel.hits} className="rule-hits" />
        </>
      )}
      {panel.setupIssues.length > 0 && (
        <ul className="rule-issues">
          {panel.setupIssues.map((issue) => (
            <li key={issue}>{issue}</li>
          ))}
        </ul>
      )}
      <Link to="/setup/pullout">取り出しの設定を見る・直す</Link>
    </section>
  );
}

/** The warning or success sign before a count. */
export function Sign({ ok }: { ok: boolean }) {
  return (
    <span className={`sign ${ok ? "sign-ok" : "sign-warn"}`} role="img" aria-label={ok ? "問題なし" : "要確認"}>
      {ok ? "✓" : "!"}
    </span>
  );
}
