import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { brokenWords, loadSampleFromStart, patiently, results, storedStore, useApp } from "./harness";

const app = useApp();
let folder: string;

beforeAll(async () => {
  folder = await mkdtemp(join(tmpdir(), "solnea-exchange-"));
});
afterAll(async () => {
  await rm(folder, { recursive: true, force: true });
});

const notice = (page: Page) => page.getByRole("status").filter({ has: page.locator(".notice") });

async function fileMenu(page: Page, command: string): Promise<void> {
  await page.getByRole("button", { name: "ファイル", exact: true }).click();
  await page.getByRole("menuitem", { name: command }).click();
}

async function eraseEverything(page: Page): Promise<void> {
  await fileMenu(page, "すべて消す");
  await page.getByRole("alertdialog", { name: "すべて消しますか？" }).getByRole("button", { name: "すべて消す" }).click();
  await page.getByRole("heading", { name: "時間割を、自動で組む" }).waitFor(patiently);
}

/** Chooses the file through the dialog's Japanese button, or from the keyboard on the focused field. */
async function chooseFile(page: Page, path: string, by: "button" | "keyboard" = "button") {
  await fileMenu(page, "ファイルから読み込む");
  const dialog = page.getByRole("dialog", { name: "ファイルから読み込む" });
  // The browser's own control ("Choose File") is out of sight; the Japanese button opens it.
  const field = dialog.getByLabel("読み込むファイル");
  expect(await field.boundingBox()).toMatchObject({ width: 1, height: 1 });
  // The browser hands file choosers to the test only once a listener is in place, and a
  // key press reaches it at once (a click first makes round trips of its own), so the
  // listener starts before anything else here.
  const chosen = page.waitForEvent("filechooser");
  // The dialog takes the focus once drawn; a key pressed before that goes to the menu's button.
  if (by === "keyboard") await expect.poll(() => field.evaluate((input) => input === document.activeElement), patiently).toBe(true);
  await (by === "button" ? dialog.getByText("ファイルを選ぶ…").click() : page.keyboard.press("Space"));
  const chooser = await chosen;
  await chooser.setFiles(path);
  await dialog.getByText(/^(読み込む内容|エラー: .*)$/).waitFor(patiently);
  return dialog;
}

const parsed = (text: string | null) => JSON.parse(text ?? "null") as unknown;

describe("exchange files in Chromium", () => {
  it("writes the sample as a download and reads it back into the same store", async () => {
    const { page, errors } = await app.open("/");
    await loadSampleFromStart(page);
    await page.goto(page.url().replace(/#.*$/, "#/"));
    const [download] = await Promise.all([
      page.waitForEvent("download"),
      page.getByRole("region", { name: "控えを残す" }).getByRole("button", { name: "ファイルに書き出す" }).click(),
    ]);
    const name = download.suggestedFilename();
    expect(name).toMatch(/^サンプル高校-\d{8}\.timetable\.json$/);
    await notice(page).getByText(`${name} を書き出しました。`).waitFor(patiently);
    const path = join(folder, name);
    await download.saveAs(path);
    const exported = await storedStore(page);

    await eraseEverything(page);
    expect(parsed(await storedStore(page))).toMatchObject({ classes: [], timetable: [] });

    const dialog = await chooseFile(page, path);
    const rows = await dialog.locator(".summary-row").allTextContents();
    expect(rows).toEqual([
      "名前サンプル高校",
      "書き出したアプリこのアプリ（Solneaアプリ）",
      expect.stringMatching(/^書き出した日時\d{4}\/\d{1,2}\/\d{1,2} \d{1,2}:\d{2}:\d{2}$/),
      "クラス24 件",
      "教員49 名",
      "教室32 件",
      "科目27 件",
      "授業割り当て320 件",
      "配置済みのコマ720 コマ",
    ]);
    // Both columns of the summary keep their words whole ("Solneaアプリ", not "Solneaアプ／リ").
    expect(await brokenWords(page, ".summary-row dt, .summary-row dd")).toEqual([]);
    await page.screenshot({ path: `${results}/import-summary.png` });
    expect(await dialog.getByText("注意はありません").isVisible()).toBe(true);
    expect(await dialog.getByText(/組み立て直します/).count()).toBe(0);
    await dialog.getByRole("button", { name: "上書きして読み込む" }).click();
    await notice(page).getByText("「サンプル高校」を読み込みました（配置済み 720 コマ）。").waitFor(patiently);
    expect(parsed(await storedStore(page))).toEqual(parsed(exported));
    await page.getByRole("heading", { name: "サンプル高校の時間割" }).waitFor(patiently);
    expect(errors).toEqual([]);
    await page.close();
  });

  it("saves through the host's save_file command, and says nothing when the dialog was cancelled", async () => {
    const { page } = await app.open("/", {
      before: async (page) => {
        await page.addInitScript(() => {
          const calls: unknown[] = [];
          Object.assign(window, { hostCalls: calls, hostAnswer: false });
          const invoke = async (command: string, args: unknown) => {
            calls.push({ command, args });
            return (window as unknown as { hostAnswer: unknown }).hostAnswer;
          };
          Object.defineProperty(window, "solneaHost", { value: Object.freeze({ invoke }) });
        });
      },
    });
    await loadSampleFromStart(page);
    await page.getByRole("button", { name: "知らせを閉じる" }).click();
    await fileMenu(page, "ファイルに書き出す");
    await page.waitForFunction(() => (window as unknown as { hostCalls: unknown[] }).hostCalls.length === 1);
    await page.waitForTimeout(300);
    expect(await notice(page).count()).toBe(0);

    await page.evaluate(() => Object.assign(window, { hostAnswer: true }));
    await fileMenu(page, "ファイルに書き出す");
    const calls = await page.waitForFunction(() => {
      const recorded = (window as unknown as { hostCalls: unknown[] }).hostCalls;
      return recorded.length === 2 && recorded;
    });
    const [, call] = (await calls.jsonValue()) as { command: string; args: { defaultName: string; contentsBase64: string } }[];
    expect(call?.command).toBe("save_file");
    expect(call?.args.defaultName).toMatch(/^サンプル高校-\d{8}\.timetable\.json$/);
    const document = JSON.parse(Buffer.from(call!.args.contentsBase64, "base64").toString("utf8"));
    expect(document).toMatchObject({ format: "timetable-exchange", exportedBy: "solnea", name: "サンプル高校" });
    expect(document.extensions.solnea.store).toEqual(parsed(await storedStore(page)));
    await notice(page).getByText(`${call!.args.defaultName} を書き出しました。`).waitFor(patiently);
    await page.close();
  });

  it("lists every error of an invalid file, the same with and without the engine module, and changes nothing", async () => {
    const path = join(folder, "broken.timetable.json");
    await writeFile(path, JSON.stringify({ format: "timetable-exchange", version: 1, name: 3, days: [], lessons: {} }));
    const lists = [];
    for (const withoutEngine of [false, true]) {
      const { page, logged } = await app.open("/", {
        before: async (page) => {
          if (withoutEngine) await page.route("**/engine/timetable_core.wasm", (route) => route.fulfill({ status: 404, body: "" }));
        },
      });
      await loadSampleFromStart(page);
      // The load's own sentence, logged once as it stands.
      expect(logged.filter((text) => text.includes("計算エンジン"))).toEqual(withoutEngine ? ["計算エンジンを取得できませんでした（HTTP 404）。"] : []);
      const before = await storedStore(page);
      const dialog = await chooseFile(page, path, "keyboard");
      const alert = dialog.getByRole("alert");
      const errors = await alert.getByRole("listitem").allTextContents();
      expect(await alert.getByRole("heading").textContent()).toBe(`エラー: このファイルは読み込めません（${errors.length} 件）`);
      expect(await dialog.getByRole("button", { name: "上書きして読み込む" }).count()).toBe(0);
      await dialog.getByRole("button", { name: "キャンセル" }).click();
      expect(await storedStore(page)).toBe(before);
      lists.push(errors);
      await page.close();
    }
    expect(lists[0]).toContain("name（名前）は文字列にしてください。");
    expect(lists[0]!.length).toBeGreaterThan(1);
    expect(lists[1]).toEqual(lists[0]);
  });
});
