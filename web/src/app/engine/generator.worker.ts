// A generator worker: serves one build with its own engine instance, or with the
// built-in generator when the engine cannot be used.

import { createEnginePlace } from "./enginePlace";
import { generateBuiltIn } from "./generatorRun";
import { createGeneratorWorkerHandler } from "./generatorWorkerHandler";
import type { GenerateRequest } from "./messages";

const handle = createGeneratorWorkerHandler(createEnginePlace, generateBuiltIn);

addEventListener("message", (event: MessageEvent<GenerateRequest>) => {
  void handle(event.data).then((answer) => {
    if (answer !== undefined) postMessage(answer);
  });
});
