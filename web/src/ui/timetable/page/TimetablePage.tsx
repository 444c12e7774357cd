// "/timetable/": building the timetable in the background, what the result says, and
// the grid on which it is repaired by hand.

import { useNavigate } from "@tanstack/react-router";
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { featureCounts, fixedPlacement, resolveAdjacencyRules } from "../../../app/checks";
import { useBuildStatus } from "../../../app/progress/buildStatus";
import { nextUnfinishedStep } from "../../../app/progress/setupSteps";
import { useRoomEdits } from "../../../app/rooms";
import { useAppState } from "../../../app/state/AppStateProvider";
import { newMethodUsable } from "../../../app/timetable/buildMethod";
import { shortLessons } from "../../../app/timetable/buildResults";
import { gridModel } from "../../../app/timetable/grid/gridCells";
import { classesInGridOrder, weekSlots } from "../../../app/timetable/grid/gridLayout";
import { keptChoice } from "../../../app/timetable/grid/sidePanel";
import { ignoredFeatureParts } from "../../../app/timetable/methodNotes";
import { fixedLine } from "../../../app/timetable/pageFigures";
import { adjacencyPanel, pulloutPanel } from "../../../app/timetable/rulePanels";
import { shownChecks } from "../../../app/timetable/shownChecks";
import { slotKey, type TimetableCell } from "../../../model";
import { PageFrame } from "../../shell/PageFrame";
import { BuildBar } from "./BuildBar";
import { BuildDone } from "./BuildDone";
import { BuildingOverlay } from "./BuildingOverlay";
import { BuildSettings } from "./BuildSettings";
import { BuildSummary } from "./BuildSummary";
import { BulkFixing } from "./BulkFixing";
import { FailurePanel } from "./FailurePanel";
import { FixedLine } from "./FixedLine";
import { IgnoredFeatures } from "./IgnoredFeatures";
import { OpenProblems } from "./OpenProblems";
import { ProposalPanel } from "./ProposalPanel";
import { ResultDetails } from "./ResultDetails";
import { AdjacencyPanelView, PulloutPanelView } from "./RulePanels";
import { SetupFirst } from "./SetupFirst";
import { SidePanel } from "./SidePanel";
import { TimetableGrid } from "./TimetableGrid";
import { useGridState } from "./useGridState";
import { useHandEdits } from "./useHandEdits";
import { useMoveHints } from "./useMoveHints";
import { useTimetableBuild, type TimetableBuild } from "./useTimetableBuild";
import "./timetablePage.css";
import { CurriculumStartNotice } from "../../start/CurriculumStartNotice";

/** An option previewed in the grid instead of the stored timetable. */
export interface Preview {
  readonly id: number;
  readonly timetable: readonly TimetableCell[];
  /** "classId:slotKey" of the periods that differ from the compared timetable. */
  readonly differing: ReadonlySet<string>;
}

export interface OptionPanelsContext {
  readonly build: TimetableBuild;
  readonly preview: Preview | null;
  readonly setPreview: (preview: Preview | null) => void;
}

export interface TimetablePageProps {
  /** Build at once on arrival (the search parameter `auto`). */
  readonly auto: boolean;
  readonly optionPanels?: (context: OptionPanelsContext) => ReactNode;
}

export function TimetablePage({ auto, optionPanels }: TimetablePageProps) {
  const state = useAppState();
  const status = useBuildStatus();
  const grid = useGridState(state.classes);
  const build = useTimetableBuild(grid.clearSelection);
  const roomEdits = useRoomEdits();
  const [preview, setPreviewState] = useState<Preview | null>(null);
  const setPreview = useCallback(
    (next: Preview | null) => {
      setPreviewState(next);
      grid.clearSelection();
    },
    [grid.clearSelection],
  );

  useAutoBuild(auto, build);

  const canBuild = state.classes.length > 0 && state.assignments.length > 0;
  const usable = newMethodUsable(build.method, build.availability);
  const shownCells = preview?.timetable ?? state.timetable;
  const checks = useMemo(() => shownChecks(state, shownCells), [state, shownCells]);
  const model = useMemo(() => gridModel(state, checks, preview?.differing), [state, checks, preview]);
  const classes = useMemo(() => classesInGridOrder(state.classes), [state.classes]);
  const week = useMemo(() => weekSlots(state.settings), [state.settings]);
  const adjacency = useMemo(() => adjacencyPanel(state, checks, preview?.id), [state, checks, preview]);
  const pullout = useMemo(() => pulloutPanel(state, checks, preview?.id), [state, checks, preview]);
  const ignored = usable ? [] : ignoredFeatureParts(featureCounts(state.assignments), resolveAdjacencyRules(state).length);
  const next = canBuild ? undefined : nextUnfinishedStep(state);

  const { selection } = grid;
  const chosen = selection === null ? null : keptChoice(state, selection.classId, selection.lessonId);
  const hints = useMoveHints(
    state,
    model,
    week,
    selection === null || chosen === null ? null : { classId: selection.classId, slot: selection.slot, lessonId: chosen },
    build.availability,
    build.building !== null,
  );
  const edits = useHandEdits(model, grid, build, hints, chosen);
  const nextConflict = preview === null ? edits.nextConflict : ignore;

  return (
    <PageFrame
      title="時間割を組む"
      lead="ボタンを押すと、教員や教室が重ならないように時間割を組みます。組んだ後は、表のコマを押して入れ替えられます。"
    >
      <div className="timetable-build">
        <CurriculumStartNotice />
        {build.building !== null && <BuildingOverlay building={build.building} onCancel={build.cancel} />}
        <BuildBar
          hasTimetable={status.hasTimetable}
          building={build.building !== null}
          canBuild={canBuild}
          canKeep={usable}
          onBuild={(mode) => void build.build(mode)}
        />
        <BuildSummary status={status} canBuild={canBuild} />
        {adjacency !== undefined && <AdjacencyPanelView panel={adjacency} />}
        {pullout !== undefined && <PulloutPanelView panel={pullout} />}
        {usable && canBuild && optionPanels?.({ build, preview, setPreview })}
        {build.proposal !== null && (
          <ProposalPanel proposal={build.proposal} building={build.building !== null} onAdopt={build.adoptProposal} onDrop={build.dropProposal} />
        )}
        {build.failure !== null && <FailurePanel failure={build.failure} onClose={build.closeFailure} />}
        {ignored.length > 0 && <IgnoredFeatures parts={ignored} solverMissing={build.availability === "no"} />}
        <FixedLine count={status.fixedCount} line={fixedLine(status.hasTimetable, fixedPlacement(state.assignments, state.timetable))} />
        {build.error !== "" && (
          <p className="error-line" role="alert">
            エラー: {build.error}
          </p>
        )}
        {next !== undefined && <SetupFirst step={next} />}
        {status.hasTimetable && !status.buildReady && (
          <OpenProblems status={status} warnings={state.generationWarnings} shortLessons={shortLessons(state, model.index)} onNextConflict={nextConflict} />
        )}
        {status.buildReady && <BuildDone />}
        <BulkFixing building={build.building !== null} fixedCount={status.fixedCount} />
        {build.lastResult !== null && status.hasTimetable && (
          <ResultDetails result={build.lastResult} canUndo={build.undo !== null} onUndo={build.undoResult} />
        )}
        <BuildSettings
          method={build.method}
          availability={build.availability}
          building={build.building !== null}
          onMethod={build.setMethod}
          onEmptied={build.emptied}
        />
        <div className="timetable-editor">
          <TimetableGrid
            model={model}
            classes={classes}
            gradeFilter={grid.gradeFilter}
            onGradeFilter={grid.setGradeFilter}
            week={week}
            selectedKey={selection === null ? null : `${selection.classId}:${slotKey(selection.slot)}`}
            hints={selection !== null && hints.status === "ready" ? { classId: selection.classId, marks: hints.marks } : null}
            previewing={preview !== null}
            hasTimetable={shownCells.length > 0}
            focusRequest={grid.focusRequest}
            onPress={edits.press}
          />
          {classes.length > 0 && (
            <SidePanel
              state={state}
              model={model}
              selection={selection}
              chosen={chosen}
              conflictCount={status.conflictCount}
              roomEdits={roomEdits}
              hints={hints}
              onNextConflict={nextConflict}
              onClose={() => {
                // The panel's content goes away with the selection: the focus returns to the period.
                grid.clearSelection();
                grid.requestFocus(`${selection!.classId}:${slotKey(selection!.slot)}`, false);
              }}
              onChoose={grid.choose}
              onPlace={() => void edits.place()}
              onToggleFix={edits.toggleFix}
              onMove={edits.move}
            />
          )}
        </div>
      </div>
    </PageFrame>
  );
}

function ignore(): void {}

/** Once per visit, as soon as the stored data is read: drop `auto` from the address, and build when nothing is placed yet. */
function useAutoBuild(auto: boolean, build: TimetableBuild): void {
  const state = useAppState();
  const navigate = useNavigate();
  const arrived = useRef(false);
  useEffect(() => {
    if (!auto || !state.hydrated || arrived.current) return;
    arrived.current = true;
    void navigate({ to: "/timetable", search: {}, replace: true });
    if (state.timetable.length === 0 && state.classes.length > 0 && state.assignments.length > 0) void build.build("fresh");
  }, [auto, state, navigate, build]);
}
