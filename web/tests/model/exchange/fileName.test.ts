import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { proposedFileName } from "../../../src/model/exchange";

// 00:30 on 1 April in Tokyo, still 31 March in UTC: the name must carry the local date.
const MOMENT = new Date("2026-03-31T15:30:00.000Z");

describe("proposedFileName", () => {
  let zone: string | undefined;
  beforeEach(() => {
    zone = process.env.TZ;
    process.env.TZ = "Asia/Tokyo";
  });
  afterEach(() => {
    if (zone === undefined) delete process.env.TZ;
    else process.env.TZ = zone;
  });

  it.each([
    ["高校", "高校-20260401.timetable.json"],
    ['a\\b/c:d*e?f"g<h>i|j', "a_b_c_d_e_f_g_h_i_j-20260401.timetable.json"],
    ["改\n行\u0000と\u007f", "改_行_と_-20260401.timetable.json"],
    ["  南高校  ", "南高校-20260401.timetable.json"],
    ["南高校. . .", "南高校-20260401.timetable.json"],
    ["v1.2 高校\u3000", "v1.2 高校-20260401.timetable.json"],
    ["...", "timetable-20260401.timetable.json"],
    [" . ", "timetable-20260401.timetable.json"],
    ["", "timetable-20260401.timetable.json"],
  ])("names the file of %j %j", (schoolName, expected) => {
    expect(proposedFileName(schoolName, MOMENT)).toBe(expected);
  });

  it("gives the same name twice on one day", () => {
    const later = new Date("2026-04-01T14:59:59.000Z"); // 23:59:59 in Tokyo
    expect(proposedFileName("高校", later)).toBe(proposedFileName("高校", MOMENT));
  });
});
