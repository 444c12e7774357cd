// Placed lessons as the timetable views show them: the week, the lessons of each
// period, and the texts that name them.

export {
  joinedText,
  sortedTexts,
  UNKNOWN,
  subjectShortName,
  subjectFullName,
  lessonTeacherNames,
  lessonClassLabels,
  lessonRoomText,
  compactSlotLabel,
  detailEntry,
  severalLessonsDetail,
} from "./lessonNames";
export { placedLessons, type PlacedLessons, type PlacedSlot } from "./placedLessons";
export { weekLayout, type WeekLayout, type WeekDay } from "./weekLayout";
