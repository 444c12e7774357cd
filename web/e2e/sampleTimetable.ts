// The sample school with its generated timetable, as the views see it after
// "サンプルデータを入れる", written into the page's local storage before it loads.

import type { Page } from "playwright-core";
import { generate } from "../src/app/generator";
import { SAVED_COPY_KEY } from "../src/app/persistence/savedCopy";
import { buildSampleStore, sequentialIds } from "../src/app/sample";
import type { Store, TimetableCell } from "../src/model";

export function sampleWithTimetable(): Store {
  const store = buildSampleStore(sequentialIds());
  const result = generate(store);
  if (!("timetable" in result)) throw new Error(result.error);
  // The sample uses only the known day keys.
  return { ...store, timetable: result.timetable as TimetableCell[] };
}

/** The page starts with this store (once per tab, so that later saves survive a reload). */
export async function seedStore(page: Page, store: Store): Promise<void> {
  await page.addInitScript(
    ({ key, text }) => {
      if (sessionStorage.getItem("seeded") !== null) return;
      localStorage.setItem(key, text);
      sessionStorage.setItem("seeded", "1");
    },
    { key: SAVED_COPY_KEY, text: JSON.stringify(store) },
  );
}
