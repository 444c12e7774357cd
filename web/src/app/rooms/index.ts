// Room editing shared by the room view, the timetable page and the rooms setup screen:
// the edits, their undo, how rooms are used, and the per-lesson room choice.

export { type RoomEdit, setLessonRooms, removeRoomEdit, mergeRoomsEdit, addRoomEdit, renameRoomEdit } from "./roomEdit";
export { withRooms, sameRooms, lessonsUsingRoom } from "./roomLists";
export { roomUsages, type RoomUsage } from "./roomUsage";
export type { RoomCell } from "./roomCell";
export { roomSummary, filterRooms, roomTypeLabel, ROOM_FILTERS, type RoomSummary, type RoomFilter } from "./roomSummary";
export { roomOccupancy, occupancyText } from "./roomOccupancy";
export { mergePreview, type MergePreview } from "./mergePreview";
export * as roomTexts from "./roomTexts";
export { useRoomEdits, type RoomEdits } from "./useRoomEdits";
export {
  chooseMainRoom,
  chooseExtraRoom,
  chosenRoomName,
  chosenOverlaps,
  overlapWarning,
  lessonRoomsMessage,
  lessonRoomsNote,
  DELETED_ROOM,
} from "./roomChoice";
