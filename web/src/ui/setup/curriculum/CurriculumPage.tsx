// "/setup/curriculum": course programs with their subjects and weekly hours, and the
// subject palette where subjects are made. Programs are sent with "setCoursePrograms",
// new subjects with "setSubjects".

import { createLazyRoute, Link } from "@tanstack/react-router";
import { useRef, useState, type CSSProperties, type DragEvent } from "react";
import { useCommands } from "../../../app/commands";
import { weekLayout } from "../../../app/lessons";
import { programTotal, renameProgram, weekTotalWarning, withHours } from "../../../app/setup/coursePrograms";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import type { CourseProgram, Subject } from "../../../model";
import { SetupStepBar } from "../../progress/SetupStepBar";
import { PageFrame } from "../../shell/PageFrame";
import { readPaletteWidth } from "./paletteWidth";
import { ProgramList } from "./ProgramList";
import { ProgramTable } from "./ProgramTable";
import { startSubjectDrag, type SubjectDrag } from "./subjectDrag";
import { SubjectPalette } from "./SubjectPalette";
import "../setup.css";
import "./curriculum.css";

/** Where else curricula are made: the curriculum documents, and the start from a curriculum table. */
const PAGE_LINKS = [
  { to: "/curriculum", label: "書類を作る・読み込む", text: "学校全体の教育課程表を書類にして、Excel に書き出せます。" },
  { to: "/start/curriculum", label: "教育課程表から始める", text: "教育課程表を AI に読ませて、準備データをまとめて作ります。" },
] as const;

export function CurriculumPage() {
  const { settings, subjects, coursePrograms: programs } = useAppState();
  const dispatch = useAppDispatch();
  const { confirm } = useCommands();
  const [selectedId, setSelectedId] = useState<string>();
  const [drag, setDrag] = useState<SubjectDrag | null>(null);
  const [paletteWidth, setPaletteWidth] = useState(readPaletteWidth);
  const addProgramButton = useRef<HTMLButtonElement>(null);
  // The first program is chosen until another is; when the chosen one goes, the first left.
  const program = programs.find((entry) => entry.id === selectedId) ?? programs[0];

  const setPrograms = (next: CourseProgram[]) => dispatch({ type: "setCoursePrograms", payload: next });
  const setHours = (subjectId: string, hours: number) => {
    if (program) setPrograms(withHours(programs, program.id, subjectId, hours));
  };
  const dragFrom = (from: SubjectDrag["from"]) => (event: DragEvent, subjectId: string) => {
    startSubjectDrag(event, { subjectId, from });
    setDrag({ subjectId, from });
  };
  const endDrag = () => setDrag(null);

  const deleteProgram = async (doomed: CourseProgram) => {
    const yes = await confirm({
      title: `「${doomed.name}」を消しますか？`,
      body: ["この課程に入れた科目と週のコマ数が消えます。組んである時間割も空になります。"],
      confirmLabel: "消す",
      danger: true,
    });
    if (!yes) return;
    setPrograms(programs.filter((entry) => entry.id !== doomed.id));
    // The dialog gives the focus back to its opener, which is gone with the last program.
    setTimeout(() => {
      if (document.activeElement === document.body || document.activeElement === null) addProgramButton.current?.focus();
    });
  };

  const warning = program ? weekTotalWarning(weekLayout(settings).totalPeriods, programTotal(program)) : null;

  return (
    <PageFrame
      setup
      title="教育課程表"
      lead="課程・学科ごとに、科目と週のコマ数を決めます。右の科目の一覧からドラッグして、課程に足したり外したりできます。"
      actions={
        <div className="curriculum-links">
          {PAGE_LINKS.map(({ to, label, text }) => (
            <p key={to}>
              <Link to={to} className="button button-small">
                {label}
              </Link>
              <span>{text}</span>
            </p>
          ))}
        </div>
      }
    >
      {warning !== null && (
        <p className="setup-warning" role="status">
          {warning}
        </p>
      )}
      <div className="curriculum-columns" style={{ "--palette-width": `${paletteWidth}px` } as CSSProperties}>
        <ProgramList
          programs={programs}
          selectedId={program?.id}
          onSelect={setSelectedId}
          onAdd={(added) => {
            setPrograms([...programs, added]);
            setSelectedId(added.id);
          }}
          addButtonRef={addProgramButton}
        />
        <ProgramTable
          program={program}
          subjects={subjects}
          drag={drag}
          onDragStart={dragFrom("program")}
          onDragEnd={endDrag}
          onRename={(text) => {
            const renamed = program && renameProgram(programs, program.id, text);
            if (renamed) setPrograms(renamed);
            return Boolean(renamed);
          }}
          onDelete={() => program && void deleteProgram(program)}
          onHours={setHours}
        />
        <SubjectPalette
          program={program}
          subjects={subjects}
          drag={drag}
          onDragStart={dragFrom("palette")}
          onDragEnd={endDrag}
          onHours={setHours}
          onNewSubjects={(added: Subject[]) => dispatch({ type: "setSubjects", payload: [...subjects, ...added] })}
          width={paletteWidth}
          onWidth={setPaletteWidth}
        />
      </div>
      <SetupStepBar previous="/setup/basic" next="/setup/classes" />
    </PageFrame>
  );
}

export const Route = createLazyRoute("/setup/curriculum")({ component: CurriculumPage });
