import { describe, expect, it } from "vitest";
import { validateExchangeText } from "../../../src/model/exchange";
import { smallFile, textOf, VALIDATION_CORPUS } from "./validationCorpus";

describe("validateExchangeText", () => {
  it.each(VALIDATION_CORPUS.filter((entry) => entry.errors !== undefined).map((entry) => [entry.name, entry] as const))(
    "%s",
    (_name, { input, errors }) => {
      const result = validateExchangeText(textOf(input));
      expect(result.ok ? [] : result.errors).toEqual(errors);
    },
  );

  it("gives the parsed file, without its byte-order mark, and no warnings", () => {
    const result = validateExchangeText("\uFEFF" + JSON.stringify(smallFile()));
    expect(result).toEqual({ ok: true, file: smallFile(), warnings: [] });
  });
});
