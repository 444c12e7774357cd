// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { File as NodeFile } from "node:buffer";
import { afterEach, describe, expect, it } from "vitest";
import { writeExchangeDocument } from "../../../src/model/exchange";
import { ImportDialog } from "../../../src/ui/exchange/ImportDialog";
import type { ImportOutcome } from "../../../src/app/exchangeFile/readExchangeFile";
import { StartPage } from "../../../src/ui/home/StartPage";
import { AppStateProvider } from "../../../src/app/state/AppStateProvider";
import { createInitialAppState } from "../../../src/app/state/appState";
import { createStateContainer } from "../../../src/app/state/stateContainer";
import { createDefaultStore } from "../../../src/model";
import { renderShell } from "../../helpers/renderShell";
import { sampleSchool } from "../../helpers/sampleSchool";

async function openImport(state = {}) {
  const shell = await renderShell({ pages: { "/": StartPage }, state });
  fireEvent.click(await screen.findByRole("button", { name: "ファイルを選ぶ" }));
  const dialog = screen.getByRole("dialog", { name: "ファイルから読み込む" });
  return { ...shell, dialog };
}

/** Chooses a file and waits until the dialog shows its result. */
async function choose(dialog: HTMLElement, text: string, name = "school.timetable.json") {
  const field = within(dialog).getByLabelText("読み込むファイル");
  // jsdom's own File cannot be read; Node's can.
  await act(async () => {
    fireEvent.change(field, { target: { files: [new NodeFile([text], name)] } });
  });
  await within(dialog).findByText(/読み込む内容|エラー/);
}

function exportedText(moment: string, fields: Record<string, unknown> = {}): string {
  const document = writeExchangeDocument(sampleSchool(), new Date("2026-04-01T00:30:00Z"), {});
  return JSON.stringify({ ...document, exportedAt: moment, ...fields });
}

describe("the import dialog", () => {
  afterEach(cleanup);

  it("starts empty, with the focus on the file field", async () => {
    const { dialog } = await openImport();
    expect(within(dialog).getByText("書き出したファイル（.timetable.json）を選ぶと、中身を確かめてから読み込みます。")).toBeTruthy();
    expect(within(dialog).getByText("まだ選んでいません。選んだだけでは、いまのデータは変わりません。")).toBeTruthy();
    expect(within(dialog).getByLabelText("読み込むファイル").getAttribute("accept")).toBe(".json,application/json");
    expect(document.activeElement).toBe(within(dialog).getByLabelText("読み込むファイル"));
    expect(within(dialog).getAllByRole("button").map((button) => button.textContent)).toEqual(["閉じる", "キャンセル"]);
    // The field shows a Japanese button inside its label (a click on it opens the field);
    // the field itself keeps its name and the focus.
    const label = within(dialog).getByLabelText("読み込むファイル").closest("label")!;
    expect(within(label).getByText("ファイルを選ぶ…").getAttribute("aria-hidden")).toBe("true");
  });

  it("shows every error of an invalid file as an alert and offers no import", async () => {
    const { dialog, container } = await openImport();
    const before = container.getState();
    await choose(dialog, JSON.stringify({ format: "timetable-exchange", version: 1 }), "broken.json");
    expect(within(dialog).getByText("選択中: broken.json")).toBeTruthy();
    const alert = within(dialog).getByRole("alert");
    const errors = within(alert).getAllByRole("listitem");
    expect(errors.length).toBeGreaterThan(1);
    expect(within(alert).getByRole("heading").textContent).toBe(`エラー: このファイルは読み込めません（${errors.length} 件）`);
    expect(within(alert).getByText("いまのデータは変わっていません。ファイルを直すか、別のファイルを選んでください。")).toBeTruthy();
    expect(within(dialog).queryByRole("button", { name: "上書きして読み込む" })).toBeNull();
    expect(container.getState()).toBe(before);
  });

  it("summarises a file of this application, and replaces the store only on request", async () => {
    const { dialog, container } = await openImport();
    await choose(dialog, exportedText("2026-04-01T00:30:00Z"));
    const rows = [...dialog.querySelectorAll(".summary-row")].map((row) => [
      row.querySelector("dt")?.textContent,
      row.querySelector("dd")?.textContent,
    ]);
    expect(rows).toEqual([
      ["名前", "桜ヶ丘高校"],
      ["書き出したアプリ", "このアプリ（Solneaアプリ）"],
      ["書き出した日時", new Date("2026-04-01T00:30:00Z").toLocaleString("ja-JP")],
      ["クラス", "3 件"],
      ["教員", `${sampleSchool().teachers.length} 名`],
      ["教室", `${sampleSchool().rooms.length} 件`],
      ["科目", `${sampleSchool().subjects.length} 件`],
      ["授業割り当て", `${sampleSchool().assignments.length} 件`],
      ["配置済みのコマ", `${sampleSchool().timetable.length} コマ`],
    ]);
    expect(within(dialog).getByText("注意はありません")).toBeTruthy();
    expect(within(dialog).queryByText(/組み立て直します/)).toBeNull();
    expect(within(dialog).getByText("確認: いまのデータは上書きされます")).toBeTruthy();
    expect(container.getState().classes).toEqual([]);
    await act(async () => fireEvent.click(within(dialog).getByRole("button", { name: "上書きして読み込む" })));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(container.getState()).toMatchObject(sampleSchool());
    expect(screen.getByRole("status").textContent).toContain(
      `「桜ヶ丘高校」を読み込みました（配置済み ${sampleSchool().timetable.length} コマ）。`,
    );
  });

  it("shows a time that is not one as written, and the rebuild note for another application's file", async () => {
    const { dialog } = await openImport();
    await choose(dialog, exportedText("先週の金曜日", { exportedBy: "another-app", extensions: {} }));
    const when = [...dialog.querySelectorAll(".summary-row")].find((row) => row.querySelector("dt")?.textContent === "書き出した日時");
    expect(when?.querySelector("dd")?.textContent).toBe("先週の金曜日");
    expect(within(dialog).getByText("another-app")).toBeTruthy();
    expect(
      within(dialog).getByText(
        "ほかのアプリが書いたファイルなので、授業の配置から割り当てを組み立て直します。固定コマと同日重複回避の設定は入りません。",
      ),
    ).toBeTruthy();
    expect(within(dialog).getByRole("heading", { name: /^注意（\d+ 件）$/ })).toBeTruthy();
  });

  it.each([
    ["閉じる", (dialog: HTMLElement) => fireEvent.click(within(dialog).getByRole("button", { name: "閉じる" }))],
    ["キャンセル", (dialog: HTMLElement) => fireEvent.click(within(dialog).getByRole("button", { name: "キャンセル" }))],
    ["Escape", (dialog: HTMLElement) => fireEvent.keyDown(dialog, { key: "Escape" })],
  ])("closes by %s without changing the data, and opens empty again", async (_, close) => {
    const { dialog, container } = await openImport();
    await choose(dialog, exportedText("2026-04-01T00:30:00Z"));
    close(dialog);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(container.getState()).toMatchObject(createDefaultStore());
    fireEvent.click(screen.getByRole("button", { name: "ファイルを選ぶ" }));
    const reopened = screen.getByRole("dialog", { name: "ファイルから読み込む" });
    expect(within(reopened).getByText("まだ選んでいません。選んだだけでは、いまのデータは変わりません。")).toBeTruthy();
    expect(within(reopened).queryByText("読み込む内容")).toBeNull();
  });

  it("shows only the last choice's result when an earlier reading finishes later", async () => {
    const pending = new Map<string, (outcome: ImportOutcome) => void>();
    const read = (file: File) => new Promise<ImportOutcome>((resolve) => pending.set(file.name, resolve));
    const container = createStateContainer(undefined, { ...createInitialAppState(), hydrated: true });
    render(
      <AppStateProvider container={container}>
        <ImportDialog onClose={() => {}} onImported={() => {}} read={read} />
      </AppStateProvider>,
    );
    const field = screen.getByLabelText("読み込むファイル");
    fireEvent.change(field, { target: { files: [new NodeFile(["a"], "first.json")] } });
    fireEvent.change(field, { target: { files: [new NodeFile(["b"], "second.json")] } });
    await act(async () => pending.get("second.json")?.({ ok: false, errors: ["二つ目の誤り"] }));
    await act(async () => pending.get("first.json")?.({ ok: false, errors: ["一つ目の誤り"] }));
    expect(screen.getByText("選択中: second.json")).toBeTruthy();
    expect(screen.getByRole("alert").textContent).toContain("二つ目の誤り");
    expect(screen.getByRole("alert").textContent).not.toContain("一つ目の誤り");
  });
});
