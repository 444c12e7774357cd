// Validate exchange text: the engine's validator when the place's engine is ready and
// answers in a usable shape, otherwise the built-in one, which gives the same messages.

import type { ExchangeDocument, ExchangeValidation } from "../../model/exchange";
import { isJsonObject } from "../../model/json";
import type { EnginePlace } from "./enginePlace";

export type BuiltInValidator = (text: string) => ExchangeValidation;

export function validateExchangeWith(place: EnginePlace, builtIn: BuiltInValidator, text: string): ExchangeValidation {
  const checked = place.status().state === "ready" ? place.call("tt_validate", text) : undefined;
  // tt_validate's answer is used only when it is an object with a boolean `ok`.
  if (isJsonObject(checked) && typeof checked.ok === "boolean") {
    if (!checked.ok) return { ok: false, errors: strings(checked.errors) };
    try {
      const file = JSON.parse(text.startsWith("\uFEFF") ? text.slice(1) : text) as ExchangeDocument;
      return { ok: true, file, warnings: strings(checked.warnings) };
    } catch {
      // The engine accepted what JSON.parse cannot read: let the built-in validator decide.
    }
  }
  return builtIn(text);
}

function strings(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : [];
}
