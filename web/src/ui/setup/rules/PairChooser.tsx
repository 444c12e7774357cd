// "2クラスずつ合同" on one subject: which classes are joined, as a pair number per class.

import { useId } from "react";
import { pairNumbers, type RuleGroup, type SchoolFacts } from "../../../app/setup/subjectRules";

interface PairChooserProps {
  facts: SchoolFacts;
  row: RuleGroup;
  pairs: Readonly<Record<string, number>>;
  onChange(pairs: Record<string, number>): void;
}

export function PairChooser({ facts, row, pairs, onChange }: PairChooserProps) {
  const titleId = useId();
  const numbers = Array.from({ length: pairNumbers(row) }, (_, at) => at + 1);
  return (
    <fieldset className="rules-pairs" aria-labelledby={titleId}>
      <legend id={titleId}>合同にする組（同じ番号のクラスが、合同になります）</legend>
      <div className="rules-pairs-classes">
        {row.classIds.map((classId) => (
          <label key={classId} className="rules-pair">
            <span>{facts.classLabel(classId)}</span>
            <select aria-label={`${facts.classLabel(classId)}の組`} value={pairs[classId] ?? 0} onChange={(event) => onChange({ ...pairs, [classId]: Number(event.target.value) })}>
              <option value={0}>合同にしない</option>
              {numbers.map((number) => (
                <option key={number} value={number}>
                  組{number}
                </option>
              ))}
            </select>
          </label>
        ))}
      </div>
    </fieldset>
  );
}
