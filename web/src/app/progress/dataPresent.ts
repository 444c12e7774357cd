// Whether the user has entered anything yet: the home page and the sample command
// behave differently for an untouched store.

import type { Store } from "../../model";
import { listOf } from "../checks/storeIndex";

const DATA_LISTS = ["classes", "teachers", "rooms", "subjects", "assignments", "timetable", "coursePrograms"] as const;

export function hasData(store: Store): boolean {
  return DATA_LISTS.some((key) => listOf<unknown>(store[key]).length > 0);
}
