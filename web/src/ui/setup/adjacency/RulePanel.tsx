// Panel "決まり（n 件）": the stored rules with what the present timetable does to each,
// and the form that adds a rule between two groups or whole subject areas.

import { useId, useState } from "react";
import { useCommands } from "../../../app/commands";
import {
  addRule,
  areaChoice,
  atRuleLimit,
  DUPLICATE_RULE,
  EMPTY_RULE_DRAFT,
  groupChoice,
  NO_RULE_YET,
  removeRule,
  RULE_LIMIT,
  rulePreview,
  ruleRows,
  withBothOrders,
  type RuleDraft,
} from "../../../app/setup/adjacencyRuleEdits";
import { groupName, subjectAreas } from "../../../app/setup/subjectGroups";
import { useAppState } from "../../../app/state/AppStateProvider";
import type { AdjacencyKind } from "../../../model";
import { SetupField } from "../SetupField";
import { useListFocus } from "../useListFocus";
import type { ApplyRules } from "./AdjacencyPage";

/** The id of the rules' heading, where the focus goes after an example is added. */
export const RULES_TITLE = "adjacency-rules";

export function RulePanel({ onApply }: { onApply: ApplyRules }) {
  const state = useAppState();
  const titleId = RULES_TITLE;
  const focus = useListFocus();
  const rows = ruleRows(state);

  return (
    <section className="setup-panel" aria-labelledby={titleId}>
      <h2 id={titleId} tabIndex={-1} ref={focus.heading}>
        決まり（{rows.length} 件）
      </h2>
      {rows.length === 0 ? (
        <p className="setup-empty">まだ決まりがありません。下の欄で足すか、よくある例から選んでください。</p>
      ) : (
        <ul className="setup-list rule-list">
          {rows.map((row, at) => {
            const textId = `${titleId}-${row.rule.id}`;
            return (
              <li key={row.rule.id} className="setup-row">
                <div className="setup-row-main">
                  <p id={textId} className="rule-text">
                    <span className={`setup-chip rule-tag rule-tag-${row.rule.kind}`}>{row.rule.kind === "avoid" ? "続けない" : "続けたい"}</span>
                    {row.text}
                  </p>
                  {row.count !== undefined && <p className="rule-count">{row.count}</p>}
                  {!row.inEffect && <p className="rule-idle">いまは効きません。グループが消えたか、グループに科目が入っていません。</p>}
                </div>
                <label className="setup-check rule-order">
                  <input
                    type="checkbox"
                    checked={!row.rule.ordered}
                    aria-describedby={textId}
                    onChange={(event) => onApply(withBothOrders(state.settings, row.rule.id, event.target.checked))}
                  />
                  どちらの順でも
                </label>
                <button
                  ref={focus.item(row.rule.id)}
                  type="button"
                  className="button button-small"
                  aria-describedby={textId}
                  onClick={() => {
                    focus.afterRemoving(rows.map((entry) => entry.rule), at);
                    const removed = removeRule(state.settings, row.rule);
                    onApply(removed.settings, removed.message);
                  }}
                >
                  消す
                </button>
              </li>
            );
          })}
        </ul>
      )}
      <RuleForm onApply={onApply} />
    </section>
  );
}

function RuleForm({ onApply }: { onApply: ApplyRules }) {
  const state = useAppState();
  const { notify } = useCommands();
  const titleId = useId();
  const [draft, setDraft] = useState<RuleDraft>(EMPTY_RULE_DRAFT);
  const preview = rulePreview(state.settings, draft);
  const full = atRuleLimit(state.settings);
  const groups = state.settings.subjectGroups ?? [];
  const areas = subjectAreas(state.subjects);
  const choices = (
    <>
      <option value="">選んでください</option>
      {groups.length > 0 && (
        <optgroup label="作ったグループ">
          {groups.map((group) => (
            <option key={group.id} value={groupChoice(group)}>
              {groupName(group)}
            </option>
          ))}
        </optgroup>
      )}
      {areas.length > 0 && (
        <optgroup label="教科まるごと">
          {areas.map((area) => (
            <option key={area} value={areaChoice(area)}>
              教科「{area}」の科目すべて
            </option>
          ))}
        </optgroup>
      )}
    </>
  );
  const add = () => {
    const added = addRule(state.settings, draft);
    if ("refused" in added) {
      notify(added.refused);
      return;
    }
    onApply(added.settings, added.message);
    setDraft({ ...draft, first: "", second: "" });
  };

  return (
    <form
      className="rule-form"
      aria-labelledby={titleId}
      onSubmit={(event) => {
        event.preventDefault();
        add();
      }}
    >
      <h3 id={titleId}>決まりを足す</h3>
      <div className="rule-form-fields">
        <SetupField label={`このグループの授業の${draft.bothOrders ? "前後に" : "すぐあとに"}`}>
          {(control) => (
            <select {...control} value={draft.first} onChange={(event) => setDraft({ ...draft, first: event.target.value })}>
              {choices}
            </select>
          )}
        </SetupField>
        <SetupField label="このグループの授業を">
          {(control) => (
            <select {...control} value={draft.second} onChange={(event) => setDraft({ ...draft, second: event.target.value })}>
              {choices}
            </select>
          )}
        </SetupField>
        <SetupField label="どうするか">
          {(control) => (
            <select {...control} value={draft.kind} onChange={(event) => setDraft({ ...draft, kind: event.target.value as AdjacencyKind })}>
              <option value="avoid">続けない</option>
              <option value="prefer">続けたい</option>
            </select>
          )}
        </SetupField>
      </div>
      <label className="setup-check">
        <input type="checkbox" checked={draft.bothOrders} onChange={(event) => setDraft({ ...draft, bothOrders: event.target.checked })} />
        どちらの順でも同じに扱う（外すと、上の順のときだけを見ます）
      </label>
      <p className="rule-preview" aria-live="polite">
        {preview.text === undefined ? NO_RULE_YET : `足す決まり: ${preview.text}`}
      </p>
      {preview.duplicate && <p className="setup-field-error">{DUPLICATE_RULE}</p>}
      {full && <p className="setup-field-error">{RULE_LIMIT}</p>}
      <div className="setup-buttons">
        <button type="submit" className="button button-primary" disabled={preview.text === undefined || preview.duplicate || full}>
          この決まりを足す
        </button>
      </div>
    </form>
  );
}
