// General helpers for lists, maps of lists and text order, used by every layer.

/** Stored records may be incomplete: anything that is not a list counts as empty. */
export function listOf<T>(value: readonly T[] | undefined): readonly T[] {
  return Array.isArray(value) ? value : [];
}

/** Distinct entries in first-seen order. */
export function distinct<T>(values: readonly T[] | undefined): T[] {
  return [...new Set(listOf(values))];
}

/** Files a value under its key in a map of lists; keys keep the order of first filing. */
export function addToList<K, V>(map: Map<K, V[]>, key: K, value: V): void {
  const list = map.get(key);
  if (list) list.push(value);
  else map.set(key, [value]);
}

/** Plain code-unit order, the same on every machine. */
export function compareText(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}

const japanese = new Intl.Collator("ja", { numeric: true });

/** Japanese order for names and labels; numbers inside compare by value (1-2 before 1-10). */
export function compareJapanese(a: string, b: string): number {
  return japanese.compare(a, b);
}
