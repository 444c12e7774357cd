// The store in the web view's local storage, under one key, as compact JSON text.

import { createDefaultStore, normaliseLoadedStore, type Store } from "../../model";
import type { AppState } from "../state/appState";
import { storeToPersist } from "./persistenceTable";

export const SAVED_COPY_KEY = "timetable-solnea-store";

export const SAVE_ERROR_MESSAGE =
  "このパソコンに保存できませんでした（容量を超えた可能性があります）。「ファイルに書き出す」で控えを残してください。";

/** The part of the platform's storage used here, so tests can refuse writes. */
export type KeyValueStorage = Pick<Storage, "getItem" | "setItem">;

/**
 * The stored store, normalised; the default store when nothing (readable) is stored.
 * Unreadable text stays in storage until the next save replaces it.
 */
export function readSavedCopy(storage: KeyValueStorage | undefined): Store {
  let text: string | null = null;
  try {
    text = storage?.getItem(SAVED_COPY_KEY) ?? null;
  } catch {
    // Storage that cannot be read counts as empty.
  }
  if (text === null) return createDefaultStore();
  try {
    return normaliseLoadedStore(JSON.parse(text));
  } catch {
    return createDefaultStore();
  }
}

/** Writes the store; the message to show when writing failed, else null. */
export function writeSavedCopy(storage: KeyValueStorage | undefined, state: AppState): string | null {
  try {
    if (storage === undefined) throw new Error("no local storage");
    storage.setItem(SAVED_COPY_KEY, JSON.stringify(storeToPersist(state)));
    return null;
  } catch (error) {
    console.error("ローカル保存に失敗しました:", error);
    return SAVE_ERROR_MESSAGE;
  }
}
