// The solver's problem and result records as the solve pipeline reads and writes them.
// Members the pipeline does not touch are carried along untouched.

export interface ProblemDay {
  readonly id: string;
  readonly periods: number;
}

export interface ProblemEvent {
  readonly id: string;
  /** Length of each weekly session in periods. */
  readonly sessions: readonly number[];
  /** Store assignments merged into this event. */
  readonly members?: readonly string[];
  readonly [member: string]: unknown;
}

export interface Placement {
  readonly eventId: string;
  readonly session: number;
  readonly day: string;
  readonly period: number;
  readonly fixed?: boolean;
}

export interface AdjacencyEntry {
  readonly kind: "avoid" | "prefer";
  readonly first: readonly string[];
  readonly second: readonly string[];
  readonly ordered: boolean;
}

export interface PulloutEntry {
  readonly event: string;
  readonly sources: readonly { readonly resource: string; readonly allowed: readonly string[] }[];
}

export interface ProblemOptions {
  readonly seed?: number;
  readonly improveSteps?: number;
  readonly keepPlacements?: boolean;
  readonly adjacency?: readonly AdjacencyEntry[];
  readonly pullouts?: readonly PulloutEntry[];
  readonly weights?: Readonly<Record<string, number>>;
  readonly [member: string]: unknown;
}

export interface Problem {
  readonly days?: readonly ProblemDay[];
  readonly events: readonly ProblemEvent[];
  readonly options?: ProblemOptions;
  readonly notes?: readonly string[];
  readonly placements?: readonly Placement[];
  readonly [member: string]: unknown;
}

export interface Unplaced {
  readonly eventId: string;
  readonly session: number;
  readonly length: number;
  readonly reason: string;
  readonly tightest?: readonly { readonly resourceId: string; readonly free: number }[];
  readonly message?: string;
}

/** A precheck finding. */
export interface Issue {
  readonly kind: string;
  readonly fatal: boolean;
  readonly eventId?: string;
  readonly resourceId?: string;
  readonly need?: number;
  readonly have?: number;
  readonly day?: string;
  readonly period?: number;
  readonly message?: string;
}

export interface Violation {
  readonly kind: string;
  readonly message: string;
}

export interface ScoreItem {
  readonly count: number;
  readonly weight?: number;
  readonly cost: number;
}

export interface SolveResult {
  readonly ok: boolean;
  readonly errors?: readonly string[];
  readonly precheck?: readonly Issue[];
  readonly placements?: readonly Placement[];
  readonly unplaced?: readonly Unplaced[];
  readonly score?: { readonly total?: number; readonly items?: Readonly<Record<string, ScoreItem>> };
  readonly violations?: readonly Violation[];
}
