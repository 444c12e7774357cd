// Step 4 of starting from curriculum tables: which grades of which tables, the class count
// of each column, the week, the homeroom periods and the teachers' load target.

import { useId } from "react";
import { DAY_KEYS, DAY_LABELS, type DayKey } from "../../model";
import type { ReadTable } from "../../app/curriculum/curriculumAnswer";
import { tableGrades, tableYear, type ColumnPlan, type Combined } from "../../app/curriculum/startColumns";
import { membersText } from "../../app/curriculum/startStore";
import { List, Step } from "./AnswerStep";
import { CLASS_COUNT_MAX, fieldNumber, type StartDraft, type StartSettings, yearLabel } from "./startDraft";

/** A field's text as the number it counts for, once the user leaves it. */
const settled = (text: string, min: number, max: number) => String(fieldNumber(text, min, max));

const WEEK_DAYS = DAY_KEYS.filter((day): day is Exclude<DayKey, "sun"> => day !== "sun");

interface ChoiceStepProps {
  tables: readonly ReadTable[];
  draft: StartDraft;
  settings: StartSettings;
  combined: Combined | undefined;
  plans: readonly ColumnPlan[];
  capacity: number;
  onBase(base: string): void;
  onGrade(table: number, grade: number, chosen: boolean): void;
  onClassCount(label: string, count: number): void;
  onSettings(patch: Partial<StartSettings>): void;
}

export function ChoiceStep(props: ChoiceStepProps) {
  const { tables, combined } = props;
  return (
    <Step number={4} title="クラスの数などを決める">
      {tables.length === 0 ? (
        <p className="field-note">手順3で JSON が読めると、ここで決められます。</p>
      ) : (
        <>
          {tables.length > 1 && <TableChoice {...props} />}
          {combined?.mixed && (
            <p className="start-error" role="alert">
              中学校の表と高校の表が混ざっています。一緒にはまとめられないので、高校の表だけを使います。
            </p>
          )}
          {combined !== undefined && combined.collisions.length > 0 && (
            <div className="start-caution">
              <p>同じ学年・学科の列が、2つ以上の表から選ばれています（{combined.collisions.length} 列）。</p>
              <p>先に読んだ表のほうを使います。変えるには、使わない表のその学年のチェックを外してください。</p>
              <List
                lines={combined.collisions.map(
                  (collision) => `${collision.label}: 「${collision.used}」を使います（使わない: ${collision.dropped.map((name) => `「${name}」`).join("、")}）`,
                )}
              />
            </div>
          )}
          {combined === undefined ? (
            <p className="start-error" role="alert">
              使う学年が1つも選ばれていません。どれかの表の学年にチェックを付けてください。
            </p>
          ) : (
            <ColumnChoice {...props} juniorHigh={combined.document.schoolType === "juniorhigh"} />
          )}
        </>
      )}
    </Step>
  );
}

function TableChoice({ tables, draft, onBase, onGrade }: ChoiceStepProps) {
  const baseId = useId();
  const years = [...new Set(tables.map(tableYear).filter((year) => year !== undefined))].sort((a, b) => b - a);
  return (
    <fieldset className="start-tables">
      <legend>どの表の、どの学年を使うか</legend>
      <p className="field-note">
        今年度の時間割に使う学年だけに、チェックを付けます。入学年度ごとの表なら、1年は今年度入学生の表、2年は前の年度の入学生の表から取ります。
      </p>
      {years.length > 0 && (
        <div className="field">
          <label htmlFor={baseId} className="field-label">
            今年度の1年生の入学年度
          </label>
          <select id={baseId} value={draft.base} onChange={(event) => onBase(event.target.value)}>
            {[years[0]! + 1, ...years].map((year) => (
              <option key={year} value={String(year)}>
                {yearLabel(year)}
              </option>
            ))}
            <option value="">入学年度で分けない（どの表も全学年を使う）</option>
          </select>
          <p className="field-note">選ぶと、下のチェックを付け直します。その後で、表ごとに変えられます。</p>
        </div>
      )}
      {tables.map((table, at) => {
        const year = tableYear(table);
        const chosen = draft.chosen[at] ?? [];
        return (
          <fieldset key={table.document.id} className="start-table-choice">
            <legend>
              {table.document.name}（{year === undefined ? "入学年度は読めませんでした" : `${yearLabel(year)}入学`}）
            </legend>
            {tableGrades(table).map((grade) => (
              <label key={grade} className="checkbox-line">
                <input type="checkbox" checked={chosen.includes(grade)} onChange={(event) => onGrade(at, grade, event.target.checked)} />
                {grade}年
              </label>
            ))}
            <span className="field-note">
              {chosen.length === 0 ? "この表は使いません。" : `${chosen.map((grade) => `${grade}年`).join("・")}の列を使います。`}
            </span>
          </fieldset>
        );
      })}
    </fieldset>
  );
}

function ColumnChoice({ plans, capacity, settings, onClassCount, onSettings, juniorHigh }: ChoiceStepProps & { juniorHigh: boolean }) {
  const schoolId = useId();
  const homeroomId = useId();
  const loadId = useId();
  const counted = plans.filter((plan) => plan.classCount > 0);
  const over = counted.filter((plan) => plan.total > capacity).length;
  const under = counted.filter((plan) => plan.total < capacity).length;
  const issues = plans.flatMap((plan) => plan.issues);
  const fractions = plans.flatMap((plan) => plan.fractions);
  return (
    <>
      <div className="field start-school">
        <label htmlFor={schoolId} className="field-label">
          学校名
        </label>
        <input id={schoolId} value={settings.schoolName} onChange={(event) => onSettings({ schoolName: event.target.value })} />
      </div>
      <h3>列ごとのクラスの数</h3>
      <p className="field-note">週の枠は {capacity} コマです（下の時限数の合計）。列ごとの週コマ数は、HR の分を含みます。</p>
      <p aria-live="polite">
        {over === 0 && under === 0 ? "どの列も、週の枠にちょうど収まります。" : `枠を超える列が ${over}、空きコマのできる列が ${under} あります。`}
      </p>
      {plans.some((plan) => plan.groups.length > 0) && (
        <div className="start-note">
          <p>選択の群は、同じ時間に置く授業にします。</p>
          <p>
            同じ群（ア・イ など）の科目は、クラスごとに同じ時間に並べ、週コマ数は群で1回だけ数えます。2クラス合同で開く群があるかどうかは、表からは分かりません。学科や学年でまとめて開くときは、作った後に準備の「科目ごとの決まり」でまとめてください。
          </p>
        </div>
      )}
      {issues.length > 0 && (
        <div className="start-caution">
          <p>単位数のそろっていない群が {issues.length} あります。</p>
          <p>同じ時間には置けないので、群にまとめず、全員が受ける授業として作ります。元の表と見比べてください。</p>
          <List lines={issues.map((issue) => `${issue.label} の群「${issue.group}」: ${membersText(issue)}`)} />
        </div>
      )}
      <ul className="start-columns">
        {plans.map((plan) => (
          <ColumnRow key={plan.column.id} plan={plan} capacity={capacity} onClassCount={onClassCount} />
        ))}
      </ul>
      {over > 0 && (
        <div className="start-caution">
          <p>枠を超える列は、そのままでは全部のコマを置けません。</p>
          <p>
            下の時限数を増やすか、科目を外してください。科目を外すには、手順3の JSON でその科目の数を 0 にするか、作った後に準備の「教育課程表」で外します。選択の科目が多い列は、ここで枠を超えます。
          </p>
        </div>
      )}
      {counted.length === 0 && (
        <p className="start-error" role="alert">
          クラスの数がすべて 0 です。どれかの列を 1 以上にしてください。
        </p>
      )}
      <fieldset className="start-week">
        <legend>曜日ごとの時限数</legend>
        <div className="start-days">
          {WEEK_DAYS.map((day) => (
            <label key={day} className="start-day">
              <span>{DAY_LABELS[day]}</span>
              <input
                type="number"
                min={0}
                max={10}
                value={settings.days[day]}
                onChange={(event) => onSettings({ days: { ...settings.days, [day]: event.target.value } })}
                onBlur={(event) => onSettings({ days: { ...settings.days, [day]: settled(event.target.value, 0, 10) } })}
              />
            </label>
          ))}
        </div>
        <p className="field-note">授業の無い曜日は 0 にします。</p>
      </fieldset>
      <div className="start-numbers">
        <div className="field">
          <label htmlFor={homeroomId} className="field-label">
            週あたりの HR（{juniorHigh ? "学級活動" : "LHR"}）のコマ数
          </label>
          <input id={homeroomId} type="number" min={0} max={5} value={settings.homeroom} onChange={(event) => onSettings({ homeroom: event.target.value })}
            onBlur={(event) => onSettings({ homeroom: settled(event.target.value, 0, 5) })}
          />
          <p className="field-note">教育課程表の「特別活動」の行の代わりに、この数で作ります。</p>
        </div>
        <div className="field">
          <label htmlFor={loadId} className="field-label">
            教員1人あたりの持ちコマ数の目安
          </label>
          <input id={loadId} type="number" min={4} max={30} value={settings.load} onChange={(event) => onSettings({ load: event.target.value })}
            onBlur={(event) => onSettings({ load: settled(event.target.value, 4, 30) })}
          />
          <p className="field-note">教科ごとに「週コマ数の合計 ÷ この数」を切り上げた人数の、仮の教員を作ります。</p>
        </div>
      </div>
      {fractions.length > 0 && (
        <div className="start-note">
          <p>週コマ数に端数の出る科目が {fractions.length} 件あります。</p>
          <p>
            {juniorHigh ? "年間の授業時数を 35 で割って、週コマ数にしています。" : "1単位を週1コマとして、週コマ数にしています。"}
            端数は四捨五入します（0.5 以上は切り上げ、0.5 未満は切り捨て）。合わないときは、作った後に準備の「教育課程表」で直せます。
          </p>
          <List lines={fractions} />
        </div>
      )}
    </>
  );
}

function ColumnRow({ plan, capacity, onClassCount }: { plan: ColumnPlan; capacity: number; onClassCount(label: string, count: number): void }) {
  const id = useId();
  const state =
    plan.total > capacity
      ? ["枠を超えています。", `週 ${plan.total} コマ（枠は ${capacity} コマ）。${plan.total - capacity} コマは置けません。`]
      : plan.total < capacity
        ? [`週 ${plan.total} コマ。枠（${capacity} コマ）より ${capacity - plan.total} コマ少ないので、${capacity - plan.total} コマは空きコマになります。`]
        : [`週 ${plan.total} コマ。枠にちょうど収まります。`];
  return (
    <li className="start-column">
      <div className="start-column-label">
        <label htmlFor={id}>{plan.label}</label>
        {plan.groups.length > 0 && (
          <span className="field-note">
            群: {plan.groups.map((group) => `${group.name}（${group.members}科目・週${group.weekly}）`).join("、")}
          </span>
        )}
      </div>
      <span className="start-column-count">
        <select id={id} value={plan.classCount} onChange={(event) => onClassCount(plan.label, Number(event.target.value))}>
          {Array.from({ length: Math.max(CLASS_COUNT_MAX, plan.classCount) + 1 }, (_, count) => (
            <option key={count} value={count}>
              {count}
            </option>
          ))}
        </select>
        クラス
      </span>
      <span className={plan.total > capacity ? "start-column-state start-over" : "start-column-state"}>
        {state.map((line) => (
          <span key={line}>{line}</span>
        ))}
      </span>
    </li>
  );
}
