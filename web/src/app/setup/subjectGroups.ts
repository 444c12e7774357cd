// Subject groups of the adjacency rules: named sets of subjects and whole subject areas.
// A group with an area also covers subjects added to that area later.

import { distinct, listOf, newId, type Settings, type Store, type StoreAdjacencyRule, type Subject, type SubjectGroup } from "../../model";

/** The two lists the adjacency screen writes together. */
export type RuleSettings = Required<Pick<Settings, "subjectGroups" | "adjacencyRules">>;

/** The distinct non-empty subject areas, in subject-list order. */
export function subjectAreas(subjects: readonly Subject[]): string[] {
  return distinct(listOf(subjects).map((subject) => subject.category)).filter((category) => category !== "");
}

/** 教科「理科」まるごと、化学 …: the areas, then the listed subjects outside them. */
export function groupContents(store: Store, group: SubjectGroup): string {
  const areas = listOf(group.categories);
  const subjects = listOf(group.subjectIds)
    .map((id) => listOf(store.subjects).find((subject) => subject.id === id))
    .filter((subject): subject is Subject => subject !== undefined && !areas.includes(subject.category));
  const parts = [...areas.map((area) => `教科「${area}」まるごと`), ...subjects.map((subject) => subject.name)];
  return parts.length > 0 ? parts.join("、") : "科目がありません";
}

export function groupName(group: SubjectGroup): string {
  return group.name || "名前なし";
}

/** A group as the user describes it: a name, subjects and whole areas. */
export type GroupContents = Omit<SubjectGroup, "id">;

/** The same name and the same sets of subjects and areas. */
export function sameContents(a: GroupContents, b: GroupContents): boolean {
  const sameSet = (x: readonly string[] | undefined, y: readonly string[] | undefined) => {
    const left = new Set(listOf(x));
    const right = new Set(listOf(y));
    return left.size === right.size && [...left].every((entry) => right.has(entry));
  };
  return a.name === b.name && sameSet(a.subjectIds, b.subjectIds) && sameSet(a.categories, b.categories);
}

/** An equal group of the list, or a new one appended to it. */
export function reuseOrAddGroup(groups: readonly SubjectGroup[], contents: GroupContents): { groups: SubjectGroup[]; group: SubjectGroup } {
  const existing = groups.find((group) => sameContents(group, contents));
  if (existing !== undefined) return { groups: [...groups], group: existing };
  const group: SubjectGroup = {
    id: newId("group"),
    name: contents.name,
    subjectIds: [...contents.subjectIds],
    ...(listOf(contents.categories).length > 0 && { categories: [...listOf(contents.categories)] }),
  };
  return { groups: [...groups, group], group };
}

export interface GroupDraft {
  readonly name: string;
  readonly subjectIds: readonly string[];
  readonly categories: readonly string[];
}

export function groupDraft(group?: SubjectGroup): GroupDraft {
  return { name: group?.name ?? "", subjectIds: listOf(group?.subjectIds), categories: listOf(group?.categories) };
}

export function canSaveGroup(draft: GroupDraft): boolean {
  return draft.name.trim() !== "" && (draft.subjectIds.length > 0 || draft.categories.length > 0);
}

/**
 * The group list with the draft saved: the edited group in its place, or a new one at the
 * end. Subjects keep the subject-list order and areas the area order.
 */
export function saveGroup(store: Store, draft: GroupDraft, editedId?: string): { subjectGroups: SubjectGroup[]; message: string } {
  const name = draft.name.trim();
  const subjectIds = listOf(store.subjects)
    .map((subject) => subject.id)
    .filter((id) => draft.subjectIds.includes(id));
  // Chosen ids of subjects that are gone are kept: nothing is dropped unasked.
  const gone = draft.subjectIds.filter((id) => !subjectIds.includes(id));
  const categories = [...subjectAreas(store.subjects), ...draft.categories].filter(
    (area, at, all) => draft.categories.includes(area) && all.indexOf(area) === at,
  );
  const groups = listOf(store.settings.subjectGroups);
  const edited = groups.find((group) => group.id === editedId);
  const { categories: _old, ...base } = edited ?? { id: newId("group") };
  const saved: SubjectGroup = { ...base, name, subjectIds: [...subjectIds, ...gone], ...(categories.length > 0 && { categories }) };
  return edited === undefined
    ? { subjectGroups: [...groups, saved], message: `グループ「${name}」を作りました。` }
    : { subjectGroups: groups.map((group) => (group === edited ? saved : group)), message: `グループ「${name}」を直しました。` };
}

export function rulesUsing(settings: Settings, groupId: string): StoreAdjacencyRule[] {
  return listOf(settings.adjacencyRules).filter((rule) => rule.firstGroupId === groupId || rule.secondGroupId === groupId);
}

/** The group goes, and every rule that uses it. */
export function deleteGroup(settings: Settings, groupId: string): RuleSettings {
  const using = new Set(rulesUsing(settings, groupId));
  return {
    subjectGroups: listOf(settings.subjectGroups).filter((group) => group.id !== groupId),
    adjacencyRules: listOf(settings.adjacencyRules).filter((rule) => !using.has(rule)),
  };
}
