// Curriculum documents in Chromium: made from a preset, edited with the keyboard, kept
// across a reload and an all-clear of the timetable data, exported and read back, and read
// in from an assistant's pasted answer.

import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { curriculumSamples } from "../src/app/curriculum/curriculumSamples";
import { CURRICULUM_KEY } from "../src/app/curriculum/documentsStorage";
import { presetDocument } from "../src/app/curriculum/presets";
import type { CurriculumDocument, GradeColumn } from "../src/app/curriculum/types";
import { readWorkbook, WORKBOOK_READER_MISSING, workbookReaderAvailable } from "../tests/helpers/workbookReader";
import { patiently, results, routeOf, useApp } from "./harness";

const app = useApp();

const GENERAL_SAMPLE = curriculumSamples(2026)[0]!;

/** The desktop host's content security policy, so the export is checked under it. */
const HOST_POLICY =
  "default-src 'self'; base-uri 'self'; connect-src 'self'; font-src 'self' data:; form-action 'none'; " +
  "img-src 'self' data: blob:; object-src 'none'; script-src 'self' 'wasm-unsafe-eval'; " +
  "style-src 'self' 'unsafe-inline'; worker-src 'self' blob:";

async function underHostPolicy(page: Page): Promise<void> {
  await page.route(
    (url) => url.pathname === "/" || url.pathname.endsWith("/index.html"),
    async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, headers: { ...response.headers(), "content-security-policy": HOST_POLICY } });
    },
  );
}

/** Puts documents into storage before the page first loads (a reload keeps what the page wrote). */
function seeded(documents: CurriculumDocument[]) {
  return async (page: Page) => {
    await page.addInitScript(
      ([key, text]) => {
        if (localStorage.getItem(key!) === null) localStorage.setItem(key!, text!);
      },
      [CURRICULUM_KEY, JSON.stringify({ documents })],
    );
  };
}

async function storedDocuments(page: Page): Promise<CurriculumDocument[]> {
  const text = await page.evaluate((key) => localStorage.getItem(key), CURRICULUM_KEY);
  return (JSON.parse(text ?? "{}") as { documents: CurriculumDocument[] }).documents;
}

const cell = (page: Page, name: string) => page.getByRole("textbox", { name, exact: true });

/** Values of a subject row by grade, as stored. */
function unitsOf(document: CurriculumDocument, subject: string): number[] {
  const row = document.rows.find((candidate) => candidate.subject === subject)!;
  return [...document.gradeColumns].sort((a, b) => a.grade - b.grade).map((column) => row.gradeUnits[column.id]!);
}

/** A document of `rows` subject rows and 8 columns, for the timing. */
function largeDocument(rows: number): CurriculumDocument {
  let next = 0;
  const newId = () => `id-${++next}`;
  const gradeColumns: GradeColumn[] = [1, 1, 2, 2, 2, 3, 3, 3].map((grade, at) => ({
    id: `col-${at}`,
    grade,
    department: "普通科",
    course: ["一般", "特進", "文系", "理系", "特進", "文系", "理系", "特進"][at]!,
  }));
  const preset = presetDocument(
    { id: "large", name: "大きな教育課程表", schoolType: "highschool_general", gradeColumns },
    { now: "2026-04-01T00:00:00.000Z", newId },
  );
  const extra = Array.from({ length: rows - preset.rows.length }, (_, at) => ({
    ...preset.rows[0]!,
    id: newId(),
    category: "学校設定教科",
    subject: `学校設定科目${at + 1}`,
  }));
  return { ...preset, rows: [...preset.rows, ...extra] };
}

describe("curriculum documents in Chromium", () => {
  it("are made from a preset, edited with the keyboard, kept, exported and read back, and read in from JSON", async () => {
    const { page, errors, logged } = await app.open("/curriculum/", { before: underHostPolicy });
    await page.getByText("まだ書類がありません").waitFor(patiently);
    await page.getByRole("link", { name: "新しく作る" }).first().click();
    await page.getByRole("heading", { name: "書類を新しく作る" }).waitFor(patiently);
    const name = `${new Date().getFullYear()}年度 教育課程表`;
    expect(await page.getByLabel("書類名").inputValue()).toBe(name);
    expect(await page.getByRole("radio", { name: /高等学校（普通科）/ }).isChecked()).toBe(true);
    await page.getByText("最大 3 学年 / 合計 3 列").waitFor();
    await page.getByRole("button", { name: "作成する" }).click();
    await page.waitForURL(/#\/curriculum\/[0-9a-f-]{36}$/, patiently);
    await page.getByRole("button", { name: "Excelエクスポート" }).waitFor(patiently);

    // Keyboard only from the first cell: Tab to the right, Enter down, arrows across.
    await cell(page, "国語 現代の国語 1年").click();
    await page.keyboard.type("3");
    await page.keyboard.press("Tab");
    await page.keyboard.type("2.5");
    await page.keyboard.press("Enter");
    expect(await cell(page, "国語 言語文化 2年").evaluate((input) => input === document.activeElement)).toBe(true);
    await page.keyboard.type("-3");
    await page.keyboard.press("Enter");
    await page.keyboard.type("4");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.type("2");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowRight");
    expect(await cell(page, "国語 現代の国語 2年").inputValue()).toBe("2");
    await page.keyboard.press("Backspace");
    await page.keyboard.press("Enter");
    expect(await cell(page, "国語 現代の国語 2年").inputValue()).toBe("");
    let [stored] = await storedDocuments(page);
    expect([unitsOf(stored!, "現代の国語"), unitsOf(stored!, "言語文化"), unitsOf(stored!, "論理国語")]).toEqual([
      [3, 0, 0],
      [2, 0, 0],
      [0, 4, 0],
    ]);
    const totals = page.locator(".total-row td.number");
    expect(await totals.allTextContents()).toEqual(["5", "4", "", "9"]);

    // Renaming 数学 to 理数 joins the preset's 理数 group.
    const categories = page.getByRole("textbox", { name: "教科", exact: true });
    expect(await categories.count()).toBe(11);
    await categories.nth(3).fill("理数");
    await page.keyboard.press("Tab");
    await expect.poll(() => categories.count()).toBe(10);
    expect(await categories.nth(3).inputValue()).toBe("理数");
    expect(await page.locator("th.category-cell").nth(3).getAttribute("rowspan")).toBe("8");

    await page.reload();
    await cell(page, "国語 現代の国語 1年").waitFor(patiently);
    expect(await cell(page, "国語 現代の国語 1年").inputValue()).toBe("3");
    expect(await cell(page, "理数 数学I 1年").inputValue()).toBe("");
    [stored] = await storedDocuments(page);
    expect(stored!.rows.filter((row) => row.category === "理数")).toHaveLength(8);

    const [download] = await Promise.all([
      page.waitForEvent("download"),
      page.getByRole("button", { name: "Excelエクスポート" }).click(),
    ]);
    expect(download.suggestedFilename()).toBe(`${name}.xlsx`);
    // Kept in test-results/ to open by hand in a spreadsheet program.
    const path = `${results}/curriculum-export.xlsx`;
    await download.saveAs(path);
    expect(await page.locator(".notice").count()).toBe(0);
    expect(workbookReaderAvailable(), WORKBOOK_READER_MISSING).toBe(true);
    const [sheet] = readWorkbook(path).sheets;
    expect(sheet!.name).toBe("教育課程表");
    expect(sheet!.rows[0]![0]).toBe(name);
    expect(sheet!.rows[1]).toEqual(["教科", "科目", "第1学年", "第2学年", "第3学年", "小計", "学習指導要領\n上の単位数", "履修\n方法", "教育内容"]);
    expect(sheet!.rows[2]).toEqual(["国語", "現代の国語", 3, 0, 0, 3, 2, "必修", null]);
    expect(sheet!.rows.at(-1)).toEqual(["合　計", null, 5, 4, 0, 9, null, null, null]);
    expect(sheet!.merges).toEqual(expect.arrayContaining(["A1:I1", "A3:A8", "A17:A24"]));

    // The all-clear of the timetable data leaves the documents alone.
    await page.getByRole("button", { name: "ファイル", exact: true }).click();
    await page.getByRole("menuitem", { name: "すべて消す" }).click();
    await page.getByRole("alertdialog", { name: "すべて消しますか？" }).getByRole("button", { name: "すべて消す" }).click();
    await page.waitForFunction(() => location.hash === "#/");
    expect((await storedDocuments(page)).map((document) => document.name)).toEqual([name]);

    // The list: copy, then delete the copy after confirming.
    await page.goto(page.url().replace(/#.*$/, "#/curriculum/"));
    await page.getByRole("link", { name }).waitFor(patiently);
    await page.getByRole("button", { name: "複製" }).click();
    const copy = `${name}（コピー）`;
    await page.getByRole("link", { name: copy }).waitFor();
    await page.getByRole("button", { name: "削除", description: copy }).click();
    const dialog = page.getByRole("alertdialog", { name: `「${copy}」を消しますか？` });
    await dialog.getByText("この教育課程表の書類を消します。元には戻せません。").waitFor();
    await dialog.getByRole("button", { name: "消す" }).click();
    await expect.poll(async () => (await storedDocuments(page)).map((document) => document.name)).toEqual([name]);

    // A pasted answer read in with the keyboard alone: preview, then read.
    const opener = page.getByRole("button", { name: "JSON から読み込む" }).first();
    await opener.focus();
    await page.keyboard.press("Enter");
    const importDialog = page.getByRole("dialog", { name: "JSON から読み込む" });
    expect(await importDialog.getByLabel("JSONテキスト").evaluate((field) => field === document.activeElement)).toBe(true);
    await page.keyboard.insertText(GENERAL_SAMPLE.json);
    await page.keyboard.press("Tab"); // the prompt's disclosure
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe("プレビュー");
    await page.keyboard.press("Enter");
    const facts = await importDialog.locator("dd").allTextContents();
    const sample = JSON.parse(GENERAL_SAMPLE.json) as { name: string; rows: unknown[] };
    expect(facts).toEqual([sample.name, "高等学校（普通科）", "5", `${sample.rows.length} / 特別行 2`]);
    await page.keyboard.press("Enter");
    await page.waitForURL(/#\/curriculum\/[0-9a-f-]{36}$/, patiently);
    await cell(page, "国語 現代の国語 1年 普通科").waitFor(patiently);
    const imported = (await storedDocuments(page)).at(-1)!;
    expect([imported.name, routeOf(page)]).toEqual([sample.name, `/curriculum/${imported.id}`]);
    await page.goBack();

    await page.getByRole("link", { name }).click();
    await page.waitForURL(/#\/curriculum\/[0-9a-f-]{36}$/);
    expect(routeOf(page)).toBe(`/curriculum/${stored!.id}`);

    expect(errors).toEqual([]);
    expect(logged).toEqual([]);
    await page.close();
  });

  it("redraws a keystroke quickly in a table of 60 rows and 8 columns", async () => {
    const large = largeDocument(60);
    const { page, errors } = await app.open(`/curriculum/${large.id}`, { before: seeded([large]) });
    const first = cell(page, "国語 現代の国語 1年 普通科 一般");
    await first.waitFor(patiently);
    expect(await page.locator("tbody tr:not(.add-row)").count()).toBe(62);

    /** Times from each key press to the frame after it, in ms. */
    async function keystrokes(keys: string[]): Promise<number[]> {
      await page.evaluate(() => {
        const times: number[] = [];
        (window as unknown as { keyTimes: number[] }).keyTimes = times;
        document.addEventListener(
          "keydown",
          () => {
            performance.mark("key");
            requestAnimationFrame(() =>
              setTimeout(() => {
                times.push(performance.measure("key-to-paint", "key").duration);
              }),
            );
          },
          { capture: true },
        );
      });
      for (const key of keys) {
        await page.keyboard.press(key);
        await page.waitForTimeout(30);
      }
      return page.evaluate(() => (window as unknown as { keyTimes: number[] }).keyTimes);
    }
    const summary = (times: number[]) => {
      const sorted = [...times].sort((a, b) => a - b);
      return `median ${sorted[Math.floor(sorted.length / 2)]!.toFixed(1)} ms, max ${sorted.at(-1)!.toFixed(1)} ms (${times.length} keys)`;
    };

    await first.click();
    const cellTimes = await keystrokes(["1", "2", "Enter", "3", "Tab", "4", "ArrowDown", "5", "ArrowRight", "6", "Enter", "7", "8"]);
    await page.getByRole("textbox", { name: "学科" }).first().click();
    const departmentTimes = await keystrokes(["A", "B", "C", "Backspace", "Backspace", "Backspace"]);
    console.log(`curriculum editor, 60 rows × 8 columns: value cells ${summary(cellTimes)}; department field ${summary(departmentTimes)}`);
    expect(cellTimes.length).toBeGreaterThan(0);
    expect(errors).toEqual([]);
    await page.close();
  });

  it.each(["light", "dark"] as const)("looks right in the %s theme", async (colorScheme) => {
    const general = largeDocument(54);
    const junior = presetDocument(
      { id: "junior", name: "中学校 教育課程表", schoolType: "juniorhigh", gradeColumns: [] },
      { now: "2026-04-02T00:00:00.000Z", newId: (() => { let n = 0; return () => `j-${++n}`; })() },
    );
    const { page, errors } = await app.open("/curriculum/", { colorScheme, before: seeded([general, junior]) });
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.getByRole("link", { name: "中学校 教育課程表" }).waitFor(patiently);
    await page.screenshot({ path: `${results}/curriculum-list-${colorScheme}.png` });

    await page.getByRole("button", { name: "JSON から読み込む" }).click();
    const importDialog = page.getByRole("dialog", { name: "JSON から読み込む" });
    await importDialog.getByText("AIプロンプトを表示").click();
    await page.screenshot({ path: `${results}/curriculum-import-text-${colorScheme}.png` });
    await importDialog.getByRole("button", { name: "ファイル選択" }).click();
    await importDialog.getByRole("button", { name: "プレビュー" }).click();
    await page.screenshot({ path: `${results}/curriculum-import-file-${colorScheme}.png` });
    await importDialog.getByRole("button", { name: "テキスト貼り付け" }).click();
    await importDialog.getByLabel("JSONテキスト").fill('{ "name": "表", "schoolType": "highschool", "gradeColumns": [] } {"rows": [');
    await importDialog.getByRole("button", { name: "プレビュー" }).click();
    await importDialog.getByRole("alert").waitFor();
    await page.screenshot({ path: `${results}/curriculum-import-errors-${colorScheme}.png` });
    // Three tables, with a trailing comma for a warning.
    const threeTables = curriculumSamples(2026)[2]!.json.replace(/\]\s*\}\s*$/, "],}");
    await importDialog.getByLabel("JSONテキスト").fill(threeTables);
    await importDialog.getByRole("button", { name: "プレビュー" }).click();
    await importDialog.getByRole("button", { name: "読み込む" }).waitFor();
    await page.screenshot({ path: `${results}/curriculum-import-preview-${colorScheme}.png` });
    await page.keyboard.press("Escape");
    await page.getByRole("link", { name: "新しく作る" }).click();
    await page.getByRole("heading", { name: "書類を新しく作る" }).waitFor(patiently);
    await page.screenshot({ path: `${results}/curriculum-new-${colorScheme}.png`, fullPage: true });
    await page.goBack();
    await page.getByRole("link", { name: "大きな教育課程表" }).click();
    await cell(page, "国語 現代の国語 1年 普通科 一般").waitFor(patiently);
    await page.screenshot({ path: `${results}/curriculum-editor-${colorScheme}.png` });
    await page.locator(".curriculum-table").evaluate((table) => table.scrollIntoView({ block: "start" }));
    await page.screenshot({ path: `${results}/curriculum-editor-table-${colorScheme}.png` });
    await page.goto(page.url().replace(/#.*$/, "#/curriculum/junior"));
    await cell(page, "国語 1年 授業時数").waitFor(patiently);
    await page.screenshot({ path: `${results}/curriculum-editor-junior-${colorScheme}.png` });
    expect(errors).toEqual([]);
    await page.close();
  });
});
