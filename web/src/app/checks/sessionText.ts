// How the weekly periods of a lesson are split, in words: "2コマ続き 1回 ＋ 1コマ 2回".

export function sessionText(lengths: readonly number[]): string {
  if (lengths.every((length) => length === 1)) return `1コマずつ ${lengths.length}回`;
  const counts = new Map<number, number>();
  for (const length of lengths) counts.set(length, (counts.get(length) ?? 0) + 1);
  return [...counts]
    .sort(([a], [b]) => b - a)
    .map(([length, count]) => (length === 1 ? `1コマ ${count}回` : `${length}コマ続き ${count}回`))
    .join(" ＋ ");
}
