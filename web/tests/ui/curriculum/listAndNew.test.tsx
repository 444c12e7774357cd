// @vitest-environment jsdom
import { cleanup, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { DocumentListPage } from "../../../src/ui/curriculum/DocumentListPage";
import { NewDocumentPage } from "../../../src/ui/curriculum/NewDocumentPage";
import { column, document } from "../../app/curriculum/documents";
import { renderCurriculum } from "./renderCurriculum";

afterEach(cleanup);

describe("the document list", () => {
  it("invites to make a first document when there is none", async () => {
    await renderCurriculum("/curriculum/", "/curriculum/", DocumentListPage, []);
    expect(screen.getByText(/まだ書類がありません/).textContent).toBe(
      "まだ書類がありません新しく作るか、JSON から読み込んで、最初の書類を足してください",
    );
    expect(screen.getAllByRole("link", { name: "新しく作る" })).toHaveLength(2);
  });

  it("shows each document's kind, grades, columns and day, and deletes one only after asking", async () => {
    const documents = [
      document({
        id: "a",
        name: "普通科",
        updatedAt: "2026-05-02T03:00:00.000Z",
        gradeColumns: [column("c1", 1, " 普通科 "), column("c2", 2, "普通科", "理系")],
        gradeCount: 2,
      }),
      document({ id: "b", name: "中学校", schoolType: "juniorhigh" }),
    ];
    const { documents: stored } = await renderCurriculum("/curriculum/", "/curriculum/", DocumentListPage, documents);
    const card = within(screen.getByRole("link", { name: "普通科" }).closest("li")!);
    expect(card.getByText("高等学校（普通科）")).toBeTruthy();
    expect(card.getByText("2学年")).toBeTruthy();
    expect(card.getByText("1年 / 普通科 ・ 2年 / 普通科 / 理系")).toBeTruthy();
    expect(card.getByText("更新: 2026年5月2日")).toBeTruthy();

    fireEvent.click(card.getByRole("button", { name: "削除" }));
    const dialog = within(await screen.findByRole("alertdialog", { name: "「普通科」を消しますか？" }));
    expect(dialog.getByText("この教育課程表の書類を消します。元には戻せません。")).toBeTruthy();
    fireEvent.click(dialog.getByRole("button", { name: "やめる" }));
    await waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
    expect(stored().map((d) => d.id)).toEqual(["a", "b"]);

    fireEvent.click(card.getByRole("button", { name: "削除" }));
    fireEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "消す" }));
    await waitFor(() => expect(stored().map((d) => d.id)).toEqual(["b"]));
  });
});

describe("the new-document page", () => {
  it("creates the document with its kind and columns and opens it", async () => {
    const { documents, router } = await renderCurriculum("/curriculum/new", "/curriculum/new", NewDocumentPage, []);
    const name = screen.getByLabelText("書類名") as HTMLInputElement;
    expect(name.value).toBe(`${new Date().getFullYear()}年度 教育課程表`);
    const create = screen.getByRole("button", { name: "作成する" }) as HTMLButtonElement;
    fireEvent.change(name, { target: { value: "  " } });
    expect(create.disabled).toBe(true);
    fireEvent.change(name, { target: { value: "中学校の表" } });
    fireEvent.click(screen.getByRole("radio", { name: /中学校/ }));
    fireEvent.click(screen.getByRole("button", { name: "学年を追加" }));
    expect(screen.getByText("最大 4 学年 / 合計 4 列")).toBeTruthy();
    expect(screen.queryByText("1コース")).toBeNull();
    fireEvent.click(create);
    const [created] = documents();
    expect(created).toMatchObject({ name: "中学校の表", schoolType: "juniorhigh", gradeCount: 4 });
    expect(created!.gradeColumns.map((c) => c.grade)).toEqual([1, 2, 3, 4]);
    expect(created!.jhRows[0]!.gradeHours).toEqual(Object.fromEntries(created!.gradeColumns.map((c, at) => [c.id, [140, 140, 105, 0][at]])));
    await waitFor(() => expect(router.state.location.pathname).toBe(`/curriculum/${created!.id}`));
  });
});
