// Reading a chosen exchange file: size check, text, validation (the interface thread's
// engine, else the built-in validator) and the mapping into a store with its summary.

import type { Store } from "../../model";
import { importExchangeFile, validateExchangeText, type ImportSummary } from "../../model/exchange";
import type { EnginePlace } from "../engine/enginePlace";
import { validateExchangeWith } from "../engine/exchangeValidation";
import { interfaceEngine } from "../engine/interfaceEngine";

/** The 10 MB text limit of an exchange file at up to three UTF-8 bytes per character. */
export const MAX_FILE_BYTES = 31457280;

export const TOO_LARGE = "ファイルが大きすぎます（10MB を超えています）。";
export const UNREADABLE = "ファイルを開けませんでした。もう一度選び直してください。";

export type ImportOutcome =
  | { readonly ok: false; readonly errors: readonly string[] }
  | {
      readonly ok: true;
      readonly payload: { readonly store: Store; readonly otherExtensions: Record<string, unknown> };
      readonly warnings: readonly string[];
      readonly summary: ImportSummary;
    };

export async function readExchangeFile(file: Blob, engine: EnginePlace = interfaceEngine()): Promise<ImportOutcome> {
  if (file.size > MAX_FILE_BYTES) return { ok: false, errors: [TOO_LARGE] };
  let text: string;
  try {
    // The byte-order mark stays in the text: it counts towards the size limit as it
    // does in the engine, and the validators remove it themselves.
    text = new TextDecoder("utf-8", { ignoreBOM: true }).decode(await file.arrayBuffer());
  } catch {
    return { ok: false, errors: [UNREADABLE] };
  }
  const validated = validateExchangeWith(engine, validateExchangeText, text);
  if (!validated.ok) return { ok: false, errors: validated.errors };
  const imported = importExchangeFile(validated.file);
  return {
    ok: true,
    payload: { store: imported.store, otherExtensions: imported.otherExtensions },
    warnings: [...validated.warnings, ...imported.warnings],
    summary: imported.summary,
  };
}
