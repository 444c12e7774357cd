// "/setup/fixed": lessons fixed to periods before the timetable is built. Lessons are
// chosen in the list (a link group as one), periods pressed on the week grid; the
// problems of the fixed slots and an overview per class or teacher follow. Only the
// fixed slots change: the timetable stays as it is.

import { createLazyRoute, Link } from "@tanstack/react-router";
import { useMemo, useState } from "react";
import { useCommands } from "../../../app/commands";
import { indexRecords } from "../../../app/checks";
import { fixedSlotProblems, periodRange } from "../../../app/setup/fixedSlotCheck";
import { fixedSlotTotals, toggleLesson, withLinkPartners, type FixedSlotEdit } from "../../../app/setup/fixedSlotEdits";
import { filteredLessons, NO_FILTERS, type LessonFilters } from "../../../app/setup/lessonFilters";
import { useAppState } from "../../../app/state/AppStateProvider";
import { UNFIX_ALL_NOTICE, withoutAnyFixedSlot } from "../../../app/timetable/bulkFixing";
import type { TimeSlot } from "../../../model";
import { SetupStepBar } from "../../progress/SetupStepBar";
import { EmptyState, PageFrame } from "../../shell/PageFrame";
import { useKeptTimetable } from "../../timetable/page/useKeptTimetable";
import { FixedOverviewPanel } from "./FixedOverviewPanel";
import { FixedProblems } from "./FixedProblems";
import { FixedWeekGrid, type GridFocus } from "./FixedWeekGrid";
import { LessonPicker } from "./LessonPicker";
import "../setup.css";
import "./fixed.css";

export function FixedSlotsPage() {
  const state = useAppState();
  const commands = useCommands();
  const keepTimetable = useKeptTimetable();
  const [filters, setFilters] = useState<LessonFilters>(NO_FILTERS);
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [gridFocus, setGridFocus] = useState<GridFocus>({ slot: null, request: 0 });
  const [status, setStatus] = useState("");
  const index = useMemo(() => indexRecords(state), [state]);
  const problems = useMemo(() => fixedSlotProblems(state), [state]);
  // Lessons deleted elsewhere drop out; link groups formed since are taken in whole.
  const chosen = useMemo(() => withLinkPartners(state.assignments, selected), [state.assignments, selected]);
  const shown = useMemo(() => filteredLessons(index, filters), [index, filters]);
  const totals = fixedSlotTotals(state.assignments);
  const hasTimetable = state.timetable.length > 0;

  const apply = (edit: FixedSlotEdit) => {
    if (edit.assignments !== undefined) keepTimetable(edit.assignments);
    setStatus(edit.status);
  };
  const choose = (ids: Iterable<string>) => setSelected(withLinkPartners(state.assignments, ids));
  const selectProblem = (assignmentIds: readonly string[], slot: TimeSlot | undefined) => {
    setFilters(NO_FILTERS);
    choose(assignmentIds);
    if (slot !== undefined && periodRange(state)(slot)) setGridFocus((focus) => ({ slot, request: focus.request + 1 }));
    setStatus(`注意のある ${assignmentIds.length} 件の授業を選びました。「2. 固定するコマを押す」の表で、固定を外すコマを押してください。`);
  };
  const removeAll = async () => {
    const confirmed = await commands.confirm({
      title: "すべての固定を外しますか？",
      body: [
        `固定してある ${totals.slots} コマを、すべて外します。授業割り当てそのものは消えません。`,
        hasTimetable ? "いまの時間割は、そのまま残ります。" : "外したコマは、自動で組むときに動かせるコマになります。",
      ],
      confirmLabel: "すべての固定を外す",
      danger: true,
    });
    if (!confirmed) return;
    keepTimetable(withoutAnyFixedSlot(state.assignments));
    setStatus("");
    commands.notify(UNFIX_ALL_NOTICE);
  };

  return (
    <PageFrame
      setup
      title="先に決めるコマ"
      lead="HR や実習のように、動かせない授業のコマを先に決めます。ここで決めたコマは、自動で組むときに動きません。決まっているコマを先に入れておくほど、動かす授業が減るので、案が実際の事情に合いやすくなり、計算も速くなります。決めるものが無ければ、そのまま次へ進めます。"
    >
      {state.assignments.length === 0 ? (
        <EmptyState
          text="まだ授業割り当てがありません。先に授業割り当てを入れると、ここでコマを決められます。"
          links={<Link to="/setup/assignments">授業割り当てを入れる →</Link>}
        />
      ) : (
        <>
          <div className="fixed-summary">
            <p className="fixed-summary-count">
              固定 {totals.slots} コマ（{totals.lessons} 件の授業）
            </p>
            <button type="button" className="button button-danger" disabled={totals.slots === 0} onClick={() => void removeAll()}>
              すべての固定を外す
            </button>
          </div>
          {hasTimetable && (
            <p className="fixed-note">いまの時間割は変わりません。ここで決めたコマは、「2 組む」で「もう一度、自動で組む」を押したときに使われます。</p>
          )}
          <p className="fixed-status" role="status" aria-live="polite">
            {status}
          </p>
          <FixedProblems problems={problems} hasFixed={totals.slots > 0} onSelect={selectProblem} onApply={apply} />
          <div className="fixed-columns">
            <LessonPicker
              index={index}
              filters={filters}
              onFilters={setFilters}
              shown={shown}
              chosen={chosen}
              problems={problems}
              onToggle={(id, checked) => setSelected(toggleLesson(state.assignments, chosen, id, checked))}
              onSelectShown={() => {
                choose(shown.map((lesson) => lesson.id));
                setStatus(`${shown.length} 件の授業を選びました。「2. 固定するコマを押す」の表で、固定するコマを押してください。`);
              }}
              onClear={() => {
                setSelected(new Set());
                setStatus("授業の選択をやめました。");
              }}
            />
            <FixedWeekGrid chosen={chosen} problems={problems} focus={gridFocus} onApply={apply} />
          </div>
          <FixedOverviewPanel index={index} problems={problems} hasFixed={totals.slots > 0} onApply={apply} />
        </>
      )}
      <SetupStepBar previous="/setup/pullout" next="/timetable/" nextLabel="2 組む へ進む →" />
    </PageFrame>
  );
}

export const Route = createLazyRoute("/setup/fixed")({ component: FixedSlotsPage });
