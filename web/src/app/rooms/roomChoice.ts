// The room choice of one lesson in the room editor: a main room first, then the
// rooms used together with it.

import type { Room, SlotLike } from "../../model";
import { occupancyText } from "./roomOccupancy";

/** "" (教室なし) empties the list; a room becomes the main room and the other chosen rooms stay after it. */
export function chooseMainRoom(chosen: readonly string[], roomId: string): string[] {
  if (roomId === "") return [];
  return [roomId, ...chosen.slice(1).filter((id) => id !== roomId)];
}

export function chooseExtraRoom(chosen: readonly string[], roomId: string, used: boolean): string[] {
  const others = chosen.filter((id) => id !== roomId);
  return used ? [...others, roomId] : others;
}

export const DELETED_ROOM = "消された教室";

export function chosenRoomName(rooms: readonly Room[], roomId: string): string {
  return rooms.find((room) => room.id === roomId)?.name ?? DELETED_ROOM;
}

/** Chosen rooms that the lesson would share with other lessons, with their periods. */
export function chosenOverlaps(
  rooms: readonly Room[],
  chosen: readonly string[],
  occupancy: ReadonlyMap<string, readonly SlotLike[]>,
): { name: string; text: string }[] {
  return chosen
    .filter((id) => (occupancy.get(id)?.length ?? 0) > 0)
    .map((id) => ({ name: chosenRoomName(rooms, id), text: occupancyText(occupancy.get(id)!) }));
}

export function overlapWarning(overlaps: readonly { name: string; text: string }[]): string {
  return (
    "重なり: " +
    overlaps.map(({ name, text }) => `${name}は${text}`).join("。") +
    "。このままでも変えられます（あとで直せます）。"
  );
}

export function lessonRoomsMessage(
  label: string,
  names: readonly string[],
  overlaps: readonly { name: string; text: string }[],
): string {
  const rooms = names.length === 0 ? "教室なし" : names.join("・");
  const warning =
    overlaps.length === 0 ? "" : `重なりがあります（${overlaps.map(({ name, text }) => `${name}: ${text}`).join("、")}）。`;
  return `「${label}」の教室を「${rooms}」にしました。${warning}`;
}

export function lessonRoomsNote(weekly: number, placed: number): string {
  return (
    `教室は授業ごとに決まります。変えると、この授業のすべてのコマ（週 ${weekly} コマ・配置 ${placed} コマ）に効きます。` +
    (placed === 0 ? "まだコマを置いていないので、空き・重なりは出していません。" : "")
  );
}
