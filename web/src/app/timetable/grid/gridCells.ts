// What each period of each class shows on the grid: its lessons as chips (a link group
// shares one chip), the marks of the checks, and the texts for the tooltip, the
// accessible name and the side panel. Computed on the timetable the grid shows.

import { listOf, roomIdsOf, slotKey, type Assignment, type Store, type TimeSlot } from "../../../model";
import {
  adjacencyHitIndex,
  conflictKey,
  indexRecords,
  pulloutHitIndex,
  subjectName,
  type AdjacencyHit,
  type MarkedCell,
  type PulloutHit,
  type RecordIndex,
} from "../../checks";
import { placedLessons } from "../../lessons";
import type { ShownChecks } from "../shownChecks";
import { isFixedAt } from "./lessonRuns";
import { selectionLabel } from "./selection";

export interface GridChip {
  readonly lessonIds: readonly string[];
  readonly shortName: string;
  readonly rooms: string;
  /** Some lesson of the chip is fixed in this period. */
  readonly fixed: boolean;
  /** Link-group partners sharing the chip: "ほか{n}". */
  readonly others: number;
  readonly conflicting: boolean;
  readonly tooltip: string;
}

export interface GridMarks {
  /** "違": differs from the compared timetable. */
  readonly differs: boolean;
  /** "続": an avoid rule is hit here. */
  readonly avoid: boolean;
  /** "離": a prefer rule misses its partner here. */
  readonly prefer: boolean;
  /** "取": a pull-out rule is broken here. */
  readonly pullout: boolean;
}

export interface GridCell {
  readonly classId: string;
  readonly slot: TimeSlot;
  /** The class's lessons here, in store order; the first goes into the selector. */
  readonly lessonIds: readonly string[];
  readonly chips: readonly GridChip[];
  readonly marks: GridMarks;
  /** The accessible name. */
  readonly name: string;
  /** The tooltip of an empty period. */
  readonly tooltip: string;
  /** "衝突: …" texts of the lessons here, each once. */
  readonly conflictTexts: readonly string[];
  readonly pulloutHits: readonly PulloutHit[];
  readonly adjacencyHits: readonly AdjacencyHit[];
}

export interface GridModel {
  cellAt(classId: string, slot: TimeSlot): GridCell;
  /** Conflict marks of the shown timetable, in map order. */
  readonly marked: readonly MarkedCell[];
  readonly index: RecordIndex;
}

export const pulloutHitText = (hit: PulloutHit) => `取り出しの決まりを破っています: ${hit.message}`;
export const adjacencyHitText = (hit: AdjacencyHit) =>
  `${hit.kind === "avoid" ? "続けない決まりに当たっています" : "続けたいのに離れています"}: ${hit.message}`;

/**
 * `checks` are those of the timetable the grid shows (a previewed one or the store's);
 * `differing` holds "classId:slotKey" of the periods that differ from the compared timetable.
 */
export function gridModel(store: Store, checks: ShownChecks, differing: ReadonlySet<string> = new Set()): GridModel {
  const index = indexRecords(store);
  const placed = placedLessons({ ...store, timetable: [...checks.cells] });
  const { marked } = checks;
  const conflicts = new Map(marked.map(({ cell, texts }) => [conflictKey(cell), texts.join(" / ")]));
  const pullouts = pulloutHitIndex(checks.pullout.hits, store);
  const adjacency = adjacencyHitIndex(checks.adjacency.hits);
  const built = new Map<string, GridCell>();

  const cellAt = (classId: string, slot: TimeSlot): GridCell => {
    const key = `${classId}:${slotKey(slot)}`;
    let cell = built.get(key);
    if (cell === undefined) {
      const lessons = placed.lessonsAt(slotKey(slot)).filter((lesson) => listOf(lesson.classIds).includes(classId));
      cell = describeCell(index, { classId, slot, lessons }, {
        conflicts,
        pulloutHits: pullouts.get(key) ?? [],
        adjacencyHits: adjacency.get(key) ?? [],
        differs: differing.has(key),
      });
      built.set(key, cell);
    }
    return cell;
  };
  return { cellAt, marked, index };
}

interface CellChecks {
  readonly conflicts: ReadonlyMap<string, string>;
  readonly pulloutHits: readonly PulloutHit[];
  readonly adjacencyHits: readonly AdjacencyHit[];
  readonly differs: boolean;
}

interface CellLessons {
  readonly classId: string;
  readonly slot: TimeSlot;
  readonly lessons: readonly Assignment[];
}

function describeCell(index: RecordIndex, { classId, slot, lessons }: CellLessons, checks: CellChecks): GridCell {
  const conflictOf = (lesson: Assignment) => checks.conflicts.get(conflictKey({ assignmentId: lesson.id, slot }));
  const marks: GridMarks = {
    differs: checks.differs,
    avoid: checks.adjacencyHits.some((hit) => hit.kind === "avoid"),
    prefer: checks.adjacencyHits.some((hit) => hit.kind === "prefer"),
    pullout: checks.pulloutHits.length > 0,
  };
  const ruleTexts = [...checks.pulloutHits.map(pulloutHitText), ...checks.adjacencyHits.map(adjacencyHitText)];
  const label = selectionLabel(index, classId, slot);
  const chips = chipGroups(lessons).map((members) => describeChip(index, members, slot, conflictOf, ruleTexts));
  const conflictTexts = [...new Set(lessons.flatMap((lesson) => conflictOf(lesson) ?? []))];
  const common = { classId, slot, lessonIds: lessons.map((lesson) => lesson.id), chips, marks, conflictTexts, pulloutHits: checks.pulloutHits, adjacencyHits: checks.adjacencyHits };
  if (lessons.length === 0) {
    const name = `${label} 空き${marks.differs ? "（違う所）" : ""}${marks.pullout ? "（取り出しの決まりを破っている所）" : ""}`;
    return { ...common, name, tooltip: checks.pulloutHits.map(pulloutHitText).join(" ／ ") };
  }
  const markNames = [
    marks.differs ? "（違う所）" : "",
    marks.pullout ? "（取り出しの決まりを破っている所）" : "",
    marks.avoid ? "（続けない決まりに当たる所）" : "",
    marks.prefer ? "（続けたいのに離れている所）" : "",
  ].join("");
  const lessonNames = lessons.map(
    (lesson) =>
      `${subjectName(index, lesson.subjectId)}${isFixedAt(lesson, slot) ? "（固定）" : ""}${conflictOf(lesson) !== undefined ? "（衝突）" : ""}`,
  );
  return { ...common, name: `${label}${markNames} ${lessonNames.join("、")}`, tooltip: "" };
}

/** Lessons of one link group share a chip; the others have one each, in store order. */
function chipGroups(lessons: readonly Assignment[]): Assignment[][] {
  const groups: Assignment[][] = [];
  const byLink = new Map<string, Assignment[]>();
  for (const lesson of lessons) {
    const shared = lesson.linkGroup ? byLink.get(lesson.linkGroup) : undefined;
    if (shared !== undefined) {
      shared.push(lesson);
      continue;
    }
    const group = [lesson];
    groups.push(group);
    if (lesson.linkGroup) byLink.set(lesson.linkGroup, group);
  }
  return groups;
}

function describeChip(
  index: RecordIndex,
  members: readonly Assignment[],
  slot: TimeSlot,
  conflictOf: (lesson: Assignment) => string | undefined,
  ruleTexts: readonly string[],
): GridChip {
  const first = members[0]!;
  const conflictTexts = [...new Set(members.flatMap((lesson) => conflictOf(lesson) ?? []))];
  const tooltip = [
    members.length > 1
      ? `同時に動かす授業（${members.length}つ）: ${members.map((lesson) => `${subjectName(index, lesson.subjectId)}（${chipRooms(index, lesson)}）`).join("、")}`
      : "",
    ...members.filter((lesson) => roomIdsOf(lesson).length > 1).map((lesson) => `教室: ${roomNames(index, lesson).join("・")}`),
    ...conflictTexts,
    ...ruleTexts,
  ].filter((text) => text !== "");
  return {
    lessonIds: members.map((lesson) => lesson.id),
    shortName: chipSubject(index, first),
    rooms: chipRooms(index, first),
    fixed: members.some((lesson) => isFixedAt(lesson, slot)),
    others: members.length - 1,
    conflicting: conflictTexts.length > 0,
    tooltip: tooltip.join(" ／ "),
  };
}

/** The short name, else the name, else "授業". */
function chipSubject(index: RecordIndex, lesson: Assignment): string {
  const subject = index.subjects.get(lesson.subjectId);
  return subject?.shortName || subject?.name || "授業";
}

const UNSET_ROOM = "教室未設定";

function roomNames(index: RecordIndex, lesson: Assignment): string[] {
  return roomIdsOf(lesson).map((id) => index.rooms.get(id)?.name ?? UNSET_ROOM);
}

/** None "教室なし", one its name, several "{first} ほか{n}"; a room that is gone is "教室未設定". */
function chipRooms(index: RecordIndex, lesson: Assignment): string {
  const names = roomNames(index, lesson);
  if (names.length === 0) return "教室なし";
  return names.length === 1 ? names[0]! : `${names[0]} ほか${names.length - 1}`;
}

/** The class's lessons that the selector offers, in store order. */
export function lessonsOfClass(assignments: readonly Assignment[], classId: string): Assignment[] {
  return listOf(assignments).filter((lesson) => listOf(lesson.classIds).includes(classId));
}
