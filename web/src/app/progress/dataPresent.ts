// Whether the user has entered anything yet: the home page and the sample command
// behave differently for an untouched store.

import { STORE_LISTS, type Store } from "../../model";
import { listOf } from "../checks/storeIndex";

export function hasData(store: Store): boolean {
  return STORE_LISTS.some((key) => listOf<unknown>(store[key]).length > 0);
}
