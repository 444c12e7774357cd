// Panel "よくある例": rules offered from the subjects' names, each added only on request.

import { useId } from "react";
import { atRuleLimit } from "../../../app/setup/adjacencyRuleEdits";
import { addSuggestion, adjacencySuggestions, suggestionGroupsText } from "../../../app/setup/adjacencySuggestions";
import { useAppState } from "../../../app/state/AppStateProvider";
import { useCommands } from "../../../app/commands";
import type { ApplyRules } from "./AdjacencyPage";
import { RULES_TITLE } from "./RulePanel";

export function SuggestionPanel({ onApply }: { onApply: ApplyRules }) {
  const state = useAppState();
  const { notify } = useCommands();
  const titleId = useId();
  const suggestions = adjacencySuggestions(state);
  if (suggestions.length === 0) return null;
  const full = atRuleLimit(state.settings);
  return (
    <section className="setup-panel" aria-labelledby={titleId}>
      <h2 id={titleId}>
        よくある例（{suggestions.length} 件）
      </h2>
      <p className="setup-field-hint">科目の名前から選んだ例です。勝手には入れません。学校のやり方に合うものだけを足してください。足したあとで、グループの中身を直せます。</p>
      <ul className="setup-list rule-list">
        {suggestions.map((suggestion) => {
          const textId = `${titleId}-${suggestion.key}`;
          return (
            <li key={suggestion.key} className="setup-row">
              <div className="setup-row-main">
                <p id={textId} className="rule-text">
                  <span className={`setup-chip rule-tag rule-tag-${suggestion.kind}`}>{suggestion.kind === "avoid" ? "続けない" : "続けたい"}</span>
                  {suggestion.text}
                </p>
                <p className="rule-count">{suggestion.reason}</p>
                <p className="rule-groups">{suggestionGroupsText(suggestion)}</p>
              </div>
              <button
                type="button"
                className="button button-small"
                aria-describedby={textId}
                disabled={full}
                onClick={() => {
                  const added = addSuggestion(state.settings, suggestion);
                  if ("refused" in added) notify(added.refused);
                  else onApply(added.settings, added.message);
                  // The example leaves the list once its rule is in effect; the rule is shown above.
                  document.getElementById(RULES_TITLE)?.focus();
                }}
              >
                この例を足す
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
