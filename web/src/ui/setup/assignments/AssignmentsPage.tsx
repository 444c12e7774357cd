// "/setup/assignments": who teaches what to which classes, how many periods a week, in
// which rooms, split how, fixed where and linked with which other lessons. Three tabs:
// by class (with the editor), by teacher (read only) and the quick tab that fills a
// class's lessons from its course program.

import { createLazyRoute, Link } from "@tanstack/react-router";
import { useState } from "react";
import { useAppState } from "../../../app/state/AppStateProvider";
import { SetupStepBar } from "../../progress/SetupStepBar";
import { EmptyState, PageFrame } from "../../shell/PageFrame";
import { ClassTab } from "./ClassTab";
import { LinkGroupCheck } from "./LinkGroupCheck";
import { QuickTab } from "./QuickTab";
import { RENDER_TIMING, startTiming } from "./renderTiming";
import { Tabs } from "./Tabs";
import { TeacherTab } from "./TeacherTab";
import "../setup.css";
import "./assignments.css";

type TabKey = "class" | "teacher" | "quick";

const TABS: readonly { key: TabKey; label: string }[] = [
  { key: "class", label: "学級別" },
  { key: "teacher", label: "教員別" },
  { key: "quick", label: "クイック割り当て" },
];

export function AssignmentsPage() {
  // Marked once, when the page first renders; the class tab measures when its list is shown.
  useState(() => startTiming(RENDER_TIMING));
  const { subjects, classes } = useAppState();
  const [tab, setTab] = useState<TabKey>("class");
  // The class chosen on the class tab is the one the quick tab opens with, and back.
  const [classId, setClassId] = useState<string | undefined>(undefined);
  const selectedClass = classes.find((entry) => entry.id === classId) ?? classes[0];

  return (
    <PageFrame
      setup
      title="授業割り当て"
      lead="どの学級に、誰が、どの教科を、週に何コマ教えるかを決めます。合同授業や、曜日と時限を決めておく授業もここで入れます。ここまで入れたら、時間割を組めます。"
    >
      <LinkGroupCheck />
      {subjects.length === 0 || classes.length === 0 ? (
        <EmptyState
          text="先に教科と学級を登録してください。"
          links={
            <>
              <Link to="/setup/curriculum">教科を登録 →</Link>
              <Link to="/setup/classes">学級を登録 →</Link>
            </>
          }
        />
      ) : (
        <Tabs<TabKey>
          tabs={TABS}
          current={tab}
          onChange={setTab}
          guide={
            <p className="assignments-guide">
              続きコマ・合同の授業・教員の人数は、1件ずつ開かなくても、<Link to="/setup/rules">「科目ごとの決まり」</Link>
              で科目ごとにまとめて決められます（例: 実習を3コマ続きにする、体育を2クラス合同にする）。
            </p>
          }
        >
          {tab === "class" && <ClassTab selectedClass={selectedClass!} onSelectClass={setClassId} />}
          {tab === "teacher" && <TeacherTab />}
          {tab === "quick" && <QuickTab selectedClass={selectedClass!} onSelectClass={setClassId} />}
        </Tabs>
      )}
      <SetupStepBar previous="/setup/teachers" next="/setup/rules" />
    </PageFrame>
  );
}

export const Route = createLazyRoute("/setup/assignments")({ component: AssignmentsPage });
