// Writes a sheet layout as an Office Open XML workbook with ExcelJS. The library is loaded
// only here, when the user exports, so it stays out of the start-up code.

import type { SheetLayout } from "./workbookLayout";

/** The workbook's bytes: one sheet, numbers and texts as they are, no styles, formats or formulas. */
export async function writeWorkbook(layout: SheetLayout): Promise<Uint8Array> {
  const { default: ExcelJS } = await import("exceljs");
  const workbook = new ExcelJS.Workbook();
  const sheet = workbook.addWorksheet(layout.name);
  layout.widths.forEach((width, at) => {
    sheet.getColumn(at + 1).width = width;
  });
  layout.rows.forEach((cells, row) =>
    cells.forEach((value, column) => {
      if (value !== null) sheet.getCell(row + 1, column + 1).value = value;
    }),
  );
  for (const range of layout.merges) sheet.mergeCells(range.top + 1, range.left + 1, range.bottom + 1, range.right + 1);
  return new Uint8Array(await workbook.xlsx.writeBuffer());
}
