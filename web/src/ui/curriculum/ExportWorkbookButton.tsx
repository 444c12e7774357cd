// "Excelエクスポート": writes the open document as a workbook and saves it. Nothing is shown
// after saving; a workbook that could not be written is reported, not passed over.

import { useState } from "react";
import { useCommands } from "../../app/commands";
import { exportWorkbook } from "../../app/curriculum/exportWorkbook";
import type { CurriculumDocument } from "../../app/curriculum/types";

const EXPORT_FAILED = "Excel のファイルを作れませんでした。もう一度お試しください。";

export function ExportWorkbookButton({ document }: { document: CurriculumDocument }) {
  const { notify } = useCommands();
  const [busy, setBusy] = useState(false);
  const run = async () => {
    setBusy(true);
    try {
      await exportWorkbook(document);
    } catch (error) {
      console.error(EXPORT_FAILED, error);
      notify(EXPORT_FAILED);
    } finally {
      setBusy(false);
    }
  };
  return (
    <button type="button" className="button button-primary" disabled={busy} aria-busy={busy} onClick={() => void run()}>
      Excelエクスポート
    </button>
  );
}
