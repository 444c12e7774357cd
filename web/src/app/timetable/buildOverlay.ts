// The building overlay: a message that changes with the time spent, and the time itself.

const MESSAGES = [
  "条件を確かめながら、置き方を探しています。",
  "重ならない置き方を試しています。",
  "全部のコマを置ける組み合わせを、続けて探しています。",
] as const;

/** Each message stays this long; the last one stays. */
const MESSAGE_MS = 4000;

/** The elapsed time is shown again this often. */
export const BUILDING_TICK_MS = 250;

export function buildingMessage(elapsedMs: number): string {
  return MESSAGES[Math.min(MESSAGES.length - 1, Math.floor(Math.max(0, elapsedMs) / MESSAGE_MS))]!;
}

export function elapsedText(elapsedMs: number): string {
  return `かかった時間: ${seconds(elapsedMs)}秒`;
}

/** Seconds with one decimal. */
export function seconds(ms: number): string {
  return (Math.max(0, ms) / 1000).toFixed(1);
}
