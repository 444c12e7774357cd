// Text pasted from a spreadsheet or a list, read line by line. Each screen reads its own
// columns; what they share is the split into lines, the preview's duplicate marks and
// the limit on how many rows one paste may add.

/** More rows than any school has teachers or subjects: a paste beyond it is a mistake. */
export const PASTE_ROW_LIMIT = 500;

/** Rows of a paste, each marked when a registered record already has its name. */
export interface PastePreview<Row> {
  readonly rows: readonly (Row & { readonly duplicate: boolean })[];
  /** Rows that would be added. */
  readonly newRows: readonly Row[];
  /** The message when the paste holds more rows than one paste may add. */
  readonly tooMany: string | null;
}

/** The lines of a pasted text, whatever the line endings. */
export function pastedLines(text: string): string[] {
  return text.split(/\r\n|\r|\n/);
}

/**
 * The preview of rows read from a paste: a row whose name a registered record has is a
 * duplicate (rows of the same paste are not compared with each other).
 */
export function pastePreview<Row extends { readonly name: string }>(
  rows: readonly Row[],
  registeredNames: Iterable<string>,
): PastePreview<Row> {
  const names = new Set(registeredNames);
  const marked = rows.map((row) => ({ ...row, duplicate: names.has(row.name) }));
  return {
    rows: marked,
    newRows: rows.filter((row) => !names.has(row.name)),
    tooMany:
      rows.length > PASTE_ROW_LIMIT
        ? `貼り付けた内容は ${rows.length} 行あります。一度に足せるのは ${PASTE_ROW_LIMIT} 行までです。分けて貼り付けてください。`
        : null,
  };
}
