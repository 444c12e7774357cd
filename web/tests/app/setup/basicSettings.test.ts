import { describe, expect, it } from "vitest";
import {
  basicDraft,
  isBasicDraftDirty,
  readBasicDraft,
  settleField,
  type BasicDraft,
} from "../../../src/app/setup/basicSettings";
import { defaultSettings, type Settings } from "../../../src/model";

const saved = defaultSettings();
const draft = (fields: Partial<BasicDraft>): BasicDraft => ({ ...basicDraft(saved), ...fields });

describe("basic settings copy", () => {
  it("shows a day without a value as 6 on weekdays and 0 at the weekend", () => {
    const partial = { ...saved, periodsPerDay: {} } as unknown as Settings;
    expect(basicDraft(partial)).toMatchObject({ mon: "6", fri: "6", sat: "0", sun: "0" });
  });

  it.each([
    ["mon", "0", "1"],
    ["mon", "", "1"],
    ["mon", "-4", "1"],
    ["sat", "0", "0"],
    ["sat", "", "0"],
    ["sun", "-1", "0"],
    ["grades", "0", "1"],
    ["grades", "9", "6"],
    ["schoolName", "  北高校 ", "  北高校 "],
  ] as const)("settles %s typed as %j to %j", (field, text, settled) => {
    expect(settleField(field, text)).toEqual({ text: settled });
  });

  it("reads all seven days, zero on a weekday stored as 1", () => {
    const read = readBasicDraft(draft({ schoolName: "北高校", grades: "4", mon: "0", sat: "0", sun: "2" }));
    expect(read).toEqual({
      values: {
        schoolName: "北高校",
        grades: 4,
        periodsPerDay: { mon: 1, tue: 6, wed: 6, thu: 6, fri: 6, sat: 0, sun: 2 },
      },
    });
  });

  it("names every field that cannot be read and gives no values", () => {
    expect(readBasicDraft(draft({ grades: "2.5", wed: "x" }))).toEqual({
      errors: { grades: "整数で入れてください。", wed: "数字で入れてください。" },
    });
  });

  it.each([
    [{}, false],
    [{ schoolName: "新規高校 " }, true],
    [{ grades: "3" }, false],
    [{ grades: "4" }, true],
    [{ sun: "2" }, true],
    [{ sun: "" }, false],
    [{ fri: "6.0" }, false],
    [{ tue: "?" }, true],
  ] as const)("a copy changed by %o is dirty: %s", (fields, dirty) => {
    expect(isBasicDraftDirty(draft(fields), saved)).toBe(dirty);
  });
});
