// What a generator worker does with its one request: load its own engine and run the
// generator, falling back to the built-in one.

import type { EnginePlace } from "./enginePlace";
import { thrownText } from "./errors";
import { runGenerator, type BuiltInGenerator } from "./generatorRun";
import type { GenerateRequest, GeneratorAnswer } from "./messages";
import { loadLogged } from "./loadLogged";

export const GENERATOR_UNKNOWN_ERROR = "時間割生成中に不明なエラーが発生しました。";

export function createGeneratorWorkerHandler(
  createPlace: (moduleUrl: string) => EnginePlace,
  builtIn: BuiltInGenerator,
): (message: GenerateRequest) => Promise<GeneratorAnswer | undefined> {
  let place: EnginePlace | undefined;
  return async (message) => {
    if (message.type !== "generate") return undefined;
    try {
      place ??= createPlace(message.moduleUrl);
      await loadLogged(place);
      const { timetable, warnings, core } = runGenerator(place, builtIn, message.payload);
      return { type: "result", payload: { timetable, warnings }, core };
    } catch (error) {
      return { type: "error", payload: { message: thrownText(error, GENERATOR_UNKNOWN_ERROR) } };
    }
  };
}
