// Reads a workbook back through Debian's python3-openpyxl, so the tests check the written
// file with a reader that shares nothing with the writer.

import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { fileURLToPath } from "node:url";

const PYTHON = "/usr/bin/python3";
const SCRIPT = fileURLToPath(new URL("./read_workbook.py", import.meta.url));

export interface ReadSheet {
  name: string;
  /** Values row by row; null for empty and merged-over cells. */
  rows: (string | number | null)[][];
  /** Every written cell: its type ("n" number, "s" text, "f" formula), style and number format. */
  cells: { ref: string; type: string; styled: boolean; format: string }[];
  /** "A1:I1", sorted. */
  merges: string[];
  /** Column letter → width in characters. */
  widths: Record<string, number>;
}

/** Whether the reader can run here. */
export function workbookReaderAvailable(): boolean {
  if (!existsSync(PYTHON)) return false;
  try {
    execFileSync(PYTHON, ["-c", "import openpyxl"], { stdio: "ignore" });
    return true;
  } catch {
    return false;
  }
}

export const WORKBOOK_READER_MISSING = "python3-openpyxl is missing: install it (scripts/install-deps does)";

export function readWorkbook(path: string): { sheets: ReadSheet[] } {
  return JSON.parse(execFileSync(PYTHON, [SCRIPT, path], { encoding: "utf8" })) as { sheets: ReadSheet[] };
}
