// The room view: every room's week with its overlaps, and the place to repair rooms:
// change a lesson's rooms, move lessons between rooms, add, rename and delete rooms.

import { Link } from "@tanstack/react-router";
import { useMemo, useState } from "react";
import { assignmentLabel, indexStore } from "../../../app/checks";
import { compactSlotLabel, weekLayout } from "../../../app/lessons";
import {
  addRoomEdit,
  filterRooms,
  mergePreview,
  renameRoomEdit,
  roomSummary,
  roomTexts,
  roomTypeLabel,
  useRoomEdits,
  type RoomFilter,
} from "../../../app/rooms";
import { useAppActions } from "../../../app/shell/appActions";
import { useAppState } from "../../../app/state/AppStateProvider";
import type { Assignment, RoomType } from "../../../model";
import { usePrintPageRule } from "../frame/printPageRule";
import { BUILD_LINK } from "../frame/ViewEmpty";
import { ViewFrame } from "../frame/ViewFrame";
import { AddRoom } from "./AddRoom";
import { LessonDialog } from "./LessonDialog";
import { MergeRooms, mergeTexts, type MergeChoice } from "./MergeRooms";
import { RoomBlock, roomBlockId } from "./RoomBlock";
import { RoomDialog } from "./RoomDialog";
import { RoomFilterBar } from "./RoomFilterBar";
import { RoomList } from "./RoomList";
import { RoomlessLessons } from "./RoomlessLessons";
import { RoomUndoBar } from "./RoomUndoBar";

const LEAD =
  "教室ごとの1週間です。教室の重なりを確かめ、授業の教室を変えたり、教室をまとめたりできます。印刷すると、表に出している教室が1教室1枚で出ます。";
const NO_ROOMS =
  "まだ教室がありません。下の「教室を足す」か、「1 準備する」の教室で登録すると、ここに教室別の表が出ます。";
const NO_TIMETABLE =
  "まだ時間割がありません。教室の名前を直す・まとめる・足す・消すは、いまでもできます。コマごとの表と重なりは、「2 組む」で時間割を組むと出ます。";
const OVERLAP_NOTE =
  "このコマは、別の授業どうしが同じ教室で重なっています。どちらかの教室を変えるか、「2 組む」でコマを動かします。";
const ROOMS_SETUP: string = "/setup/rooms";

interface LessonDialogState {
  readonly title: string;
  readonly note?: string;
  readonly lessonIds: readonly string[];
}

const NO_MERGE: MergeChoice = { sources: [], target: "", removeSources: true };

export function RoomView() {
  const state = useAppState();
  const edits = useRoomEdits();
  const { confirm } = useAppActions();
  usePrintPageRule(true);
  const summary = useMemo(() => roomSummary(state), [state]);
  const layout = useMemo(() => weekLayout(state.settings), [state.settings]);
  const index = useMemo(() => indexStore(state), [state]);
  const [filter, setFilter] = useState<RoomFilter>("all");
  const [mergeOpen, setMergeOpen] = useState(false);
  const [merge, setMerge] = useState<MergeChoice>(NO_MERGE);
  const [lessonDialog, setLessonDialog] = useState<LessonDialogState | null>(null);
  const [roomDialogId, setRoomDialogId] = useState<string | null>(null);

  const hasTimetable = state.timetable.length > 0;
  const shown = filterRooms(summary.rows, filter);
  const roomOfDialog = state.rooms.find((room) => room.id === roomDialogId);
  const lessonsOfDialog = (lessonDialog?.lessonIds ?? []).flatMap((id) => state.assignments.filter((a) => a.id === id));

  function showBlock(roomId: string) {
    if (!shown.some((row) => row.room.id === roomId)) setFilter("all");
    // The block exists after the filter has been applied.
    requestAnimationFrame(() => {
      const heading = document.getElementById(roomBlockId(roomId));
      heading?.scrollIntoView({ block: "start" });
      heading?.focus({ preventScroll: true });
    });
  }

  function moveLessonsOf(roomId: string) {
    setMerge({ ...merge, sources: [roomId], target: merge.target === roomId ? "" : merge.target });
    setMergeOpen(true);
    requestAnimationFrame(() => document.getElementById("room-merge")?.scrollIntoView({ block: "start" }));
  }

  async function mergeRooms() {
    const preview = mergePreview(state, merge.sources, merge.target, merge.removeSources);
    const texts = mergeTexts(state, merge);
    if (!(await confirm(roomTexts.mergeRequest(preview, texts)))) return;
    edits.apply(preview.edit, roomTexts.mergeMessage(preview, texts));
    setMerge({ ...merge, sources: [] });
  }

  function addRoom(name: string, type: RoomType) {
    const edit = addRoomEdit(state, name, type);
    if (edit) edits.apply(edit, roomTexts.addRoomMessage(name.trim()));
  }

  function saveRoom(name: string, type: RoomType) {
    const room = roomOfDialog!;
    const edit = renameRoomEdit(state, room.id, name, type);
    if (edit === null) return;
    edits.apply(edit, roomTexts.renameRoomMessage(room.name, name.trim(), roomTypeLabel(type)));
    setRoomDialogId(null);
  }

  function openLesson(lesson: Assignment) {
    setLessonDialog({ title: `${assignmentLabel(index, lesson)} の教室`, lessonIds: [lesson.id] });
  }

  return (
    <ViewFrame lead={LEAD} canPrint={hasTimetable && shown.length > 0} printNote="A4 縦・表に出している教室">
      {state.rooms.length === 0 ? (
        <div className="view-empty no-print">
          <p>{NO_ROOMS}</p>
          <p className="view-empty-links">
            <Link to={ROOMS_SETUP}>準備の「教室」を開く</Link>
          </p>
        </div>
      ) : (
        !hasTimetable && (
          <div className="view-empty no-print">
            <p>{NO_TIMETABLE}</p>
            <p className="view-empty-links">
              <Link to={BUILD_LINK.to}>{BUILD_LINK.label}</Link>
            </p>
          </div>
        )
      )}
      <RoomUndoBar edits={edits} />
      <RoomList
        summary={summary}
        hasTimetable={hasTimetable}
        onShowBlock={hasTimetable ? showBlock : undefined}
        onEdit={setRoomDialogId}
        onMove={moveLessonsOf}
      />
      {summary.rows.length >= 2 && (
        <MergeRooms
          store={state}
          summary={summary}
          open={mergeOpen}
          onToggle={setMergeOpen}
          choice={merge}
          onChoice={setMerge}
          onMerge={() => void mergeRooms()}
        />
      )}
      <AddRoom onAdd={addRoom} />
      <RoomlessLessons index={index} lessons={summary.roomlessAssignments} onOpen={openLesson} />
      {hasTimetable && summary.rows.length > 0 && (
        <>
          <RoomFilterBar rows={summary.rows} filter={filter} onChange={setFilter} />
          {shown.length === 0 && <p className="view-empty no-print">この絞り込みに当てはまる教室はありません。</p>}
          {shown.map((usage) => (
            <RoomBlock
              key={usage.room.id}
              usage={usage}
              layout={layout}
              onOpen={(slot, cell) =>
                setLessonDialog({
                  title: `${usage.room.name}　${compactSlotLabel(slot)}`,
                  ...(cell.overlap ? { note: OVERLAP_NOTE } : {}),
                  lessonIds: cell.lessons.map((lesson) => lesson.assignmentId),
                })
              }
            />
          ))}
        </>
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
      {roomOfDialog && (
        <RoomDialog
          room={roomOfDialog}
          onSave={saveRoom}
          onRemove={() => {
            setRoomDialogId(null);
            void edits.removeRoom(roomOfDialog.id);
          }}
          onClose={() => setRoomDialogId(null)}
        />
      )}
    </ViewFrame>
  );
}
