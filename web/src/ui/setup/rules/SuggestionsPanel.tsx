// "よくある決まりの候補": rules suggested by the subjects' names, applied only when checked.

import { useId, useState } from "react";
import type { Suggestion, SubjectRuleActions } from "../../../app/setup/subjectRules";

export function SuggestionsPanel({ suggestions, actions }: { suggestions: readonly Suggestion[]; actions: SubjectRuleActions }) {
  const titleId = useId();
  const [checked, setChecked] = useState<ReadonlySet<string>>(new Set());
  // Suggestions that went (their rule applied) are no longer checked.
  const chosen = suggestions.filter((suggestion) => checked.has(suggestion.key));
  if (suggestions.length === 0) return null;

  const toggle = (key: string, on: boolean) => {
    const next = new Set(checked);
    if (on) next.add(key);
    else next.delete(key);
    setChecked(next);
  };
  const apply = async () => {
    const applied = await actions.apply(`選んだ候補（${chosen.length}件）`, chosen.map((suggestion) => suggestion.rule));
    if (applied) setChecked(new Set());
  };

  return (
    <section className="setup-panel rules-suggestions" aria-labelledby={titleId}>
      <h2 id={titleId}>よくある決まりの候補（{suggestions.length} 件）</h2>
      <p className="setup-field-hint">
        科目の名前から選んだ候補です。勝手には当てはめません。学校のやり方に合うものだけを選んで、当てはめてください。
      </p>
      <ul className="rules-suggestion-list">
        {suggestions.map((suggestion, at) => (
          <li key={suggestion.key}>
            <label className="setup-check">
              <input
                type="checkbox"
                checked={checked.has(suggestion.key)}
                aria-describedby={`${titleId}-${at}`}
                onChange={(event) => toggle(suggestion.key, event.target.checked)}
              />
              <span>
                {suggestion.rowLabel} → {suggestion.action}
              </span>
            </label>
            <p id={`${titleId}-${at}`} className="rules-suggestion-reason">
              {suggestion.reason}
            </p>
          </li>
        ))}
      </ul>
      <div className="setup-buttons">
        <button type="button" className="button button-primary" disabled={chosen.length === 0} onClick={() => void apply()}>
          選んだ候補を当てはめる（{chosen.length} 件）
        </button>
        <button
          type="button"
          className="button"
          disabled={chosen.length === suggestions.length}
          onClick={() => setChecked(new Set(suggestions.map((suggestion) => suggestion.key)))}
        >
          すべて選ぶ
        </button>
        <button type="button" className="button" disabled={chosen.length === 0} onClick={() => setChecked(new Set())}>
          選択をやめる
        </button>
      </div>
    </section>
  );
}
