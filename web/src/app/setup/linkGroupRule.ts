// Link groups (同時に動かす授業) as the assignment editor writes them: the lesson being
// saved and the partners chosen for it end up in one group, named 組1, 組2, … when new.

import type { Assignment } from "../../model";

/** The other lessons of the lesson's group, in list order. */
export function linkPartnersOf(assignments: readonly Assignment[], id: string): Assignment[] {
  const group = assignments.find((a) => a.id === id)?.linkGroup;
  if (!group) return [];
  return assignments.filter((a) => a.id !== id && a.linkGroup === group);
}

/** "組N" with the smallest N from 1 that no lesson uses as its group. */
export function newLinkGroupName(assignments: readonly Assignment[]): string {
  const used = new Set(assignments.map((a) => a.linkGroup));
  let n = 1;
  while (used.has(`組${n}`)) n++;
  return `組${n}`;
}

/**
 * Puts the lesson `id` and the partners into one group, after the lesson was saved into
 * the list. Without partners the lesson leaves its group and nothing else changes.
 * Otherwise the group keeps the lesson's name, else takes the first grouped partner's
 * (in list order), else a new 組N. The other groups of the partners join it whole; of the
 * lesson's own group only the chosen members stay, so that a member unticked in the
 * editor really leaves. A group left with one member is dropped by the normalisation
 * of "setAssignments".
 */
export function applyLinkPartners(assignments: readonly Assignment[], id: string, partnerIds: readonly string[]): Assignment[] {
  const self = assignments.find((a) => a.id === id);
  if (self === undefined) return [...assignments];
  const chosen = new Set(partnerIds.filter((partner) => partner !== id));
  const partners = assignments.filter((a) => chosen.has(a.id));
  if (partners.length === 0) return assignments.map((a) => (a.id === id ? withoutGroup(a) : a));

  const former = self.linkGroup || undefined;
  const joining = new Set(partners.flatMap((a) => (a.linkGroup && a.linkGroup !== former ? [a.linkGroup] : [])));
  const name = former ?? partners.find((a) => a.linkGroup)?.linkGroup ?? newLinkGroupName(assignments);
  return assignments.map((a) => {
    if (a.id === id || chosen.has(a.id) || (a.linkGroup !== undefined && joining.has(a.linkGroup))) {
      return a.linkGroup === name ? a : { ...a, linkGroup: name };
    }
    return former !== undefined && a.linkGroup === former ? withoutGroup(a) : a;
  });
}

function withoutGroup(assignment: Assignment): Assignment {
  if (assignment.linkGroup === undefined) return assignment;
  const { linkGroup: _left, ...rest } = assignment;
  return rest;
}
