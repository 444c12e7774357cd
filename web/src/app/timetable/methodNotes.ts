// What the build settings and the older method say about the school's data: the
// features the older generator does not read, and the consecutive-lesson limit.

import { listOf, type Teacher } from "../../model";
import type { FeatureCounts } from "../checks";

/** The parts of the notice "いままでの組み方では、使われない指定があります", or none when nothing is ignored. */
export function ignoredFeatureParts(counts: FeatureCounts, adjacencyRules: number): string[] {
  return [
    counts.sessions > 0 ? `続きコマ ${counts.sessions} 件` : "",
    counts.rooms > 0 ? `教室が複数・教室なし ${counts.rooms} 件` : "",
    counts.links > 0 ? `同時に動かす授業 ${counts.links} 件` : "",
    adjacencyRules > 0 ? `続きの決まり ${adjacencyRules} 件` : "",
    counts.pullouts > 0 ? `取り出しの決まり ${counts.pullouts} 件` : "",
  ].filter((part) => part !== "");
}

export const IGNORED_FEATURES_TAIL =
  "の指定は、いままでの組み方では読みません（続きコマは1コマずつ、教室は1つ目だけ、同時に動かす授業は別々の授業として組みます。教室なしの授業は置けません。続きの決まりは見ずに組みます）。";

const DEFAULT_LIMIT = 3;

/** "{v}コマ以上は続けない", or "{min}〜{max}コマ以上は続けない" when the teachers differ. */
export function consecutiveLimitText(teachers: readonly Teacher[]): string {
  const limits = listOf(teachers).map((teacher) => (typeof teacher.maxConsecutiveLessons === "number" ? teacher.maxConsecutiveLessons : DEFAULT_LIMIT));
  if (limits.length === 0) return `${DEFAULT_LIMIT}コマ以上は続けない`;
  const min = Math.min(...limits);
  const max = Math.max(...limits);
  return min === max ? `${min}コマ以上は続けない` : `${min}〜${max}コマ以上は続けない`;
}
