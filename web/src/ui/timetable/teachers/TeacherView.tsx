// The teacher view: all teachers in one overview table, or one week per teacher.

import { useMemo, useState } from "react";
import { weekLayout } from "../../../app/lessons";
import { useAppState } from "../../../app/state/AppStateProvider";
import { usePrintPageRule } from "../frame/printPageRule";
import { NoTimetable } from "../frame/ViewEmpty";
import { ViewFrame } from "../frame/ViewFrame";
import { teacherOverview } from "../grids/teacherGrid";
import { TeacherOverviewTable } from "./TeacherOverviewTable";
import { TeacherSheets } from "./TeacherSheets";

type Shape = "overview" | "each";

const SHAPES: readonly { key: Shape; label: string; lead: string; note: string }[] = [
  { key: "overview", label: "全員の一覧", lead: "教員を行に、曜日と時限を列に並べた一覧です。", note: "A3 横がおすすめ" },
  { key: "each", label: "1人ずつ", lead: "教員ごとの時間割です。印刷すると、教員1人につき1枚で出ます。", note: "A4 縦・全教員" },
];

const EMPTY = "まだ時間割がありません。「2 組む」で時間割を組むと、ここに教員別の表が出ます。";

export function TeacherView() {
  const state = useAppState();
  const [shape, setShape] = useState<Shape>("overview");
  // The overview leaves the paper to the print dialog (A3 landscape suits it).
  usePrintPageRule(shape === "each");
  const rows = useMemo(() => teacherOverview(state), [state]);
  const layout = useMemo(() => weekLayout(state.settings), [state.settings]);
  const hasContent = rows.length > 0 && state.timetable.length > 0;
  const current = SHAPES.find((s) => s.key === shape)!;

  const controls = (
    <fieldset className="view-switch">
      <legend>表の形</legend>
      {SHAPES.map((s) => (
        <label key={s.key}>
          <input type="radio" name="teacher-shape" checked={shape === s.key} onChange={() => setShape(s.key)} />
          {s.label}
        </label>
      ))}
    </fieldset>
  );

  return (
    <ViewFrame
      lead={current.lead}
      printTitle={shape === "overview" ? "教員別授業配当表" : undefined}
      controls={controls}
      canPrint={hasContent}
      printNote={current.note}
    >
      {!hasContent ? (
        <NoTimetable text={EMPTY} />
      ) : shape === "overview" ? (
        <TeacherOverviewTable rows={rows} layout={layout} />
      ) : (
        <TeacherSheets rows={rows} layout={layout} />
      )}
    </ViewFrame>
  );
}
