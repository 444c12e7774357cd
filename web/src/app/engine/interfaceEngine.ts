// The interface thread's own engine instance: the generator inside actions and the
// validation of exchange files run on it, and it tells whether the solver exists.

import type { Store } from "../../model";
import { validateExchangeText as builtInValidator, type ExchangeValidation } from "../../model/exchange";
import { createEnginePlace, type EnginePlace } from "./enginePlace";
import { validateExchangeWith } from "./exchangeValidation";
import { generateBuiltIn, runGenerator } from "./generatorRun";
import type { GeneratedTimetable, GeneratorCore } from "./messages";
import { engineModuleUrl } from "./moduleUrl";

let place: EnginePlace | undefined;
let lastCore: GeneratorCore | undefined;

export function interfaceEngine(): EnginePlace {
  place ??= createEnginePlace(engineModuleUrl());
  return place;
}

/** The new build method needs both solver operations in a ready engine. */
export function solverAvailable(engine: EnginePlace = interfaceEngine()): boolean {
  return engine.status().state === "ready" && engine.offers("tt_solve") && engine.offers("tt_solve_moves");
}

/** Runs the generator on the interface thread; never fails. */
export function generateOnInterface(store: Store): GeneratedTimetable {
  const { timetable, warnings, core } = runGenerator(interfaceEngine(), generateBuiltIn, store);
  lastCore = core;
  return { timetable, warnings };
}

/** Which generator produced the last result on this thread; for diagnosis only. */
export function lastGeneratorCore(): GeneratorCore | undefined {
  return lastCore;
}

/** Validates an exchange file's text on the interface thread; the built-in validator stands in for a missing engine. */
export function validateExchange(text: string): ExchangeValidation {
  return validateExchangeWith(interfaceEngine(), builtInValidator, text);
}
