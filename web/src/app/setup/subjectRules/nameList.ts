// Long lists of names in one line: the first few, then " ほか" and how many more.

/** "A、B ほか3" (with a unit: "A・B ほか3科目"). */
export function nameList(names: readonly string[], limit: number, separator: string, unit = ""): string {
  if (names.length <= limit) return names.join(separator);
  return `${names.slice(0, limit).join(separator)} ほか${names.length - limit}${unit}`;
}
