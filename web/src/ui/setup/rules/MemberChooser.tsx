// The lessons of one row a rule is for: the quick picks, the list of lessons with a check
// box each, and how many of them the rule will reach.

import { useId } from "react";
import { memberLines, memberPicks, memberStatus, OWN_CHOICE, type RuleGroup, type SchoolFacts } from "../../../app/setup/subjectRules";
import { SetupField } from "../SetupField";

interface MemberChooserProps {
  facts: SchoolFacts;
  row: RuleGroup;
  pick: string;
  chosen: readonly string[];
  onChange(pick: string, chosen: string[]): void;
}

export function MemberChooser({ facts, row, pick, chosen, onChange }: MemberChooserProps) {
  const titleId = useId();
  const picks = memberPicks(facts, row);
  const lines = memberLines(facts, row);
  const groups = [...new Set(picks.flatMap((entry) => (entry.group === null ? [] : [entry.group])))];
  const option = (entry: (typeof picks)[number]) => (
    <option key={entry.value} value={entry.value}>
      {entry.label}
    </option>
  );
  const toggle = (id: string, checked: boolean) => {
    const next = new Set(chosen);
    if (checked) next.add(id);
    else next.delete(id);
    onChange(OWN_CHOICE, lines.flatMap((line) => (next.has(line.id) ? [line.id] : [])));
  };
  return (
    <section className="rules-members" aria-labelledby={titleId}>
      <h3 id={titleId}>当てる授業（{row.members.length} 件）</h3>
      <p className="setup-field-hint">
        はじめは、すべての授業に当てます。一部のクラスだけ別の決まりにするときは、当てる授業を選んでください
        {row.kind === "elective" && "（選択の群では、回の切り方は、選んだ授業と同じ組の授業すべてに当てます）"}。
      </p>
      <div className="rules-members-picks">
        <SetupField label="まとめて選ぶ">
          {(control) => (
            <select
              {...control}
              value={pick}
              onChange={(event) => {
                const entry = picks.find((candidate) => candidate.value === event.target.value);
                onChange(event.target.value, entry?.ids === null || entry === undefined ? [...chosen] : [...entry.ids]);
              }}
            >
              {picks.filter((entry) => entry.group === null).map(option)}
              {groups.map((group) => (
                <optgroup key={group} label={group}>
                  {picks.filter((entry) => entry.group === group).map(option)}
                </optgroup>
              ))}
            </select>
          )}
        </SetupField>
        <button type="button" className="button button-small" onClick={() => onChange(OWN_CHOICE, [])}>
          すべて外す
        </button>
      </div>
      <ul className="rules-member-list">
        {lines.map((line) => (
          <li key={line.id}>
            <label className="setup-check">
              <input type="checkbox" checked={chosen.includes(line.id)} onChange={(event) => toggle(line.id, event.target.checked)} />
              <span>
                <span className="rules-member-label">{line.label}</span>
                <span className="rules-member-detail">{line.detail}</span>
              </span>
            </label>
          </li>
        ))}
      </ul>
      <p className="rules-members-status" role="status">
        {memberStatus(row.members.length, chosen.length)}
      </p>
    </section>
  );
}
