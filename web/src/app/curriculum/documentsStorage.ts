// The curriculum documents in local storage, under their own key: the timetable data's
// all-clear never touches them.

import type { KeyValueStorage } from "../persistence/savedCopy";
import type { CurriculumDocument } from "./types";

export const CURRICULUM_KEY = "curriculum-store-v1";

/** The stored list as it was written (normalised by the hydrate); nothing, or unreadable text, gives []. */
export function readStoredDocuments(storage: KeyValueStorage | undefined): unknown {
  try {
    const text = storage?.getItem(CURRICULUM_KEY) ?? null;
    if (text === null) return [];
    const stored: unknown = JSON.parse(text);
    return typeof stored === "object" && stored !== null && "documents" in stored ? stored.documents : [];
  } catch {
    return [];
  }
}

/** A failed write is ignored: the documents stay in memory and the next change tries again. */
export function writeDocuments(storage: KeyValueStorage | undefined, documents: readonly CurriculumDocument[]): void {
  try {
    storage?.setItem(CURRICULUM_KEY, JSON.stringify({ documents }));
  } catch {
    // Nothing to tell the user; the documents are still on the screen.
  }
}
