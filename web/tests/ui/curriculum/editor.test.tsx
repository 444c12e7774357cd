// @vitest-environment jsdom
import { cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { CurriculumDocument } from "../../../src/app/curriculum/types";
import { EditorPage } from "../../../src/ui/curriculum/EditorPage";
import { column, document, subject } from "../../app/curriculum/documents";
import { renderCurriculum } from "./renderCurriculum";

afterEach(cleanup);

const open = (documents?: CurriculumDocument[], id = "doc") =>
  renderCurriculum(`/curriculum/${id}`, "/curriculum/$id", EditorPage, documents);

/** 数学 rows with a 国語 row between them, and one special row. */
const table = () =>
  document({
    gradeColumns: [column("c1", 1), column("c2", 2)],
    rows: [
      subject("a", "数学", "数学I", { c1: 3, c2: 0 }),
      subject("b", "国語", "現代の国語", { c1: 2, c2: 0 }),
      subject("c", "数学", "数学II", { c1: 0, c2: 4 }),
    ],
    specialRows: [{ id: "s", label: "総合的な探究の時間", gradeUnits: { c1: 1, c2: 1 } }],
  });

const categoryFields = () => screen.getAllByRole("textbox", { name: "教科" }) as HTMLInputElement[];
const totals = () => [...globalThis.document.querySelectorAll(".total-row td.number")].map((cell) => cell.textContent);

/** Types into a cell and leaves it. */
function typeInto(cell: string | HTMLInputElement, text: string): HTMLInputElement {
  const input = typeof cell === "string" ? (screen.getByRole("textbox", { name: cell }) as HTMLInputElement) : cell;
  fireEvent.focus(input);
  fireEvent.change(input, { target: { value: text } });
  fireEvent.blur(input);
  return input;
}

describe("the curriculum editor", () => {
  it("shows 読み込み中… until the documents are read, and says when the document does not exist", async () => {
    await open(undefined);
    expect(screen.getByText("読み込み中…")).toBeTruthy();
    cleanup();
    await open([table()], "missing");
    expect(screen.getByText("教育課程表が見つかりません。")).toBeTruthy();
    expect(screen.getByRole("link", { name: "一覧へ戻る" }).getAttribute("href")).toMatch(/\/curriculum\/?$/);
  });

  it.each([
    ["2.5", 2, "2"],
    ["-3", 0, ""],
    ["", 0, ""],
    ["abc", 0, ""],
  ])("stores %j typed into a credit cell as %i and shows %j", async (typed, stored, shown) => {
    const { documents } = await open([table()]);
    const cell = typeInto("数学 数学I 1年", typed);
    expect(documents()[0]!.rows[0]!.gradeUnits).toEqual({ c1: stored, c2: 0 });
    expect(cell.value).toBe(shown);
  });

  it("shows every row of a category under one category cell, in list order", async () => {
    await open([table()]);
    expect(categoryFields().map((field) => field.value)).toEqual(["数学", "国語"]);
    expect(categoryFields()[0]!.closest("th")!.rowSpan).toBe(2);
    const subjects = screen.getAllByRole("textbox", { name: "科目" }) as HTMLInputElement[];
    expect(subjects.map((field) => field.value)).toEqual(["数学I", "数学II", "現代の国語"]);
  });

  it("renames a category for its whole group, joining a group of the same name", async () => {
    const { documents } = await open([table()]);
    typeInto(categoryFields()[0]!, "理数");
    expect(documents()[0]!.rows.map((row) => row.category)).toEqual(["理数", "国語", "理数"]);
    typeInto(categoryFields()[1]!, "理数");
    expect(documents()[0]!.rows.map((row) => row.category)).toEqual(["理数", "理数", "理数"]);
    expect(categoryFields()).toHaveLength(1);
    expect(categoryFields()[0]!.closest("th")!.rowSpan).toBe(3);
  });

  it("totals the subject rows only: a special row's values leave the total row as it is", async () => {
    const { documents } = await open([table()]);
    expect(totals()).toEqual(["5", "4", "9"]);
    typeInto("総合的な探究の時間 1年", "6");
    expect(documents()[0]!.specialRows[0]!.gradeUnits).toEqual({ c1: 6, c2: 1 });
    expect(totals()).toEqual(["5", "4", "9"]);
  });

  it("cannot delete the only column", async () => {
    await open([{ ...table(), gradeColumns: [column("c1", 1)] }]);
    for (const name of ["この学科を削除", "このコースを削除"]) {
      expect((screen.getByRole("button", { name }) as HTMLButtonElement).disabled).toBe(true);
    }
  });

  it("adds departments with free names and columns per grade, and deletes a department's columns", async () => {
    const { documents } = await open([{ ...table(), gradeColumns: [column("c1", 1, "新しい学科1"), column("c2", 2)] }]);
    const gradeOne = () => within(screen.getByRole("region", { name: "1年" }));
    fireEvent.click(gradeOne().getByRole("button", { name: "学科を追加" }));
    expect(documents()[0]!.gradeColumns.at(-1)).toEqual(column("new-1", 1, "新しい学科2"));
    fireEvent.click(gradeOne().getAllByRole("button", { name: "コースを追加" })[1]!);
    expect(gradeOne().getAllByText("2コース")).toHaveLength(1);
    fireEvent.click(screen.getByRole("button", { name: "学年を追加" }));
    expect(screen.getByText("最大 3 学年 / 合計 5 列")).toBeTruthy();
    fireEvent.click(gradeOne().getAllByRole("button", { name: "この学科を削除" })[1]!);
    expect(documents()[0]!.gradeColumns.map((c) => c.id)).toEqual(["c1", "c2", "new-3"]);
  });

  it("moves between cells with Enter and the arrow keys", async () => {
    await open([table()]);
    const first = screen.getByRole("textbox", { name: "数学 数学I 1年" }) as HTMLInputElement;
    first.focus();
    fireEvent.keyDown(first, { key: "Enter" });
    expect(globalThis.document.activeElement).toBe(screen.getByRole("textbox", { name: "数学 数学II 1年" }));
    fireEvent.keyDown(globalThis.document.activeElement!, { key: "ArrowRight" });
    expect(globalThis.document.activeElement).toBe(screen.getByRole("textbox", { name: "数学 数学II 2年" }));
    const second = globalThis.document.activeElement as HTMLInputElement;
    second.setSelectionRange(1, 1);
    fireEvent.keyDown(second, { key: "ArrowLeft" });
    expect(globalThis.document.activeElement).toBe(second);
    fireEvent.keyDown(second, { key: "ArrowUp" });
    expect(globalThis.document.activeElement).toBe(screen.getByRole("textbox", { name: "数学 数学I 2年" }));
  });

  it("renames the document from its head: Enter saves the trimmed name, Escape keeps the old one", async () => {
    const { documents } = await open([table()]);
    fireEvent.click(screen.getByRole("button", { name: "2026年度 教育課程表" }));
    const field = screen.getByRole("textbox", { name: "書類名" });
    fireEvent.change(field, { target: { value: "別の名前" } });
    fireEvent.keyDown(field, { key: "Escape" });
    expect(documents()[0]!.name).toBe("2026年度 教育課程表");
    fireEvent.click(screen.getByRole("button", { name: "2026年度 教育課程表" }));
    fireEvent.change(screen.getByRole("textbox", { name: "書類名" }), { target: { value: "  新しい名前 " } });
    fireEvent.keyDown(screen.getByRole("textbox", { name: "書類名" }), { key: "Enter" });
    expect(documents()[0]!.name).toBe("新しい名前");
  });
});
