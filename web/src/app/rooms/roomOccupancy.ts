// Where a lesson would share a room with another lesson: for each room, the periods
// of the lesson in which some other lesson (not of its link group) uses that room.

import { roomIdsOf, type Assignment, type SlotLike } from "../../model";
import { compactSlotLabel, type PlacedLessons } from "../lessons";
import { sameLinkGroup } from "./roomLists";

/** Room id to the lesson's overlapping periods there, in week order; rooms without any are absent. */
export function roomOccupancy(placed: PlacedLessons, assignment: Assignment): ReadonlyMap<string, readonly SlotLike[]> {
  const occupied = new Map<string, SlotLike[]>();
  for (const slot of placed.slotsOf(assignment.id)) {
    const rooms = new Set<string>();
    for (const other of placed.lessonsAt(slot.key)) {
      if (other.id === assignment.id || sameLinkGroup(assignment, other)) continue;
      for (const roomId of roomIdsOf(other)) rooms.add(roomId);
    }
    for (const roomId of rooms) {
      const slots = occupied.get(roomId);
      if (slots) slots.push(slot);
      else occupied.set(roomId, [slot]);
    }
  }
  return occupied;
}

const SHOWN_SLOTS = 3;

/** "空いています", or up to three periods, the number of the others, and "で重なります". */
export function occupancyText(slots: readonly SlotLike[]): string {
  if (slots.length === 0) return "空いています";
  const shown = slots.slice(0, SHOWN_SLOTS).map(compactSlotLabel).join("・");
  const more = slots.length > SHOWN_SLOTS ? ` ほか${slots.length - SHOWN_SLOTS}コマ` : "";
  return `${shown}${more}で重なります`;
}
