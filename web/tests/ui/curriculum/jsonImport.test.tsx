// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { File as NodeFile } from "node:buffer";
import { afterEach, describe, expect, it, vi } from "vitest";
import { CURRICULUM_PROMPT } from "../../../src/app/curriculum/curriculumPrompt";
import { DocumentListPage } from "../../../src/ui/curriculum/DocumentListPage";
import { document } from "../../app/curriculum/documents";
import { renderCurriculum } from "./renderCurriculum";

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const OPEN = "JSON から読み込む";

async function openFrom(button: HTMLElement) {
  fireEvent.click(button);
  return within(await screen.findByRole("dialog", { name: OPEN }));
}

/** Hands the file field a file (Node's File can be read, jsdom's cannot). */
async function choose(dialog: ReturnType<typeof within>, file: unknown) {
  await act(async () => {
    fireEvent.change(dialog.getByLabelText("JSONファイル"), { target: { files: [file] } });
  });
}

async function preview(dialog: ReturnType<typeof within>) {
  await act(async () => {
    fireEvent.click(dialog.getByRole("button", { name: "プレビュー" }));
  });
}

const alertLines = (dialog: ReturnType<typeof within>) => within(dialog.getByRole("alert")).getAllByRole("listitem").map((item) => item.textContent);

/** Two tables in a wrapper, with a trailing comma and a short and a non-number value list. */
const TWO_TABLES = `Here you are:
\`\`\`json
{ "documents": [
  { "name": "普通科", "schoolType": "highschool_general", "gradeColumns": [{ "grade": 1 }, { "grade": 2 }],
    "rows": [{ "category": "国語", "subject": "現代の国語", "units": [2] }, { "category": "数学", "subject": "数学I", "units": [3, 0] }],
    "specialRows": [{ "label": "総合的な探究の時間", "units": [1, 1] }], },
  { "name": "中学校", "schoolType": "juniorhigh", "gradeColumns": [{ "grade": 1 }],
    "rows": [{ "category": "国語", "subject": "", "hours": ["x"] }] }
] }
\`\`\``;

describe("reading in JSON from the document list", () => {
  it("asks for input in each mode, shows every reader message, and starts afresh after closing", async () => {
    await renderCurriculum("/curriculum/", "/curriculum/", DocumentListPage, []);
    // The empty list offers the button twice, beside the heading and under the empty text.
    const openers = screen.getAllByRole("button", { name: OPEN });
    expect(openers).toHaveLength(2);
    openers[1]!.focus();
    let dialog = await openFrom(openers[1]!);
    expect(dialog.getByText("AIが出力したJSON、または保存済みのJSONファイルを読み込んで教育課程表を作成します。")).toBeTruthy();
    const text = dialog.getByLabelText("JSONテキスト") as HTMLTextAreaElement;
    expect(window.document.activeElement).toBe(text);
    expect(text.placeholder).toBe("ここにAI出力のJSONを貼り付けます");
    expect(dialog.getByRole("button", { name: "テキスト貼り付け" }).getAttribute("aria-pressed")).toBe("true");

    fireEvent.change(text, { target: { value: " \n " } });
    await preview(dialog);
    expect(alertLines(dialog)).toEqual(["JSONテキストを入力してください。"]);

    // Two failing tables: one message a line, as the reader words them.
    fireEvent.change(text, { target: { value: '[{ "name": "甲", "schoolType": "x" }, { "schoolType": "highschool_general", "gradeColumns": [] }]' } });
    expect(dialog.queryByRole("alert")).toBeNull();
    await preview(dialog);
    expect(alertLines(dialog)).toEqual([
      "1 枚目（甲）: 学校の種類（schoolType）が読めません。highschool_general（高校・普通科）、highschool_vocational（高校・専門学科）、juniorhigh（中学校）のどれかにしてください。",
      "2 枚目: 列の一覧（gradeColumns）がありません。学年・学科・コースの列を1つ以上入れてください。",
    ]);

    fireEvent.click(dialog.getByRole("button", { name: "ファイル選択" }));
    expect(dialog.getByRole("button", { name: "ファイル選択" }).getAttribute("aria-pressed")).toBe("true");
    expect(dialog.queryByRole("alert")).toBeNull();
    expect(dialog.getByLabelText("JSONファイル").getAttribute("accept")).toBe(".json,application/json,text/plain");
    expect(dialog.getByText("AIが生成したJSONファイルを選択してください。")).toBeTruthy();
    await preview(dialog);
    expect(alertLines(dialog)).toEqual(["JSONファイルを選択してください。"]);
    await choose(dialog, new NodeFile(["  \n"], "blank.json"));
    expect(dialog.getByText("選択中: blank.json")).toBeTruthy();
    await preview(dialog);
    expect(alertLines(dialog)).toEqual(["JSONファイルを選択してください。"]);

    // A file that cannot be read at all.
    vi.spyOn(console, "error").mockImplementation(() => {});
    await choose(dialog, { name: "gone.json", text: () => Promise.reject(new Error("gone")) });
    await preview(dialog);
    expect(alertLines(dialog)).toEqual(["JSONの読み込みに失敗しました。"]);

    // The text typed before is still there when switching back.
    fireEvent.click(dialog.getByRole("button", { name: "テキスト貼り付け" }));
    expect((dialog.getByLabelText("JSONテキスト") as HTMLTextAreaElement).value).toContain('"甲"');

    fireEvent.click(dialog.getByRole("button", { name: "閉じる" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(window.document.activeElement).toBe(openers[1]);

    dialog = await openFrom(openers[0]!);
    expect((dialog.getByLabelText("JSONテキスト") as HTMLTextAreaElement).value).toBe("");
    expect(dialog.queryByRole("alert")).toBeNull();
    fireEvent.keyDown(dialog.getByLabelText("JSONテキスト"), { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("previews two tables with every warning, goes back, and reads them all in order", async () => {
    const { documents, router } = await renderCurriculum("/curriculum/", "/curriculum/", DocumentListPage, [document({ id: "old", name: "前からの書類" })]);
    const dialog = await openFrom(screen.getByRole("button", { name: OPEN }));
    fireEvent.change(dialog.getByLabelText("JSONテキスト"), { target: { value: TWO_TABLES } });
    await preview(dialog);

    const fact = (label: string) => dialog.getByText(label, { selector: "dt" }).nextElementSibling!.textContent;
    expect(fact("書類名")).toBe("普通科（ほかに 1 枚: 中学校。すべて読み込みます）");
    expect(fact("学校種別")).toBe("高等学校（普通科）");
    expect(fact("列数")).toBe("2");
    expect(fact("行数")).toBe("2 / 特別行 1");
    const warnings = within(dialog.getByRole("heading", { name: "警告" }).parentElement!).getAllByRole("listitem");
    expect(warnings.map((item) => item.textContent)).toEqual([
      "最後の要素の後ろに余分なカンマがあったので、外して読みました。",
      "1 枚目（普通科）: 「現代の国語」（rows の 1 番目）の units: 数が1つしかありません（列は2つ）。足りない所は 0 として読みました。",
      '「中学校」: 2 枚目（中学校）: 「国語」（rows の 1 番目）の hours: 数でないもの（"x"）があります。0 として読みました。',
    ]);
    expect(window.document.activeElement).toBe(dialog.getByRole("button", { name: "読み込む" }));

    // Back keeps the text; a junior-high table counts its rows alone.
    fireEvent.click(dialog.getByRole("button", { name: "戻る" }));
    expect(window.document.activeElement).toBe(dialog.getByRole("button", { name: "プレビュー" }));
    const text = dialog.getByLabelText("JSONテキスト") as HTMLTextAreaElement;
    expect(text.value).toBe(TWO_TABLES);
    fireEvent.change(text, { target: { value: '{ "name": "中", "schoolType": "juniorhigh", "gradeColumns": [{ "grade": 1 }], "rows": [{ "category": "国語", "hours": [140] }] }' } });
    await preview(dialog);
    expect(fact("書類名")).toBe("中");
    expect(fact("行数")).toBe("1");
    expect(dialog.queryByRole("heading", { name: "警告" })).toBeNull();
    fireEvent.click(dialog.getByRole("button", { name: "戻る" }));
    fireEvent.change(dialog.getByLabelText("JSONテキスト"), { target: { value: TWO_TABLES } });
    await preview(dialog);

    expect(documents()).toHaveLength(1);
    fireEvent.click(dialog.getByRole("button", { name: "読み込む" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    const [, general, junior] = documents();
    expect(documents().map((each) => each.name)).toEqual(["前からの書類", "普通科", "中学校"]);
    expect(general!.rows.map((row) => Object.values(row.gradeUnits))).toEqual([
      [2, 0],
      [3, 0],
    ]);
    expect(junior!.jhRows).toHaveLength(1);
    await waitFor(() => expect(router.state.location.pathname).toBe(`/curriculum/${general!.id}`));
  });

  it("copies the whole prompt and says so for a moment, or says that it could not", async () => {
    const writeText = vi.fn(() => Promise.resolve());
    Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
    await renderCurriculum("/curriculum/", "/curriculum/", DocumentListPage, []);
    const dialog = await openFrom(screen.getAllByRole("button", { name: OPEN })[0]!);
    fireEvent.click(dialog.getByText("AIプロンプトを表示"));
    expect(dialog.getByText("学校の種類（高校の普通科・専門学科、中学校）は、AI が表から決めます。AI に渡すのは教育課程表だけにしてください。")).toBeTruthy();
    const prompt = dialog.getByLabelText("AI に渡すプロンプトの全文") as HTMLTextAreaElement;
    expect([prompt.value, prompt.readOnly]).toEqual([CURRICULUM_PROMPT, true]);
    const started = Date.now();
    fireEvent.click(dialog.getByRole("button", { name: "コピー" }));
    await dialog.findByRole("button", { name: "コピー済み" });
    expect(writeText).toHaveBeenCalledWith(CURRICULUM_PROMPT);
    await dialog.findByRole("button", { name: "コピー" }, { timeout: 3000 });
    expect(Date.now() - started).toBeGreaterThanOrEqual(1500);

    // Refused by the clipboard and by the copy command: said inside the dialog.
    writeText.mockImplementation(() => Promise.reject(new Error("denied")));
    window.document.execCommand = () => false;
    fireEvent.click(dialog.getByRole("button", { name: "コピー" }));
    await waitFor(() => expect(dialog.getByRole("status").textContent).toBe("コピーできませんでした。文を選んで、手でコピーしてください。"));
    expect(dialog.queryByRole("button", { name: "コピー済み" })).toBeNull();
  });
});
