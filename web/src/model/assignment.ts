// Derived values of an assignment and its normalisation.

import { isJsonObject, isNonEmptyString, uniqueNonEmptyStrings, type JsonObject } from "./json";
import type { Assignment, StorePulloutSource } from "./types";

/**
 * Splits the weekly periods into sessions of consecutive periods: the listed lengths
 * first (non-integers and values below 1 skipped, the last one cut to fit), then ones.
 * The sum is always floor(weeklyPeriods), or 0 when that is not a positive number.
 */
export function sessionLengthsFrom(list: unknown, weeklyPeriods: unknown): number[] {
  const total =
    typeof weeklyPeriods === "number" && Number.isFinite(weeklyPeriods) && weeklyPeriods > 0
      ? Math.floor(weeklyPeriods)
      : 0;
  const lengths: number[] = [];
  let sum = 0;
  for (const value of Array.isArray(list) ? list : []) {
    if (sum >= total) break;
    if (typeof value !== "number" || !Number.isInteger(value) || value < 1) continue;
    const length = Math.min(value, total - sum);
    lengths.push(length);
    sum += length;
  }
  for (; sum < total; sum++) lengths.push(1);
  return lengths;
}

export function sessionLengthsOf(assignment: Assignment): number[] {
  return sessionLengthsFrom(assignment.sessionLengths, assignment.weeklyPeriods);
}

/** All rooms the lesson uses at once. */
export function roomIdsOf(assignment: Assignment): string[] {
  if (Array.isArray(assignment.roomIds)) return assignment.roomIds;
  return assignment.roomId ? [assignment.roomId] : [];
}

const OPTIONAL_KEYS = ["sessionLengths", "roomIds", "allowSameDay", "linkGroup", "pulloutSources"] as const;

/**
 * Rebuilds the optional members of one assignment. An assignment without any of them
 * is returned as the same object, so unchanged entries keep their identity.
 */
export function normaliseAssignment(assignment: Assignment): Assignment {
  const source = assignment as unknown as JsonObject;
  if (!OPTIONAL_KEYS.some((key) => key in source)) return assignment;

  const result: JsonObject = { ...source };
  for (const key of OPTIONAL_KEYS) delete result[key];

  if (Array.isArray(source.sessionLengths)) {
    const lengths = sessionLengthsFrom(source.sessionLengths, source.weeklyPeriods);
    if (lengths.some((length) => length > 1)) result.sessionLengths = lengths;
  }
  if (Array.isArray(source.roomIds)) {
    const roomIds = uniqueNonEmptyStrings(source.roomIds);
    result.roomIds = roomIds;
    result.roomId = roomIds[0] ?? "";
  }
  if (source.allowSameDay === true) result.allowSameDay = true;
  if (isNonEmptyString(source.linkGroup)) result.linkGroup = source.linkGroup;
  if (Array.isArray(source.pulloutSources)) {
    result.pulloutSources = normalisePulloutSources(source.pulloutSources, source.classIds);
  }
  return result as unknown as Assignment;
}

/** Keeps sources of other classes, each class once (first wins). */
function normalisePulloutSources(sources: unknown[], ownClassIds: unknown): StorePulloutSource[] {
  const seen = new Set<string>(Array.isArray(ownClassIds) ? ownClassIds : []);
  const kept: StorePulloutSource[] = [];
  for (const entry of sources) {
    if (!isJsonObject(entry) || !isNonEmptyString(entry.classId) || seen.has(entry.classId)) continue;
    seen.add(entry.classId);
    kept.push({ ...entry, classId: entry.classId, subjectIds: uniqueNonEmptyStrings(entry.subjectIds) });
  }
  return kept;
}

/**
 * Normalises every entry and drops link groups that only one assignment uses:
 * a group of one links nothing.
 */
export function normaliseAssignmentList(assignments: readonly Assignment[]): Assignment[] {
  const normalised = assignments.map((entry) => (isJsonObject(entry) ? normaliseAssignment(entry) : entry));
  const members = new Map<string, number>();
  for (const entry of normalised) {
    const group = linkGroupOf(entry);
    if (group !== undefined) members.set(group, (members.get(group) ?? 0) + 1);
  }
  return normalised.map((entry) => {
    const group = linkGroupOf(entry);
    if (group === undefined || members.get(group) !== 1) return entry;
    const { linkGroup: _single, ...rest } = entry;
    return rest;
  });
}

/** Entries that are not objects are passed through untouched, so they have no group. */
function linkGroupOf(entry: Assignment): string | undefined {
  return isJsonObject(entry) ? entry.linkGroup : undefined;
}
