// The conversion's notes name assignments, linked events and slots by their ids; the
// user sees labels instead.

import { assignmentLabel, type RecordIndex } from "../checks";
import { DAY_KEYS, slotLabel } from "../../model";

interface NoteParts {
  readonly group?: string;
  readonly id?: string;
  readonly day?: string;
  readonly period?: string;
}

/**
 * One pass over each note, so that an inserted label is never rewritten again:
 * "link:" + group name (up to "（", "、" or white space) → 組「group name」; an
 * assignment id (the longest one that fits) → 「assignment label」; "mon 3限" → "月 3限".
 */
export function rewriteNotes(notes: readonly string[], index: RecordIndex): string[] {
  const ids = [...index.assignments.keys()].filter((id) => id !== "").sort((a, b) => b.length - a.length);
  const alternatives = [
    "link:(?<group>[^（、\\s]+)",
    ...(ids.length > 0 ? [`(?<id>${ids.map(escapeRegExp).join("|")})`] : []),
    `(?<day>${DAY_KEYS.join("|")}) (?<period>\\d+)限`,
  ];
  const pattern = new RegExp(alternatives.join("|"), "gu");
  return notes.map((note) =>
    note.replace(pattern, (...match: unknown[]) => {
      const { group, id, day, period } = match.at(-1) as NoteParts;
      if (group !== undefined) return `組「${group}」`;
      if (id !== undefined) return `「${assignmentLabel(index, index.assignments.get(id)!)}」`;
      return slotLabel({ day: day!, period: Number(period) });
    }),
  );
}

function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}
