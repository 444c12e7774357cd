// The adjacency and pull-out panels of the timetable page, from the checks of the
// shown timetable.

import { listOf, type Store } from "../../model";
import { pulloutSetupIssues, resolveAdjacencyRules, pulloutsOf } from "../checks";
import { LIST_LIMITS, shortList, type ShortList } from "./shortList";
import type { ShownChecks } from "./shownChecks";

export interface RuleLine {
  readonly text: string;
  /** Nothing to look at: shown with the success sign, else with the warning sign. */
  readonly ok: boolean;
}

export interface AdjacencyPanel {
  readonly title: string;
  readonly lines: readonly RuleLine[];
  /** One line per rule with its count; shown when some count is above 0. */
  readonly rules: readonly string[];
  readonly hits: ShortList<string>;
  readonly hasHits: boolean;
}

/** ": 案{id} の下見" while an option is previewed. */
function previewSuffix(previewId: number | undefined): string {
  return previewId === undefined ? "" : `: 案${previewId} の下見`;
}

/** Shown when resolved rules exist and the shown timetable has cells. */
export function adjacencyPanel(store: Store, checks: ShownChecks, previewId?: number): AdjacencyPanel | undefined {
  const resolved = resolveAdjacencyRules(store);
  if (resolved.length === 0 || checks.cells.length === 0) return undefined;
  const { avoid, prefer, byRule, hits } = checks.adjacency;
  const lines = [
    ...(resolved.some((rule) => rule.kind === "avoid") ? [{ text: `続けない決まりに当たる所: ${avoid} か所`, ok: avoid === 0 }] : []),
    ...(resolved.some((rule) => rule.kind === "prefer") ? [{ text: `続けたいのに離れている所: ${prefer} 組`, ok: prefer === 0 }] : []),
  ];
  return {
    title: `続きの決まり（${resolved.length} 件）${previewSuffix(previewId)}`,
    lines,
    rules: byRule.map((rule) => `${rule.text}: ${rule.count} ${rule.kind === "avoid" ? "か所" : "組"}`),
    hits: shortList(hits.map((hit) => hit.message), LIST_LIMITS.hits, "か所"),
    hasHits: avoid + prefer > 0,
  };
}

export interface PulloutPanel {
  readonly title: string;
  /** With cells: "破っている所: {total} か所"; without: the sentence on how pull-outs are placed. */
  readonly status: string;
  /** The status is the count of broken places (the timetable has cells). */
  readonly counted: boolean;
  readonly broken: boolean;
  /** Pull-outs with fewer periods placed than their weekly periods. */
  readonly short: readonly string[];
  readonly hits: ShortList<string>;
  readonly setupIssues: readonly string[];
}

/** Shown when pull-out assignments exist. */
export function pulloutPanel(store: Store, checks: ShownChecks, previewId?: number): PulloutPanel | undefined {
  const pullouts = pulloutsOf(store);
  if (pullouts.length === 0) return undefined;
  const withCells = checks.cells.length > 0;
  const { total, hits, byPullout } = checks.pullout;
  return {
    title: `取り出しの決まり（${pullouts.length} 件・必ず守る）${previewSuffix(previewId)}`,
    status: withCells
      ? `破っている所: ${total} か所`
      : "組むと、取り出しの授業は、対象のクラスがすべて抜けてよい科目の授業になるコマにだけ入ります。",
    counted: withCells,
    broken: withCells && total > 0,
    short: withCells
      ? byPullout
          .filter((entry) => entry.placed < entry.weekly)
          .map((entry) => `「${entry.label}」は、週 ${entry.weekly} コマのうち ${entry.weekly - entry.placed} コマをまだ置いていません`)
      : [],
    hits: shortList(listOf(hits).map((hit) => hit.message), LIST_LIMITS.hits, "か所"),
    setupIssues: pulloutSetupIssues(store).map((issue) => issue.message),
  };
}

export const PULLOUT_HITS_INTRO =
  "取り出しのコマで、対象のクラスが抜けてよい科目の授業になっていません。下の表で「取」の印が付いたコマを直すか、「手で直したところを残して組み直す」を押してください。";

export const ADJACENCY_HITS_NOTE =
  "下の表では、当たっているコマの左下に印が付きます。決まりは「できるだけ守る」ものなので、残ることがあります。";
