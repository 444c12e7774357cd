import { describe, expect, it } from "vitest";
import { canAddSubject, pastedSubjects, presetSubjects, subjectFromForm } from "../../../src/app/setup/newSubjects";
import { PASTE_ROW_LIMIT } from "../../../src/app/setup/pastedRows";
import { presetShortName, SUBJECT_PRESETS } from "../../../src/app/setup/subjectPresets";
import { subject } from "../../helpers/storeFixtures";

const rowsOf = (text: string, existing = [subject("s1", "数学I", "数学")]) =>
  pastedSubjects(text, existing).rows.map(({ category, name, shortName, duplicate }) => [category, name, shortName, duplicate]);

describe("pasted subject rows", () => {
  it.each([
    ["国語\t現代の国語\t現国", ["国語", "現代の国語", "現国", false]],
    ["国語\t現代の国語\t現国\t余り", ["国語", "現代の国語", "現国", false]],
    ["国語\t言語文化\t ", ["国語", "言語文化", "言語文化", false]],
    ["\t地理総合\t地総", ["教科", "地理総合", "地総", false]],
    ["理科\t科学と人間生活", ["理科", "科学と人間生活", "科学と人", false]],
    [" \t化学基礎", ["教科", "化学基礎", "化学基礎", false]],
    ["数学", ["教科", "数学", "数学", false]],
    ["総合的な探究の時間   ", ["教科", "総合的な探究の時間", "総合的な", false]],
    ["数学\t数学I\t数I", ["数学", "数学I", "数I", true]],
  ])("%j reads as %j", (line, row) => {
    expect(rowsOf(line)).toEqual([row]);
  });

  it("skip blank lines and lines without a name, whatever the line endings", () => {
    expect(rowsOf("国語\t古典探究\r\n\r\n   \n芸術\t\t\r情報\t情報I\n\t\t")).toEqual([
      ["国語", "古典探究", "古典探究", false],
      ["情報", "情報I", "情報I", false],
    ]);
  });

  it("count new rows and duplicates; pasted rows are not compared with each other", () => {
    const preview = pastedSubjects("数学I\n物理\n物理", [subject("s1", "数学I")]);
    expect(preview.newRows.map((row) => row.name)).toEqual(["物理", "物理"]);
    expect(preview.rows.filter((row) => row.duplicate)).toHaveLength(1);
    expect(preview.problem).toBeNull();
  });

  it.each([
    ["", 0, null],
    [" \n\n", 0, null],
    ["国語\t\t\n\t\t", 0, "科目名のある行がありません。"],
    [Array.from({ length: PASTE_ROW_LIMIT }, (_, at) => `科目${at}`).join("\n"), PASTE_ROW_LIMIT, null],
    [
      Array.from({ length: 10_000 }, (_, at) => `教科\t科目${at}`).join("\n"),
      10_000,
      `貼り付けた内容は 10000 行あります。一度に足せるのは ${PASTE_ROW_LIMIT} 行までです。分けて貼り付けてください。`,
    ],
  ])("read %#: %d rows, problem %j", (text, rows, problem) => {
    const preview = pastedSubjects(text, []);
    expect([preview.rows.length, preview.problem]).toEqual([rows, problem]);
  });
});

describe("the small subject form", () => {
  const form = { category: "", newCategory: null, name: "", shortName: "" };

  it.each([
    [{ name: "現代の国語" }, true],
    [{ name: "  " }, false],
    [{ name: "現代の国語", newCategory: " " }, false],
    [{ name: "現代の国語", newCategory: "総合実践" }, true],
  ])("with %o can add: %s", (fields, can) => {
    expect(canAddSubject({ ...form, ...fields })).toBe(can);
  });

  it.each([
    [{ newCategory: " 総合実践 ", category: "国語" }, ["国語"], "総合実践"],
    [{ category: "理科" }, ["国語", "理科"], "理科"],
    [{}, ["国語", "理科"], "国語"],
    [{}, [], "教科"],
  ])("takes the category from %o among %j: %s", (fields, categories, category) => {
    expect(subjectFromForm({ ...form, name: "物理", ...fields }, categories)?.category).toBe(category);
  });

  it("trims the texts and takes the first four characters for a missing short name", () => {
    expect(subjectFromForm({ ...form, name: " 現代の国語 ", shortName: " " }, [])).toMatchObject({
      name: "現代の国語",
      shortName: "現代の国",
      requiresSpecialRoom: false,
    });
    expect(subjectFromForm({ ...form, name: "現代の国語", shortName: " 現国" }, [])?.shortName).toBe("現国");
    expect(subjectFromForm({ ...form, name: "" }, [])).toBeNull();
  });
});

describe("subject presets", () => {
  it("hold eleven categories with the short names of the timetable cells", () => {
    expect(SUBJECT_PRESETS.map((preset) => [preset.category, preset.subjects.length])).toEqual([
      ["国語", 6],
      ["数学", 6],
      ["地理歴史", 5],
      ["公民", 3],
      ["理科", 9],
      ["保健体育", 2],
      ["芸術", 6],
      ["外国語", 6],
      ["家庭", 2],
      ["情報", 2],
      ["総合探究", 1],
    ]);
  });

  it.each([
    ["現代の国語", "現代語"],
    [" 英語コミュニケーションIII ", "英語コムIII"],
    ["政治・経済", "政経"],
    ["言語文化", "言語文化"],
    ["情報デザイン演習", "情報デザ"],
  ])("give %j the short name %j", (name, shortName) => {
    expect(presetShortName(name)).toBe(shortName);
  });

  it("add only the subjects whose names are not used yet", () => {
    const health = SUBJECT_PRESETS.find((preset) => preset.category === "保健体育")!;
    const added = presetSubjects(health, [subject("x", "体育", "体育科")]);
    expect(added.map(({ category, name, shortName }) => [category, name, shortName])).toEqual([["保健体育", "保健", "保健"]]);
    expect(presetSubjects(health, [subject("x", "体育"), subject("y", "保健")])).toEqual([]);
  });
});
