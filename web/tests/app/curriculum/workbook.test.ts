// The written workbook read back by openpyxl, which shares nothing with the writer.

import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { writeWorkbook } from "../../../src/app/curriculum/writeWorkbook";
import { sheetLayout } from "../../../src/app/curriculum/workbookLayout";
import { requireEngine } from "../../helpers/realEngine";
import { readWorkbook, WORKBOOK_READER_MISSING, workbookReaderAvailable } from "../../helpers/workbookReader";
import { highSchoolTable, juniorHighTable } from "./documents";

const readerHere = workbookReaderAvailable();
const folder = mkdtempSync(join(tmpdir(), "solnea-workbook-"));
afterAll(() => rmSync(folder, { recursive: true, force: true }));

async function writtenAndRead(name: string, document: ReturnType<typeof highSchoolTable>) {
  expect(readerHere, WORKBOOK_READER_MISSING).toBe(true);
  const path = join(folder, `${name}.xlsx`);
  writeFileSync(path, await writeWorkbook(sheetLayout(document)));
  const { sheets } = readWorkbook(path);
  expect(sheets.map((sheet) => sheet.name)).toEqual(["教育課程表"]);
  return sheets[0]!;
}

// Make's test run sets SOLNEA_REQUIRE_ENGINE: there a missing reader fails instead of skipping.
describe.runIf(readerHere || requireEngine)("the written workbook, read back by openpyxl", () => {
  it("holds the high-school sheet's cells, merges and widths, numbers as numbers and no styles", async () => {
    const sheet = await writtenAndRead("high", highSchoolTable());
    expect(sheet.rows).toEqual(sheetLayout(highSchoolTable()).rows);
    expect(sheet.rows[4]![3]).toBe(0.5);
    expect(sheet.merges).toEqual(["A1:I1", "A3:A4", "A6:B6", "A7:B7", "A8:B8"]);
    expect(sheet.widths).toEqual({ A: 12, B: 22, C: 10, D: 10, E: 10, F: 8, G: 12, H: 10, I: 32 });
    const numeric = sheet.cells.filter((cell) => cell.type === "n").map((cell) => cell.ref);
    expect(numeric).toEqual(expect.arrayContaining(["C3", "D3", "E3", "F3", "G3", "D5", "F5", "C8", "F8"]));
    expect(new Set(sheet.cells.map((cell) => cell.type))).toEqual(new Set(["n", "s"]));
    expect(sheet.cells.filter((cell) => cell.styled || cell.format !== "General")).toEqual([]);
  });

  it("holds the junior-high sheet", async () => {
    const sheet = await writtenAndRead("junior", juniorHighTable());
    expect(sheet.rows).toEqual(sheetLayout(juniorHighTable()).rows);
    expect(sheet.merges).toEqual(["A1:E1", "A3:A4", "A6:B6"]);
    expect(sheet.widths).toEqual({ A: 14, B: 16, C: 12, D: 12, E: 8 });
  });
});
