// "Excelエクスポート": the open document as a workbook, saved through the same file saving
// as the exchange file (the host's save dialog, else a download).

import { saveFile } from "../exchangeFile/saveFile";
import type { CurriculumDocument } from "./types";
import { writeWorkbook } from "./writeWorkbook";
import { sheetLayout, WORKBOOK_MEDIA_TYPE, workbookFileName } from "./workbookLayout";

type Save = (fileName: string, contents: Uint8Array, mediaType: string) => Promise<boolean>;

/** Answers whether the file was saved. */
export async function exportWorkbook(document: CurriculumDocument, save: Save = saveFile): Promise<boolean> {
  const bytes = await writeWorkbook(sheetLayout(document));
  return save(workbookFileName(document), bytes, WORKBOOK_MEDIA_TYPE);
}
