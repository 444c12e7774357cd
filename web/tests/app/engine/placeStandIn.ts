// An engine place that answers each operation as told, for testing what callers do
// with the shapes they get back. Loading itself is tested on real modules.

import type { EnginePlace, EngineStatus } from "../../../src/app/engine/enginePlace";
import type { EngineOperation } from "../../../src/app/engine/protocol";

export function placeAnswering(answers: Partial<Record<EngineOperation, unknown>>, status: EngineStatus = { state: "ready", error: "" }) {
  const calls: { operation: EngineOperation; input: string; attempts?: number }[] = [];
  const place: EnginePlace = {
    status: () => status,
    load: async () => status,
    offers: (operation) => operation in answers,
    call(operation, input, attempts) {
      calls.push({ operation, input, ...(attempts === undefined ? {} : { attempts }) });
      return status.state === "ready" ? answers[operation] : undefined;
    },
  };
  return { place, calls };
}
