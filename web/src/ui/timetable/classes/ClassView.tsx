// The class view: one class's week on screen, every class on paper, one per page.

import { useMemo, useState } from "react";
import { weekLayout, type WeekLayout } from "../../../app/lessons";
import { useAppState } from "../../../app/state/AppStateProvider";
import { usePrintPageRule } from "../frame/printPageRule";
import { NoTimetable } from "../frame/ViewEmpty";
import { ViewFrame } from "../frame/ViewFrame";
import { WeekTable } from "../frame/WeekTable";
import { classGrid, type ClassWeek } from "../grids/classGrid";
import { LessonCell } from "../frame/LessonCell";

const LEAD = "クラスごとの時間割です。画面には選んだクラスだけを出し、印刷するとすべてのクラスが1クラス1枚で出ます。";
const EMPTY = "まだ時間割がありません。「2 組む」で時間割を組むと、ここにクラス別の表が出ます。";

export function ClassView() {
  const state = useAppState();
  usePrintPageRule(true);
  const weeks = useMemo(() => classGrid(state), [state]);
  const layout = useMemo(() => weekLayout(state.settings), [state.settings]);
  const [chosenId, setChosenId] = useState<string | null>(null);
  const hasContent = weeks.length > 0 && state.timetable.length > 0;
  // The first class stands in for a chosen class that is gone.
  const shownId = weeks.some((week) => week.gradeClass.id === chosenId) ? chosenId : weeks[0]?.gradeClass.id;

  const controls = hasContent && (
    <div className="view-choices" role="group" aria-label="表に出すクラス">
      {weeks.map(({ gradeClass }) => (
        <button
          key={gradeClass.id}
          type="button"
          className="button button-small"
          aria-pressed={gradeClass.id === shownId}
          onClick={() => setChosenId(gradeClass.id)}
        >
          {gradeClass.label}
        </button>
      ))}
    </div>
  );

  return (
    <ViewFrame lead={LEAD} controls={controls} canPrint={hasContent} printNote="A4 縦・全クラス">
      {hasContent ? (
        weeks.map((week) => (
          <ClassSheet key={week.gradeClass.id} week={week} layout={layout} onScreen={week.gradeClass.id === shownId} />
        ))
      ) : (
        <NoTimetable text={EMPTY} />
      )}
    </ViewFrame>
  );
}

function ClassSheet({ week, layout, onScreen }: { week: ClassWeek; layout: WeekLayout; onScreen: boolean }) {
  const label = week.gradeClass.label;
  return (
    <section className={onScreen ? "sheet" : "sheet print-only"} aria-label={label}>
      <h2 className="sheet-title">{label}</h2>
      <WeekTable
        layout={layout}
        label={label}
        cell={({ key }) => {
          const texts = week.cells.get(key);
          return texts && <LessonCell lines={[texts.subject, texts.teachers, texts.room]} title={texts.detail} />;
        }}
      />
    </section>
  );
}
