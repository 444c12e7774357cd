// Texts the timetable page words itself: the move hints, and the sentences the page
// needs beyond its fixed wording. Kept in one place so they read alike.

/** Why the move hints are not shown: one line in the side panel. */
export const HINTS_UNAVAILABLE = {
  solver: "新しい組み方の計算を使えないので、動かせる所の印は出せません。",
  engine: "計算エンジンから答えが返らなかったので、動かせる所の印は出せません。",
  linkGroups: "同時に動かす授業の組に、そろっていない所があるので、動かせる所の印は出せません。",
  violations: "いまの時間割に、重なりなど決まりに合わない所があるので、動かせる所の印は出せません。衝突を直すと出ます。",
  precheck: "固定のコマどうしが重なっているなど、組む前の検査で矛盾が見つかるので、動かせる所の印は出せません。",
  notInProblem: "この授業は組む対象に入っていない（週コマ数が 0 など）ので、動かせる所の印は出せません。",
  noSession: "このコマは、授業の回の切り方に合っていないので、動かせる所の印は出せません。",
} as const;

export const HINTS_LOADING = "この授業を動かせる所を調べています…";

/** The line above the hints: where the marks are and what they mean. */
export function hintsLegend(classLabel: string, subject: string): string {
  return `表の ${classLabel} の列に、「${subject}」を動かせる所の印を付けました。○ はそのまま入る所、△ はほかの授業を動かせば入る所（数字は動かす授業の数）、× は入らない所です。＋・−の数は、動かしたときの点数の増減です（小さいほどよい）。`;
}

export const HINT_MARK_TEXTS = {
  current: "いま、この授業がある所です",
  free: "そのまま入ります",
  chain: (others: number) => `ほかの授業を ${others} つ動かせば入ります`,
  unavailable: (resources: string) => `${resources}が使えないコマです`,
  fixedInTheWay: (lessons: string) => `固定のコマ（${lessons}）があるので入りません`,
  fixedItself: "この授業のこのコマは固定なので、動かせません",
  blocked: "ほかの授業をどう動かしても、入る形が見つかりません",
  tooShort: (length: number) => `${length}コマ続きなので、ここからは入りきりません`,
} as const;

/** The cost change, small beside the mark: "+12", "−8", "±0". */
export function costChange(delta: number): string {
  if (delta === 0) return "±0";
  return delta > 0 ? `+${delta}` : `−${-delta}`;
}

export const HINT_CHOICE = {
  heading: "動かせる所",
  select: (subject: string) => `「${subject}」を動かす先`,
  /** One period to choose: "月 3限: 2つ動かして入る（点数 +12）". */
  option: (slot: string, others: number, cost: string) =>
    `${slot}: ${others > 0 ? `${others}つ動かして入る` : "そのまま入る"}（点数 ${cost}）`,
  button: "ここへ動かす",
  none: "そのまま入る所も、ほかの授業を動かせば入る所もありません。",
} as const;

export function movedText(lesson: string, slot: string, others: readonly string[]): string {
  const together = others.length > 0 ? `一緒に動かした授業: ${others.join("、")}。` : "";
  return `「${lesson}」を ${slot} へ動かしました。${together}`;
}

/** One lesson moved along: "「1-2 英語」（月 2限→水 4限）"; "（→水 4限）" for one that was not placed. */
export function movedAlongText(lesson: string, from: string | null, to: string): string {
  return `「${lesson}」（${from ?? ""}→${to}）`;
}

export const HINTS_STALE = "時間割が変わったので、動かしませんでした。動かせる所を調べ直しています。";

/** The new method's computation could not be loaded where the application runs. */
export const SOLVER_NOT_LOADED = {
  notice: "この環境では、新しい組み方の計算を読み込めませんでした。",
  settings: "この環境では新しい組み方の計算を読み込めなかったので、いままでの組み方で組みます。",
} as const;
