// Text pasted from a spreadsheet or a list, read line by line. Each screen reads its own
// columns; what they share is the split into lines, the preview's duplicate marks and
// why a paste can add nothing.

/** More rows than any school has teachers or subjects: a paste beyond it is a mistake. */
export const PASTE_ROW_LIMIT = 500;

/** Rows of a paste, each marked when a registered record already has its name. */
export interface PastePreview<Row> {
  readonly rows: readonly (Row & { readonly duplicate: boolean })[];
  /** Rows that would be added. */
  readonly newRows: readonly Row[];
  /** Why the paste cannot add anything: no usable line, or more rows than one paste may add. */
  readonly problem: string | null;
}

/**
 * The preview of a paste read line by line (whatever the line endings); a line that
 * gives no row is skipped. A row whose name a registered record has is a duplicate
 * (rows of the same paste are not compared with each other).
 */
export function pastePreview<Row extends { readonly name: string }>(
  text: string,
  readLine: (line: string) => Row | null,
  registeredNames: Iterable<string>,
  /** The usable lines, as in "{…}のある行がありません。". */
  usable: string,
): PastePreview<Row> {
  const rows = text.split(/\r\n|\r|\n/).flatMap((line) => readLine(line) ?? []);
  const names = new Set(registeredNames);
  return {
    rows: rows.map((row) => ({ ...row, duplicate: names.has(row.name) })),
    newRows: rows.filter((row) => !names.has(row.name)),
    problem:
      rows.length > PASTE_ROW_LIMIT
        ? `貼り付けた内容は ${rows.length} 行あります。一度に足せるのは ${PASTE_ROW_LIMIT} 行までです。分けて貼り付けてください。`
        : rows.length === 0 && text.trim() !== ""
          ? `${usable}のある行がありません。`
          : null,
  };
}
