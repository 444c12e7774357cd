// Export: the exchange document of the current state, saved under its proposed name.

import { proposedFileName, writeExchangeDocument } from "../../model/exchange";
import { storeOf, type AppState } from "../state/appState";
import { saveFile } from "./saveFile";

export type SaveFile = typeof saveFile;

/** The saved file's name, or null when it was not saved. */
export async function exportExchangeFile(
  state: AppState,
  save: SaveFile = saveFile,
  moment: Date = new Date(),
): Promise<string | null> {
  // One moment for both, so the name's date and the document's time agree.
  const document = writeExchangeDocument(storeOf(state), moment, state.otherExtensions);
  const fileName = proposedFileName(state.settings.schoolName, moment);
  const saved = await save(fileName, JSON.stringify(document), "application/json");
  return saved ? fileName : null;
}

export function exportedNotice(fileName: string): string {
  return `${fileName} を書き出しました。`;
}
