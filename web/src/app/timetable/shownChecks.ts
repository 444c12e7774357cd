// The checks of the timetable the page shows (the store's, or a previewed one),
// computed once for the grid and the rule panels together.

import type { Store, TimetableCell } from "../../model";
import { adjacencyCheck, markedCells, pulloutCheck, type AdjacencyCheck, type MarkedCell, type PulloutCheck } from "../checks";

export interface ShownChecks {
  readonly cells: readonly TimetableCell[];
  /** Conflict marks in map order. */
  readonly marked: readonly MarkedCell[];
  readonly pullout: PulloutCheck;
  readonly adjacency: AdjacencyCheck;
}

export function shownChecks(store: Store, cells: readonly TimetableCell[]): ShownChecks {
  return { cells, marked: markedCells(store, cells), pullout: pulloutCheck(store, cells), adjacency: adjacencyCheck(store, cells) };
}
