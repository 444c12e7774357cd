// The rule editor under a row (or for several checked rows): which lessons, how their
// weekly periods are split, which classes are joined, how an elective group is merged,
// how many teachers, the same-day rule; the preview of what applying would change.

import { useMemo, useState } from "react";
import { sessionText } from "../../../app/checks";
import { sessionChoices, splitKey } from "../../../app/setup/sessionChoices";
import {
  ALL_MEMBERS,
  applyRules,
  choicesAfterApplying,
  choosesNothing,
  defaultPairs,
  nameList,
  rulesFrom,
  rulesName,
  shapeCounts,
  UNCHANGED,
  type RuleChoices,
  type RuleGroup,
  type SchoolFacts,
  type SubjectRuleActions,
} from "../../../app/setup/subjectRules";
import type { Store } from "../../../model";
import { MemberChooser } from "./MemberChooser";
import { PairChooser } from "./PairChooser";
import { RulePreview } from "./RulePreview";
import { ChoiceField } from "./ChoiceField";

const SESSION_OPTIONS = [
  ["keep", "そのまま"],
  ["single", "1コマずつ（同じ日には1回）"],
  ["one2", "2コマ続きを1回だけ（週4→2+1+1）"],
  ["prefer2", "2コマ続きを優先（週3→2+1、週4→2+2）"],
  ["prefer3", "3コマ続きを優先（週3→3、週5→3+2）"],
  ["all", "全部続ける"],
] as const;
const SHAPE_OPTION = ["shape", "形を、週コマ数ごとに選ぶ（2+1+1 など）"] as const;
const FOUR_OPTIONS = [
  ["2+2", "2+2（2コマ続きが2回）"],
  ["3+1", "3+1（3コマ続きと1コマ）"],
] as const;
const JOIN_OPTIONS = [
  ["keep", "そのまま"],
  ["perClass", "クラスごと（合同にしない）"],
  ["program", "同じ学科のクラスで合同"],
  ["pairs", "2クラスずつ合同（組を選べます）"],
  ["grade", "学年でまとめて合同"],
] as const;
const MERGE_OPTIONS = [
  ["keep", "そのまま"],
  ["perClass", "クラスごと"],
  ["program", "同じ学科でまとめる"],
  ["grade", "学年でまとめる"],
] as const;
const COUNT_OPTIONS = [["", "そのまま"], ...[1, 2, 3, 4].map((count) => [String(count), `${count}人`] as const)] as const;
const SAME_DAY_OPTIONS = [
  ["keep", "そのまま"],
  ["avoid", "同じ日には1回（基本）"],
  ["allow", "同じ日に2回あってよい（例外）"],
] as const;

interface RuleEditorProps {
  store: Store;
  facts: SchoolFacts;
  /** The rows the rules are for: one row, or the checked rows. */
  rows: readonly RuleGroup[];
  actions: SubjectRuleActions;
  label: string;
  onClose(): void;
}

export function RuleEditor({ store, facts, rows, actions, label, onClose }: RuleEditorProps) {
  const [choices, setChoices] = useState<RuleChoices>(UNCHANGED);
  const [pick, setPick] = useState(ALL_MEMBERS);
  const [chosen, setChosen] = useState<readonly string[] | null>(null);
  const single = rows.length === 1 ? rows[0]! : undefined;
  const members = single?.members ?? [];
  // Lessons that went (joined into others) are no longer chosen.
  const chosenNow = chosen === null ? members.map((member) => member.id) : members.flatMap((member) => (chosen.includes(member.id) ? [member.id] : []));
  const subset = single !== undefined && members.length > 1 && chosenNow.length < members.length ? chosenNow : null;
  const change = (next: Partial<RuleChoices>) => setChoices((current) => ({ ...current, ...next }));

  const targets = subset === null ? rows.flatMap((row) => row.members) : members.filter((member) => subset.includes(member.id));
  const weeklies = targets.map((member) => member.weeklyPeriods);
  const shapes = shapeCounts(weeklies);
  const hasSubject = rows.some((row) => row.kind === "subject");
  const hasElective = rows.some((row) => row.kind === "elective");
  const pairRow = single?.kind === "subject" && choices.join === "pairs" && subset === null ? single : undefined;

  const rules = rulesFrom(rows, choices, subset);
  const nothing = choosesNothing(choices, subset !== null);
  const noneChosen = subset !== null && subset.length === 0;
  // The trial is the whole application: run it again only when the store or the rules change.
  const rulesKey = nothing || noneChosen ? null : JSON.stringify(rules);
  const trial = useMemo(() => (rulesKey === null ? null : applyRules(store, rules)), [store, rulesKey]); // rules go with their key

  const apply = async () => {
    if (!(await actions.apply(rulesName(rows, subset === null ? null : subset.length), rules))) return;
    if (single === undefined) {
      onClose();
      return;
    }
    if (choices.join !== "keep" || choices.merge !== "keep") {
      setPick(ALL_MEMBERS);
      setChosen(null);
    }
    setChoices(choicesAfterApplying(choices));
  };

  return (
    <section className="rules-editor" aria-label={label}>
      {single === undefined && (
        <p className="rules-editor-lead">
          {rows.length} 行をまとめて変えます：{nameList(rows.map((row) => row.label), 8, "・", "科目")}
        </p>
      )}
      {single !== undefined && members.length > 1 && (
        <MemberChooser
          facts={facts}
          row={single}
          pick={pick}
          chosen={chosenNow}
          onChange={(nextPick, nextChosen) => {
            setPick(nextPick);
            setChosen(nextChosen);
          }}
        />
      )}
      <div className="rules-editor-fields">
        <ChoiceField
          label="回の切り方"
          hint="続きコマは、教員から「続けて」と依頼のあった授業に使います。"
          value={choices.sessions}
          options={shapes.length > 0 ? [...SESSION_OPTIONS, SHAPE_OPTION] : SESSION_OPTIONS}
          onChange={(sessions) => change({ sessions })}
        />
        {choices.sessions === "shape" &&
          shapes.map((weekly) => (
            <ChoiceField
              key={weekly}
              label={`週${weekly}コマの授業の切り方`}
              value={choices.shapes[weekly] ?? ""}
              options={[
                ["", "そのまま"],
                ...sessionChoices(weekly, store.settings.periodsPerDay).map((lengths) => [splitKey(lengths), `${splitKey(lengths)}（${sessionText(lengths)}）`] as const),
              ]}
              onChange={(split) => change({ shapes: { ...choices.shapes, [weekly]: split } })}
            />
          ))}
        {choices.sessions === "prefer3" && weeklies.includes(4) && (
          <ChoiceField label="週4コマの授業の切り方" value={choices.fourAs} options={FOUR_OPTIONS} onChange={(fourAs) => change({ fourAs })} />
        )}
        {hasSubject && (
          <ChoiceField
            label="合同にするクラス"
            hint={
              subset !== null
                ? "合同は、科目の全部に当てる決まりです。変えるときは、「まとめて選ぶ」を「すべての授業」に戻してください。"
                : "合同にすると、1件の授業にまとまります。教室は、体育館などの特別教室ならそのまま、学級の教室なら先頭のクラスの教室になります。"
            }
            value={choices.join}
            options={JOIN_OPTIONS}
            disabled={subset !== null}
            onChange={(join) => change({ join, ...(join === "pairs" && single?.kind === "subject" ? { pairs: defaultPairs(facts, single) } : {}) })}
          />
        )}
        {pairRow !== undefined && (
          <PairChooser facts={facts} row={pairRow} pairs={choices.pairs} onChange={(pairs) => change({ pairs })} />
        )}
        {hasElective && (
          <ChoiceField
            label="選択の群のまとめ方"
            hint={
              subset !== null
                ? "まとめ方は、群の全部に当てる決まりです。変えるときは、「まとめて選ぶ」を「すべての授業」に戻してください。"
                : "まとめると、同じ科目の授業が1件になり、教員と教室が少なくて済みます。"
            }
            value={choices.merge}
            options={MERGE_OPTIONS}
            disabled={subset !== null}
            onChange={(merge) => change({ merge })}
          />
        )}
        <div className="rules-teacher-count">
          <ChoiceField
            label="教員の人数（1件の授業に付ける数）"
            hint="増やすときは、その教科の仮の教員から、持ちコマの少ない順に足します。手で入れた教員は外しません。"
            value={choices.teacherCount === null ? "" : String(choices.teacherCount)}
            options={COUNT_OPTIONS}
            onChange={(count) => change({ teacherCount: count === "" ? null : Number(count) })}
          />
          <label className="setup-check">
            <input type="checkbox" checked={choices.addTeachers} onChange={(event) => change({ addTeachers: event.target.checked })} />
            足りなければ、仮の教員を増やす
          </label>
        </div>
        <ChoiceField
          label="同じ日の扱い"
          hint="続けて入れたい授業は、ここではなく「回の切り方」で指定します。"
          value={choices.sameDay}
          options={SAME_DAY_OPTIONS}
          onChange={(sameDay) => change({ sameDay })}
        />
      </div>
      <RulePreview
        report={trial === null ? null : trial.report}
        empty={nothing ? "変える所を、上の欄で選んでください。" : "当てる授業を、上の一覧で1件以上選んでください。"}
      />
      <div className="setup-buttons">
        <button type="button" className="button button-primary" disabled={trial === null || !trial.report.changes} onClick={() => void apply()}>
          確かめて、当てはめる
        </button>
        <button type="button" className="button" onClick={onClose}>
          {single === undefined ? "やめる" : "閉じる"}
        </button>
      </div>
    </section>
  );
}
