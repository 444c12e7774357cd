// "/setup/adjacency": which subjects should not, or should, follow each other in the
// same class on the same day. Subjects are collected into groups; a rule joins two.
// Only the settings change (the timetable stays); the solver reads the rules.

import { createLazyRoute, Link } from "@tanstack/react-router";
import { useCommands } from "../../../app/commands";
import type { RuleSettings } from "../../../app/setup/subjectGroups";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import { SetupStepBar } from "../../progress/SetupStepBar";
import { EmptyState, PageFrame } from "../../shell/PageFrame";
import { RuleWorkings } from "../RuleWorkings";
import { GroupPanel } from "./GroupPanel";
import { RulePanel } from "./RulePanel";
import { SuggestionPanel } from "./SuggestionPanel";
import "../setup.css";
import "./adjacency.css";

/** Stores the groups and rules and, when given, says what was done. */
export type ApplyRules = (settings: RuleSettings, message?: string) => void;

export function AdjacencyPage() {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const { notify } = useCommands();
  const apply: ApplyRules = (settings, message) => {
    dispatch({ type: "updateSettings", payload: settings });
    if (message !== undefined) notify(message);
  };

  return (
    <PageFrame
      setup
      title="続きの決まり"
      lead="「実習のあとに体育を続けない」「探究と HR は続けたい」のように、同じクラスの同じ日に、となり合う時限で続けたくない科目・続けたい科目を決めます。入れなくても時間割は組めます。"
    >
      <RuleWorkings
        points={[
          "科目をグループにまとめ、グループどうしの並びを決めます。見るのは、同じクラスの、同じ日の、となり合う時限（たとえば 2限と3限）です。",
          "「できるだけ守る」決まりです。授業を置けなくなるくらいなら、決まりのほうを破ります。破った所は「2 組む」の表に印が付きます。",
          "読むのは「新しい組み方」だけです。「いままでの組み方」は、この決まりを見ずに組みます。",
          "2コマ続きの授業の中のコマどうしは、数えません。同時に動かす授業は、どれか1つがグループに入っていれば、そのグループの授業として見ます。",
        ]}
      />
      {state.subjects.length === 0 ? (
        <EmptyState
          text="まだ科目がありません。先に、教育課程表か教科で科目を入れてください。"
          links={<Link to="/setup/curriculum">教育課程表へ</Link>}
        />
      ) : (
        <>
          <RulePanel onApply={apply} />
          <SuggestionPanel onApply={apply} />
          <GroupPanel onApply={apply} />
          {(state.settings.adjacencyRules ?? []).length > 0 && (
            <p className="rule-after">
              決まりを入れたら、<Link to="/timetable">「2 組む」</Link>
              で組み直すと、決まりを見て組みます。すでにある時間割は、決まりを足しても変わりません。
            </p>
          )}
        </>
      )}
      <SetupStepBar previous="/setup/rules" next="/setup/pullout" />
    </PageFrame>
  );
}

export const Route = createLazyRoute("/setup/adjacency")({ component: AdjacencyPage });
