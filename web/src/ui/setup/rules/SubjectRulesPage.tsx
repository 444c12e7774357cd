// "/setup/rules": rules for many lessons at once, per subject or per elective group:
// sessions of consecutive periods, joint classes, teachers per lesson and the same-day
// rule. Every change is previewed, confirmed, applied in one step and can be undone once.

import { createLazyRoute, Link } from "@tanstack/react-router";
import { useMemo } from "react";
import { useAppState } from "../../../app/state/AppStateProvider";
import { ruleGroups, schoolFacts, suggestionsFor, useSubjectRules } from "../../../app/setup/subjectRules";
import { SetupStepBar } from "../../progress/SetupStepBar";
import { EmptyState, PageFrame } from "../../shell/PageFrame";
import { RoomUndoBar } from "../../timetable/rooms/RoomUndoBar";
import { RowsPanel } from "./RowsPanel";
import { SuggestionsPanel } from "./SuggestionsPanel";
import "../setup.css";
import "./rules.css";

export function SubjectRulesPage() {
  const state = useAppState();
  const actions = useSubjectRules();
  const facts = useMemo(() => schoolFacts(state), [state]);
  const rows = useMemo(() => ruleGroups(facts, state.assignments), [facts, state.assignments]);
  const suggestions = useMemo(() => suggestionsFor(state), [state]);

  return (
    <PageFrame
      setup
      title="科目ごとの決まり"
      lead="授業を1件ずつ開かずに、科目ごとに、続きコマ・合同の授業・教員の人数をまとめて決めます。決めるものが無ければ、そのまま次へ進めます。"
    >
      <div className="rules-page">
        <RoomUndoBar edits={actions} />
        {state.assignments.length === 0 ? (
          <EmptyState
            text="まだ授業割り当てがありません。先に授業割り当てを入れると、ここで科目ごとの決まりを決められます。"
            links={<Link to="/setup/assignments">授業割り当てを入れる →</Link>}
          />
        ) : (
          <>
            <section className="setup-panel rules-basics" aria-labelledby="rules-basics-title">
              <h2 id="rules-basics-title">基本の考え方</h2>
              <ul>
                <li>
                  同じクラスの同じ授業は、<strong>同じ日に1回</strong>が基本です。何も決めなければ、そう組みます。
                </li>
                <li>
                  <strong>続けて入れたい授業</strong>（教員から「続けて」と依頼のあった授業。実習など）だけ、「回の切り方」で続きコマにします。
                </li>
                <li>「同じ日に2回あってよい」は、例外の指定です。ふつうは切のままにします。</li>
              </ul>
            </section>
            <SuggestionsPanel suggestions={suggestions} actions={actions} />
            <RowsPanel store={state} facts={facts} rows={rows} actions={actions} />
            <p className="rules-closing">
              1件だけ別の決まりにしたい授業は、<Link to="/setup/assignments">「授業割り当て」</Link>
              の「くわしい設定」で直せます。決めたら、次の「先に決めるコマ」で、体育や実習のように動かせない授業のコマを決めます。
            </p>
          </>
        )}
      </div>
      <SetupStepBar previous="/setup/assignments" next="/setup/adjacency" />
    </PageFrame>
  );
}

export const Route = createLazyRoute("/setup/rules")({ component: SubjectRulesPage });
