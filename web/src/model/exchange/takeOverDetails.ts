// What the neutral form cannot hold, taken from our store copy when another application
// wrote the file after us: room types, subject areas, teachers' details, course
// programs, subject groups and adjacency rules. Records are matched by id, else by name,
// since the other application may have renamed ids but rarely names.

import { DEFAULT_MAX_CONSECUTIVE_LESSONS } from "../defaults";
import { isJsonObject, type JsonObject } from "../json";
import { normaliseSettings } from "../settings";
import type { CourseProgram, Room, Settings, Subject, Teacher } from "../types";
import type { OwnStoreCopy } from "./ownStoreCopy";
import { member } from "./values";

export interface RebuiltRecords {
  rooms: Room[];
  subjects: Subject[];
  teachers: Teacher[];
  /** Ids of subjects whose short name the file did not give. */
  madeUpShortNames: ReadonlySet<string>;
  /** Copy class id → new class id. */
  classPairs: ReadonlyMap<string, string>;
}

export type TakenOverSettings = Pick<Settings, "subjectGroups" | "adjacencyRules">;

/** Changes the rooms, subjects and teachers in place; returns what belongs to the store. */
export function takeOverDetails(
  records: RebuiltRecords,
  copy: OwnStoreCopy,
): { settings: TakenOverSettings; coursePrograms: CourseProgram[] } {
  const copyRooms = copy.rooms.filter(isJsonObject);
  for (const room of records.rooms) {
    const type = member(byIdOrName(copyRooms, room), "type");
    if (type === "special" || type === "normal") room.type = type;
  }
  const roomOf = idMapper(records.rooms, copyRooms);
  const copySubjects = copy.subjects.filter(isJsonObject);
  for (const subject of records.subjects) {
    const source = byIdOrName(copySubjects, subject);
    if (source) takeOverSubject(subject, source, records.madeUpShortNames.has(subject.id), roomOf);
  }
  const subjectOf = idMapper(records.subjects, copySubjects);
  takeOverTeachers(records, copy.teachers.filter(isJsonObject), subjectOf);
  return {
    settings: takeOverGroupsAndRules(copy.settings, subjectOf),
    coursePrograms: copy.coursePrograms.filter(isJsonObject).map((program) => withMappedHours(program, subjectOf)),
  };
}

/** The copy record with the record's id, or else the first with its name. */
function byIdOrName(copies: readonly JsonObject[], record: { id: string; name: string }): JsonObject | undefined {
  return copies.find((copy) => member(copy, "id") === record.id) ?? copies.find((copy) => member(copy, "name") === record.name);
}

function takeOverSubject(subject: Subject, source: JsonObject, shortNameMadeUp: boolean, roomOf: IdMap): void {
  const category = member(source, "category");
  if (typeof category === "string" && category !== "") subject.category = category;
  const shortName = member(source, "shortName");
  if (shortNameMadeUp && typeof shortName === "string" && shortName !== "") subject.shortName = shortName;
  subject.requiresSpecialRoom = member(source, "requiresSpecialRoom") === true;
  const defaultRoomId = roomOf(member(source, "defaultRoomId"));
  if (defaultRoomId !== undefined) subject.defaultRoomId = defaultRoomId;
}

function takeOverTeachers(records: RebuiltRecords, copyTeachers: readonly JsonObject[], subjectOf: IdMap): void {
  for (const teacher of records.teachers) {
    const source = copyTeachers.find((copy) => member(copy, "name") === teacher.name);
    if (source === undefined) continue;
    const [subject, subjectIds, limit, homeroom, committee, years] = [
      "subject", "subjectIds", "maxConsecutiveLessons", "homeroomClassId", "committee", "yearsOfService",
    ].map((key) => member(source, key));
    if (typeof subject === "string") teacher.subject = subject;
    teacher.subjectIds = mappedIds(subjectIds, subjectOf);
    teacher.maxConsecutiveLessons = typeof limit === "number" ? limit : DEFAULT_MAX_CONSECUTIVE_LESSONS;
    const homeroomClassId = typeof homeroom === "string" ? records.classPairs.get(homeroom) : undefined;
    if (homeroomClassId !== undefined) teacher.homeroomClassId = homeroomClassId;
    if (committee !== undefined && committee !== null) teacher.committee = committee as string;
    if (years !== undefined && years !== null) teacher.yearsOfService = years as number;
  }
}

/** The copy's groups and rules as the settings rule rebuilds them; neither when it has neither. */
function takeOverGroupsAndRules(copySettings: JsonObject, subjectOf: IdMap): TakenOverSettings {
  const { subjectGroups, adjacencyRules } = normaliseSettings(copySettings);
  if (subjectGroups === undefined && adjacencyRules === undefined) return {};
  return {
    subjectGroups: (subjectGroups ?? []).map((group) => ({ ...group, subjectIds: mappedIds(group.subjectIds, subjectOf) })),
    adjacencyRules: adjacencyRules ?? [],
  };
}

function withMappedHours(program: JsonObject, subjectOf: IdMap): CourseProgram {
  const hours = member(program, "subjectHours");
  const mapped = new Map<string, unknown>();
  for (const [id, value] of Object.entries(isJsonObject(hours) ? hours : {})) {
    const newId = subjectOf(id);
    if (newId !== undefined && !mapped.has(newId)) mapped.set(newId, value);
  }
  return { ...program, subjectHours: Object.fromEntries(mapped) } as unknown as CourseProgram;
}

/** Maps an id of the copy to the id of a new record, or undefined. */
type IdMap = (id: unknown) => string | undefined;

/**
 * Maps ids of the copy's records to the new records: the new record with the same id,
 * or else the first new record with the name of the copy's record.
 */
function idMapper(records: readonly { id: string; name: string }[], copies: readonly JsonObject[]): IdMap {
  const ids = new Set(records.map((record) => record.id));
  const byName = new Map<string, string>();
  for (const record of [...records].reverse()) byName.set(record.name, record.id);
  return (id) => {
    if (typeof id !== "string") return undefined;
    if (ids.has(id)) return id;
    const name = member(copies.find((copy) => member(copy, "id") === id), "name");
    return typeof name === "string" ? byName.get(name) : undefined;
  };
}

/** A list of copy ids mapped to new ids; unmapped ones dropped, each id once. */
function mappedIds(list: unknown, map: IdMap): string[] {
  const mapped = (Array.isArray(list) ? list : []).map(map).filter((id): id is string => id !== undefined);
  return [...new Set(mapped)];
}
