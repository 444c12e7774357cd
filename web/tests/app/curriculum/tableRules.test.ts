import { describe, expect, it } from "vitest";
import { categoryGroups } from "../../../src/app/curriculum/categories";
import { cellText, readCellValue } from "../../../src/app/curriculum/cellInput";
import {
  canRemoveColumns,
  columnGroups,
  columnHeadLines,
  columnsDescription,
  newDepartmentName,
  tableColumns,
} from "../../../src/app/curriculum/columns";
import { columnSums, rowTotal } from "../../../src/app/curriculum/totals";
import { column } from "./documents";

describe("value cells", () => {
  it.each([
    ["2.5", 2],
    ["-3", 0],
    ["", 0],
    ["abc", 0],
    ["12", 12],
    ["０７", 7],
    [" 4 ", 4],
    ["-0.5", 0],
  ])("%j stores %i", (typed, stored) => {
    expect(Object.is(readCellValue(typed), stored)).toBe(true);
  });

  it.each([
    [0, ""],
    [3, "3"],
    [0.5, "0.5"],
  ])("%d shows %j", (value, shown) => {
    expect(cellText(value)).toBe(shown);
  });
});

describe("column texts and order", () => {
  const columns = [column("b", 2, " 普通科 ", " 理系 "), column("z", 1), column("a", 2, "普通科", "文系"), column("c", 1, "商業科")];

  it("orders the table's columns by grade, then id, and writes their heads without empty parts", () => {
    expect(tableColumns(columns).map((c) => c.id)).toEqual(["c", "z", "a", "b"]);
    expect(columnHeadLines(columns[0]!)).toEqual(["2年", "普通科", "理系"]);
    expect(columnHeadLines(columns[1]!)).toEqual(["1年"]);
  });

  it("describes the columns for the list in their own order", () => {
    expect(columnsDescription(columns)).toBe("2年 / 普通科 / 理系 ・ 1年 ・ 2年 / 普通科 / 文系 ・ 1年 / 商業科");
  });

  it("groups the column editor by grade and trimmed department", () => {
    const groups = columnGroups(columns);
    expect(groups.map((grade) => [grade.grade, grade.departments.map((d) => [d.department, d.columns.map((c) => c.id)])])).toEqual([
      [1, [["", ["z"]], ["商業科", ["c"]]]],
      [2, [["普通科", ["b", "a"]]]],
    ]);
  });

  it("names a new department with the smallest free number of its grade", () => {
    const taken = [column("a", 1, "新しい学科1"), column("b", 1, " 新しい学科3 "), column("c", 2, "新しい学科2")];
    expect(newDepartmentName(taken, 1)).toBe("新しい学科2");
    expect(newDepartmentName(taken, 2)).toBe("新しい学科1");
  });

  it("never lets the last column go", () => {
    const two = [column("a", 1), column("b", 1)];
    expect(canRemoveColumns(two, ["a"])).toBe(true);
    expect(canRemoveColumns(two, ["a", "b"])).toBe(false);
    expect(canRemoveColumns([column("a", 1)], ["a"])).toBe(false);
  });
});

describe("categories and sums", () => {
  it("shows the rows of one category together, in the order of the category's first row", () => {
    const rows = [
      { id: 1, category: "数学" },
      { id: 2, category: "国語" },
      { id: 3, category: "数学" },
      { id: 4, category: "" },
    ];
    expect(categoryGroups(rows).map((group) => [group.category, group.rows.map((row) => row.id)])).toEqual([
      ["数学", [1, 3]],
      ["国語", [2]],
      ["", [4]],
    ]);
  });

  it("sums a row over its columns and each column over the rows", () => {
    expect(rowTotal({ a: 2, b: 0.5, stale: 9 }, ["a", "b"])).toBe(2.5);
    expect(columnSums([{ a: 2, b: 1 }, { a: 3 }], ["a", "b"])).toEqual([5, 1]);
  });
});
