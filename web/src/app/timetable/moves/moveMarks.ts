// The move hints as marks on the periods of the selected class: every period of the
// week gets one, from the engine's candidate starting there.

import { slotKey, type TimeSlot } from "../../../model";
import type { RecordIndex } from "../../checks";
import { eventLabel, resourceLabel } from "../../solve/reportTexts";
import { costChange, HINT_MARK_TEXTS } from "../texts";
import type { Candidate, MoveHints } from "./moveHints";

export type HintKind = "current" | "free" | "chain" | "unavailable" | "fixed" | "blocked" | "tooShort";

export interface HintMark {
  readonly kind: HintKind;
  /** "●", "○", "△{n}" or "×". */
  readonly symbol: string;
  readonly text: string;
  /** The cost change ("+12", "−8", "±0"), for periods the session fits. */
  readonly cost?: string;
  /** Lessons moved along, for periods the session fits. */
  readonly others?: number;
  /** The engine's answer for a start where the session fits, to apply when chosen. */
  readonly candidate?: Candidate;
}

const SYMBOLS = { current: "●", free: "○", chain: "△", unavailable: "×", fixed: "×", blocked: "×", tooShort: "×" } as const;

/** Marks by slot key, for every slot of the week. */
export function hintMarks(index: RecordIndex, hints: MoveHints, week: readonly TimeSlot[]): Map<string, HintMark> {
  const byStart = new Map(hints.candidates.map((candidate) => [slotKey(candidate), candidate]));
  const current = hints.candidates.find((candidate) => candidate.status === "current");
  const marks = new Map<string, HintMark>();
  for (const slot of week) {
    const candidate = byStart.get(slotKey(slot));
    if (candidate !== undefined) marks.set(slotKey(slot), candidateMark(index, hints, candidate));
    else if (current !== undefined && within(current, hints.length, slot)) marks.set(slotKey(slot), mark("current", HINT_MARK_TEXTS.current));
    else marks.set(slotKey(slot), mark("tooShort", HINT_MARK_TEXTS.tooShort(hints.length)));
  }
  return marks;
}

/** Lessons moved along with the chosen one (the session itself not counted). */
export function movedAlong(hints: MoveHints, candidate: Candidate) {
  return candidate.moves.filter((step) => step.eventId !== hints.eventId || step.session !== hints.session);
}

function candidateMark(index: RecordIndex, hints: MoveHints, candidate: Candidate): HintMark {
  const events = new Map(Object.entries(hints.events));
  switch (candidate.status) {
    case "current":
      return mark("current", HINT_MARK_TEXTS.current);
    case "free":
      return { kind: "free", symbol: SYMBOLS.free, text: HINT_MARK_TEXTS.free, cost: costChange(candidate.costDelta ?? 0), others: 0, candidate };
    case "chain": {
      const others = movedAlong(hints, candidate).length;
      const text = HINT_MARK_TEXTS.chain(others);
      return { kind: "chain", symbol: `${SYMBOLS.chain}${others}`, text, cost: costChange(candidate.costDelta ?? 0), others, candidate };
    }
    case "unavailable":
      return mark("unavailable", HINT_MARK_TEXTS.unavailable(candidate.unavailableResources.map((id) => resourceLabel(index, id)).join("、")));
    case "fixed": {
      const inTheWay = [...new Set(candidate.conflicts.filter((conflict) => conflict.fixed).map((conflict) => eventLabel(index, events, conflict.eventId)))];
      return mark("fixed", inTheWay.length > 0 ? HINT_MARK_TEXTS.fixedInTheWay(inTheWay.map((label) => `「${label}」`).join("、")) : HINT_MARK_TEXTS.fixedItself);
    }
    default:
      return mark("blocked", HINT_MARK_TEXTS.blocked);
  }
}

function mark(kind: Exclude<HintKind, "free" | "chain">, text: string): HintMark {
  return { kind, symbol: SYMBOLS[kind], text };
}

function within(start: Candidate, length: number, slot: TimeSlot): boolean {
  return start.day === slot.day && start.period <= slot.period && slot.period < start.period + length;
}
