// The room view: every room's week with its overlaps, and the place to repair rooms:
// change a lesson's rooms, move lessons between rooms, add, rename and delete rooms.

import { useMemo, useState } from "react";
import { assignmentLabel, indexRecords } from "../../../app/checks";
import { weekLayout } from "../../../app/lessons";
import { addRoomEdit, filterRooms, roomSummary, roomTexts, useRoomEdits, type RoomFilter } from "../../../app/rooms";
import { useAppState } from "../../../app/state/AppStateProvider";
import type { RoomType } from "../../../model";
import { usePrintPageRule } from "../frame/printPageRule";
import { ViewFrame } from "../frame/ViewFrame";
import { AddRoom } from "./AddRoom";
import { LessonDialog } from "./LessonDialog";
import { MergeRooms, NO_MERGE, type MergeChoice } from "./MergeRooms";
import { roomBlockId } from "./RoomBlock";
import { RoomBlocks, type LessonDialogRequest } from "./RoomBlocks";
import { RoomDialog } from "./RoomDialog";
import { RoomList } from "./RoomList";
import { RoomlessLessons } from "./RoomlessLessons";
import { RoomUndoBar } from "./RoomUndoBar";
import { RoomViewEmpty } from "./RoomViewEmpty";

const LEAD =
  "教室ごとの1週間です。教室の重なりを確かめ、授業の教室を変えたり、教室をまとめたりできます。印刷すると、表に出している教室が1教室1枚で出ます。";

/** Scrolls to an element that exists once the current update is drawn. */
function scrollToLater(id: string, focus = false) {
  requestAnimationFrame(() => {
    const element = document.getElementById(id);
    element?.scrollIntoView({ block: "start" });
    if (focus) element?.focus({ preventScroll: true });
  });
}

export function RoomView() {
  const state = useAppState();
  const edits = useRoomEdits();
  usePrintPageRule(true);
  const summary = useMemo(() => roomSummary(state), [state]);
  const layout = useMemo(() => weekLayout(state.settings), [state.settings]);
  const index = useMemo(() => indexRecords(state), [state]);
  const [filter, setFilter] = useState<RoomFilter>("all");
  const [mergeOpen, setMergeOpen] = useState(false);
  const [merge, setMerge] = useState<MergeChoice>(NO_MERGE);
  const [lessonDialog, setLessonDialog] = useState<LessonDialogRequest | null>(null);
  const [roomDialogId, setRoomDialogId] = useState<string | null>(null);

  const hasTimetable = state.timetable.length > 0;
  const hasBlocks = hasTimetable && summary.rows.length > 0;
  const shown = filterRooms(summary.rows, filter);
  const roomOfDialog = state.rooms.find((room) => room.id === roomDialogId);
  const lessonsOfDialog = state.assignments.filter((a) => lessonDialog?.lessonIds.includes(a.id));
  // Rooms deleted meanwhile drop out of the move.
  const exists = (id: string) => state.rooms.some((room) => room.id === id);
  const mergeChoice = { ...merge, sources: merge.sources.filter(exists), target: exists(merge.target) ? merge.target : "" };

  function showBlock(roomId: string) {
    if (!shown.some((row) => row.room.id === roomId)) setFilter("all");
    scrollToLater(roomBlockId(roomId), true);
  }

  function moveLessonsOf(roomId: string) {
    setMerge({ ...mergeChoice, sources: [roomId], target: mergeChoice.target === roomId ? "" : mergeChoice.target });
    setMergeOpen(true);
    scrollToLater("room-merge");
  }

  function addRoom(name: string, type: RoomType) {
    const edit = addRoomEdit(state, name, type);
    if (edit) edits.apply(edit, roomTexts.addRoomMessage(name.trim()));
  }

  return (
    <ViewFrame lead={LEAD} canPrint={hasTimetable && shown.length > 0} printNote="A4 縦・表に出している教室">
      <RoomViewEmpty hasRooms={state.rooms.length > 0} hasTimetable={hasTimetable} />
      <RoomUndoBar edits={edits} />
      <RoomList
        summary={summary}
        hasTimetable={hasTimetable}
        onShowBlock={hasBlocks ? showBlock : undefined}
        onEdit={setRoomDialogId}
        onMove={moveLessonsOf}
      />
      {summary.rows.length >= 2 && (
        <MergeRooms
          summary={summary}
          edits={edits}
          open={mergeOpen}
          onToggle={setMergeOpen}
          choice={mergeChoice}
          onChoice={setMerge}
        />
      )}
      <AddRoom onAdd={addRoom} />
      <RoomlessLessons
        index={index}
        lessons={summary.roomlessAssignments}
        onOpen={(lesson) => setLessonDialog({ title: `${assignmentLabel(index, lesson)} の教室`, lessonIds: [lesson.id] })}
      />
      {hasBlocks && (
        <RoomBlocks rows={summary.rows} layout={layout} filter={filter} onFilter={setFilter} onOpenLessons={setLessonDialog} />
      )}
      {lessonDialog && (
        <LessonDialog
          title={lessonDialog.title}
          note={lessonDialog.note}
          lessons={lessonsOfDialog}
          apply={edits.apply}
          onClose={() => setLessonDialog(null)}
        />
      )}
      {roomOfDialog && <RoomDialog room={roomOfDialog} edits={edits} onClose={() => setRoomDialogId(null)} />}
    </ViewFrame>
  );
}
