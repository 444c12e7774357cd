// How many assignments use what the older generator does not read.

import { roomIdsOf, sessionLengthsOf, type Assignment } from "../../model";
import { listOf } from "./storeIndex";

export interface FeatureCounts {
  /** Assignments with a session longer than one period. */
  readonly sessions: number;
  /** Assignments with no room or with several rooms. */
  readonly rooms: number;
  readonly links: number;
  /** Assignments with at least one pull-out source. */
  readonly pullouts: number;
  /** Assignments with any of the four. */
  readonly total: number;
}

export function featureCounts(assignments: readonly Assignment[]): FeatureCounts {
  const features = listOf(assignments).map((assignment) => ({
    sessions: sessionLengthsOf(assignment).some((length) => length > 1),
    rooms: roomIdsOf(assignment).length !== 1,
    links: Boolean(assignment.linkGroup),
    pullouts: listOf(assignment.pulloutSources).length > 0,
  }));
  const count = (has: (entry: (typeof features)[number]) => boolean) => features.filter(has).length;
  return {
    sessions: count((entry) => entry.sessions),
    rooms: count((entry) => entry.rooms),
    links: count((entry) => entry.links),
    pullouts: count((entry) => entry.pullouts),
    total: count((entry) => entry.sessions || entry.rooms || entry.links || entry.pullouts),
  };
}
