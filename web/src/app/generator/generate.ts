// The built-in generator: the same seeded greedy construction as the engine's
// tt_generate, member for member. Attempts run until one leaves nothing unplaced;
// the best is checked by the verification and returned with its warnings.

import { buildContext, type Context } from "./context";
import { runAttempt, type AttemptResult } from "./runAttempt";
import { readStore } from "./storeReader";
import type { Cell, StoreRecords } from "./storeRecords";
import { verify, type Violation } from "./verify";

/** Attempts of one build; the engine's generator is asked for as many. */
export const DEFAULT_ATTEMPTS = 24;

export interface GenerationResult {
  readonly timetable: Cell[];
  readonly warnings: string[];
  readonly requiredPeriods: number;
  readonly placedPeriods: number;
  readonly unplacedPeriods: number;
  readonly attemptsRun: number;
  readonly violations: Violation[];
}

/** The engine's error envelope. */
export interface ErrorEnvelope {
  readonly error: string;
  readonly ok: false;
}

/** Generates from a store value (as parsed from JSON); a store of the wrong shape gives the error envelope. */
export function generate(store: unknown, attempts: number = DEFAULT_ATTEMPTS): GenerationResult | ErrorEnvelope {
  const records = readStore(store, "$");
  if (!records.ok) return { error: `保存データを読めません: ${records.error}`, ok: false };
  const context = buildContext(records.value);
  if ("tooLarge" in context) return { error: `保存データを読めません: ${context.tooLarge}`, ok: false };
  return generateFromContext(records.value, context, attempts);
}

function generateFromContext(store: StoreRecords, context: Context, attempts: number): GenerationResult {
  const count = Math.max(1, attempts);
  let best = runAttempt(context, 0);
  let attemptsRun = 1;
  for (let a = 1; a < count && best.unplaced > 0; a++) {
    const next = runAttempt(context, a);
    attemptsRun++;
    if (isBetter(next, best)) best = next;
  }

  const timetable = cellsOf(context, best);
  const requiredPeriods = context.lessons.reduce((sum, lesson) => sum + lesson.weeklyPeriods, 0);
  const violations = verify(store, timetable);
  const warnings = [...best.warnings];
  // Front insertions, one after the other: the duplicate ids end up in reverse order.
  for (const id of context.duplicateIds) {
    warnings.unshift(`授業IDが重複しています: ${id}（最後の定義だけを使いました）`);
  }
  if (best.unplaced > 0) {
    warnings.unshift(
      `全${requiredPeriods}コマの配置に向けて${count}パターンを試行しましたが、` +
        `${best.unplaced}コマを配置できませんでした。`,
    );
  }
  if (violations.length > 0) {
    warnings.unshift(
      `内部エラー: 生成した時間割の検査で${violations.length}件の違反が見つかりました` +
        `（例: ${violations[0]!.message}）。この結果は正しくない可能性があります。`,
    );
  }
  return {
    timetable,
    warnings,
    requiredPeriods,
    placedPeriods: timetable.length,
    unplacedPeriods: best.unplaced,
    attemptsRun,
    violations,
  };
}

/** More placements, then fewer unplaced periods, then fewer warnings; earlier attempts win ties. */
function isBetter(next: AttemptResult, best: AttemptResult): boolean {
  if (next.placements !== best.placements) return next.placements > best.placements;
  if (next.unplaced !== best.unplaced) return next.unplaced < best.unplaced;
  return next.warnings.length < best.warnings.length;
}

/** For each slot in slot order, the lessons placed there in lesson order. */
function cellsOf(context: Context, result: AttemptResult): Cell[] {
  const { slots, days } = context.week;
  const cells: Cell[] = [];
  slots.forEach((slot, s) => {
    context.lessons.forEach((lesson, l) => {
      if (result.placed[l * slots.length + s] === 1) {
        cells.push({ assignmentId: lesson.id, slot: { day: days.name(slot.day), period: slot.period } });
      }
    });
  });
  return cells;
}
