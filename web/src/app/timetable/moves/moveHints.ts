// Move hints: for one session of a placed lesson, every period it could start at and
// whether it fits there as it is, fits after other lessons move, or cannot go (and why).
// The solver worker answers them from the engine; these are the records it answers with.

import type { Store, TimeSlot } from "../../../model";

export type CandidateStatus = "current" | "free" | "chain" | "unavailable" | "fixed" | "blocked";

/** A session in the way of the candidate start. */
export interface MoveConflict {
  readonly eventId: string;
  readonly session: number;
  readonly day: string;
  readonly period: number;
  readonly fixed: boolean;
  readonly resources: readonly string[];
}

/** One session that ends up elsewhere when the move is made; `from` is null for a session not placed before. */
export interface MoveStep {
  readonly eventId: string;
  readonly session: number;
  readonly fromDay: string | null;
  readonly fromPeriod: number | null;
  readonly toDay: string;
  readonly toPeriod: number;
}

export interface Candidate {
  readonly day: string;
  readonly period: number;
  readonly status: CandidateStatus;
  /** Score after the move minus before; only for "free" and "chain". */
  readonly costDelta?: number;
  readonly moves: readonly MoveStep[];
  readonly conflicts: readonly MoveConflict[];
  readonly unavailableResources: readonly string[];
}

/** The part of a solver event that naming lessons and turning moves back into cells need. */
export type HintEvent = {
  readonly id: string;
  readonly members: readonly string[];
  readonly sessions: readonly number[];
};

export interface MoveHints {
  readonly eventId: string;
  readonly session: number;
  /** The session's length in periods. */
  readonly length: number;
  /** Every start the session could take, in week order. */
  readonly candidates: readonly Candidate[];
  /** The events the candidates name (moved or in the way), by id. */
  readonly events: Readonly<Record<string, HintEvent>>;
}

/** To the solver worker: where can this lesson's session go in the store's timetable? */
export interface MovesRequest {
  readonly store: Store;
  readonly lessonId: string;
  /** A period the session covers; null asks about a session not placed yet. */
  readonly slot: TimeSlot | null;
}

export type MovesOutcome = { readonly ok: true; readonly hints: MoveHints } | { readonly ok: false; readonly reason: string };
