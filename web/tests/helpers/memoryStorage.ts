// Local storage in memory, with the ways a real one refuses writes: `refuse` makes
// every write throw (as a full or locked storage does), `quota` refuses a write that
// would take the texts beyond that many characters.

import { vi } from "vitest";
import { SAVED_COPY_KEY, type KeyValueStorage } from "../../src/app/persistence/savedCopy";

export class MemoryStorage implements KeyValueStorage {
  readonly texts = new Map<string, string>();
  refuse = false;
  quota = Infinity;
  readonly setItem = vi.fn((key: string, value: string) => {
    if (this.refuse) throw new DOMException("the storage refused the write", "SecurityError");
    const others = [...this.texts].reduce((sum, [k, v]) => sum + (k === key ? 0 : k.length + v.length), 0);
    if (others + key.length + value.length > this.quota) throw new DOMException("quota exceeded", "QuotaExceededError");
    this.texts.set(key, value);
  });

  constructor(stored?: string) {
    if (stored !== undefined) this.texts.set(SAVED_COPY_KEY, stored);
  }

  getItem(key: string): string | null {
    return this.texts.get(key) ?? null;
  }

  stored(): Record<string, unknown> {
    return JSON.parse(this.texts.get(SAVED_COPY_KEY)!) as Record<string, unknown>;
  }
}
