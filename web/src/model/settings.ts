// Normalisation of loaded settings: defaults under the loaded values, and the
// subject groups and adjacency rules rebuilt from whatever was stored.

import { defaultPeriodsPerDay, defaultSettings } from "./defaults";
import { isJsonObject, isNonEmptyString, uniqueNonEmptyStrings, type JsonObject } from "./json";
import type { Settings, StoreAdjacencyRule, SubjectGroup } from "./types";

/** Any value to settings; unknown keys are kept. */
export function normaliseSettings(loaded: unknown): Settings {
  const source = withGroupsAndRules(isJsonObject(loaded) ? loaded : {});
  return {
    ...defaultSettings(),
    ...source,
    periodsPerDay: { ...defaultPeriodsPerDay(), ...(isJsonObject(source.periodsPerDay) ? source.periodsPerDay : {}) },
    generationOptions: {
      ...defaultSettings().generationOptions,
      ...(isJsonObject(source.generationOptions) ? source.generationOptions : {}),
    },
  } as Settings;
}

/** Leaves settings with neither list alone; otherwise rebuilds both. */
function withGroupsAndRules(settings: JsonObject): JsonObject {
  if (settings.subjectGroups === undefined && settings.adjacencyRules === undefined) return settings;
  return {
    ...settings,
    subjectGroups: subjectGroupsFrom(settings.subjectGroups),
    adjacencyRules: adjacencyRulesFrom(settings.adjacencyRules),
  };
}

type Entry = JsonObject & { id: string };

/** Acceptable objects with a non-empty string id not kept before (first wins). */
function entriesWithNewIds(list: unknown, acceptable: (entry: JsonObject) => boolean = () => true): Entry[] {
  if (!Array.isArray(list)) return [];
  const seen = new Set<string>();
  return list.filter((entry): entry is Entry => {
    if (!isJsonObject(entry) || !isNonEmptyString(entry.id) || seen.has(entry.id) || !acceptable(entry)) return false;
    seen.add(entry.id);
    return true;
  });
}

function subjectGroupsFrom(list: unknown): SubjectGroup[] {
  return entriesWithNewIds(list).map((entry) => {
    const { categories: _stored, ...rest } = entry;
    const group = {
      ...rest,
      name: typeof entry.name === "string" ? entry.name : "",
      subjectIds: uniqueNonEmptyStrings(entry.subjectIds),
    } as SubjectGroup;
    const categories = uniqueNonEmptyStrings(entry.categories);
    if (categories.length > 0) group.categories = categories;
    return group;
  });
}

function adjacencyRulesFrom(list: unknown): StoreAdjacencyRule[] {
  return entriesWithNewIds(
    list,
    (entry) =>
      (entry.kind === "avoid" || entry.kind === "prefer") &&
      typeof entry.firstGroupId === "string" &&
      typeof entry.secondGroupId === "string",
  ).map((entry) => ({ ...entry, ordered: entry.ordered !== false }) as StoreAdjacencyRule);
}
