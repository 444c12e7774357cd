import { describe, expect, it } from "vitest";
import { sheetLayout, workbookFileName } from "../../../src/app/curriculum/workbookLayout";
import { highSchoolTable, juniorHighTable } from "./documents";

describe("the spreadsheet of a high-school document", () => {
  const sheet = sheetLayout(highSchoolTable());

  it("has N + 6 columns: title, heads, subject rows by category, special rows and the total", () => {
    expect(sheet.name).toBe("教育課程表");
    expect(sheet.rows).toEqual([
      ["2026年度 普通科 教育課程表", null, null, null, null, null, null, null, null],
      ["教科", "科目", "第1学年\n普通科", "第2学年\n普通科\n文系", "第2学年\n普通科\n理系", "小計", "学習指導要領\n上の単位数", "履修\n方法", "教育内容"],
      ["国語", "現代の国語", 2, 0, 0, 2, 2, "必修", null],
      [null, "論理国語", 0, 2, 2, 4, 4, "選択", null],
      ["数学", "数学I", 3, 0.5, 0, 3.5, 3, null, "数と式"],
      ["総合的な探究の時間", null, 1, 1, 1, 3, null, null, null],
      ["特別活動（ホームルーム活動）", null, 1, 1, 1, 3, null, null, null],
      ["合　計", null, 5, 2.5, 2, 9.5, null, null, null],
    ]);
    expect(sheet.widths).toEqual([12, 22, 10, 10, 10, 8, 12, 10, 32]);
  });

  it("merges the title over every column, a category of several rows down column 0, and the labels of the last rows", () => {
    expect(sheet.merges).toEqual([
      { top: 0, left: 0, bottom: 0, right: 8 },
      { top: 2, left: 0, bottom: 3, right: 0 },
      { top: 5, left: 0, bottom: 5, right: 1 },
      { top: 6, left: 0, bottom: 6, right: 1 },
      { top: 7, left: 0, bottom: 7, right: 1 },
    ]);
  });

  it("is saved under the document name as stored", () => {
    expect(workbookFileName({ ...highSchoolTable(), name: "2026/普通科: 表?" })).toBe("2026/普通科: 表?.xlsx");
  });
});

describe("the spreadsheet of a junior-high document", () => {
  it("has N + 3 columns with hours heads, subject details and the total", () => {
    const sheet = sheetLayout(juniorHighTable());
    expect(sheet.rows).toEqual([
      ["中学校 教育課程表", null, null, null, null],
      ["教科", "科目", "第1学年\n特進\n授業時数", "第2学年\n授業時数", "合計"],
      ["国語", null, 140, 140, 280],
      [null, "書写", 10, 0, 10],
      ["数学", null, 140, 105, 245],
      ["合　計", null, 290, 245, 535],
    ]);
    expect(sheet.merges).toEqual([
      { top: 0, left: 0, bottom: 0, right: 4 },
      { top: 2, left: 0, bottom: 3, right: 0 },
      { top: 5, left: 0, bottom: 5, right: 1 },
    ]);
    expect(sheet.widths).toEqual([14, 16, 12, 12, 8]);
  });
});
