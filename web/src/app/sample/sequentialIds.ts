// A reproducible id source: the kind, a hyphen and a running number per kind
// (teacher-001, teacher-002, …). Used where a sample store must come out the same
// every time, such as the copy the engine's benchmarks read.

import type { IdKind } from "../../model";
import type { IdSource } from "./buildSampleStore";

export function sequentialIds(): IdSource {
  const counts = new Map<IdKind, number>();
  return (kind) => {
    const n = (counts.get(kind) ?? 0) + 1;
    counts.set(kind, n);
    return `${kind}-${String(n).padStart(3, "0")}`;
  };
}
