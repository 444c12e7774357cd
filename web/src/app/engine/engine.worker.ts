// Background worker holding its own engine instance.

import { createEnginePlace, type EnginePlace } from "./enginePlace";
import type { EngineWorkerAnswer, EngineWorkerRequest } from "./messages";

let place: EnginePlace | undefined;

addEventListener("message", (event: MessageEvent<EngineWorkerRequest>) => {
  if (event.data.type !== "load") return;
  place ??= createEnginePlace(event.data.moduleUrl);
  void place.load().then((status) => {
    const answer: EngineWorkerAnswer = { type: "engineStatus", status };
    postMessage(answer);
  });
});
