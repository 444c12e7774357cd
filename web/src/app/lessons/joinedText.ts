// Short texts for several values in one small table cell.

/**
 * The distinct non-empty texts: none gives "", one gives itself, more give the first
 * followed by " ほか{n}" with the number of the others.
 */
export function joinedText(texts: readonly string[]): string {
  const distinctTexts = [...new Set(texts.filter((text) => text !== ""))];
  const [first = ""] = distinctTexts;
  return distinctTexts.length <= 1 ? first : `${first} ほか${distinctTexts.length - 1}`;
}

const collator = new Intl.Collator("ja", { numeric: true });

/** Names and labels in Japanese order; numbers inside compare by value (1-2 before 1-10). */
export function sortedTexts(texts: readonly string[]): string[] {
  return [...texts].sort(collator.compare);
}
