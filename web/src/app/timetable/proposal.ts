// A solver result kept as a proposal while a timetable already exists: what it is made
// from, whether it can still be adopted, and the figures of its panel.

import type { Assignment, TimetableCell } from "../../model";
import type { BuildReport, SolveMode } from "../solve";
import { seconds } from "./buildOverlay";

export interface Proposal {
  readonly mode: SolveMode;
  readonly timetable: TimetableCell[];
  readonly report: BuildReport;
  readonly ms: number;
  /** The store's timetable and assignments the proposal was made from. */
  readonly baseTimetable: readonly TimetableCell[];
  readonly baseAssignments: readonly Assignment[];
}

export const PROPOSAL_STALE =
  "案を作ったあとで、時間割か授業割り当てが変わったので、この案は採れません。もう一度、組み直してください。";

export function proposalIsStale(current: { timetable: readonly TimetableCell[]; assignments: readonly Assignment[] }, proposal: Proposal): boolean {
  return current.timetable !== proposal.baseTimetable || current.assignments !== proposal.baseAssignments;
}

export interface ProposalFigure {
  readonly label: string;
  readonly value: string;
}

export function proposalFigures(proposal: Proposal): ProposalFigure[] {
  const { report } = proposal;
  const changed = report.changedCells.length;
  const removedBeyond = report.removedCells.length - changed;
  return [
    { label: "前と変わるコマ", value: `${changed} コマ${removedBeyond > 0 ? `（ほかに、外れるコマ ${removedBeyond}）` : ""}` },
    { label: "置けたコマ", value: `${report.placedPeriods} ／ ${report.requiredPeriods} コマ` },
    { label: "置けなかったコマ", value: `${report.unplacedPeriods} コマ` },
    { label: "計算の時間", value: `${seconds(proposal.ms)} 秒` },
  ];
}

export function proposalLead(mode: SolveMode): string {
  return mode === "keep" ? "いまの時間割を出発点にして、なるべく動かさずに組みました。" : "固定のコマだけを残して、はじめから組みました。";
}
