export * from "./types";
export { DAY_KEYS, DAY_LABELS, isDayKey, dayLabel, slotKey, slotLabel, compareSlots, dayPosition, type DayKey, type SlotLike } from "./days";
export { listOf, distinct, addToList, compareText, compareJapanese } from "./collections";
export { newId, type IdKind } from "./ids";
export { createDefaultStore, defaultSettings, DEFAULT_MAX_CONSECUTIVE_LESSONS } from "./defaults";
export { normaliseLoadedStore } from "./normaliseStore";
export { STORE_KEYS, STORE_LISTS, storeMembers } from "./storeKeys";
export {
  sessionLengthsFrom,
  sessionLengthsOf,
  roomIdsOf,
  normaliseAssignment,
  normaliseAssignmentList,
} from "./assignment";
