import { describe, expect, it } from "vitest";
import { NOT_A_NUMBER, NOT_WHOLE, readCount, readWholeNumber } from "../../../src/app/setup/countEntry";

const weekday = { min: 1, max: 10, blank: 1 };
const weekend = { min: 0, max: 10, blank: 0 };

describe("reading a count", () => {
  it.each([
    ["6", weekday, 6],
    [" 7 ", weekday, 7],
    ["", weekday, 1],
    ["0", weekday, 1],
    ["-3", weekday, 1],
    ["12", weekday, 10],
    ["4.0", weekday, 4],
    ["５", weekday, 5],
    ["", weekend, 0],
    ["0", weekend, 0],
    ["-2", weekend, 0],
    ["2", weekend, 2],
  ])("%j in %o reads as %d", (text, range, value) => {
    expect(readCount(text, range)).toEqual({ value });
  });

  it.each([
    ["abc", NOT_A_NUMBER],
    ["1e3", NOT_A_NUMBER],
    ["0x10", NOT_A_NUMBER],
    ["3コマ", NOT_A_NUMBER],
    ["2.5", NOT_WHOLE],
    ["-0.5", NOT_WHOLE],
  ])("%j is refused with a message", (text, error) => {
    expect(readCount(text, weekday)).toEqual({ error });
  });

  it("reads an empty optional number as none and -0 as 0", () => {
    expect(readWholeNumber("  ")).toEqual({ value: null });
    expect(readWholeNumber("-0")).toEqual({ value: 0 });
  });
});
