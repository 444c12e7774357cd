// A new user enters a school by hand: basic settings, a course program from pasted rows,
// twelve classes, twelve teachers from a pasted list with unavailable periods for two,
// and finds it all again after a reload, with the progress page counting these steps.

import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { patiently, routeOf, useApp } from "./harness";

const app = useApp();

// Weekly hours that fill the week of 30 periods.
const SUBJECT_ROWS = [
  ["国語", "現代の国語", "現国", 2],
  ["国語", "言語文化", "言文", 2],
  ["数学", "数学I", "数I", 3],
  ["数学", "数学A", "数A", 2],
  ["理科", "物理基礎", "物基", 2],
  ["理科", "化学基礎", "化基", 2],
  ["地理歴史", "歴史総合", "歴総", 2],
  ["公民", "公共", "公共", 2],
  ["保健体育", "体育", "体育", 3],
  ["保健体育", "保健", "保健", 1],
  ["芸術", "音楽I", "音I", 2],
  ["外国語", "英語コミュニケーションI", "英コI", 3],
  ["外国語", "論理・表現I", "論表I", 2],
  ["家庭", "家庭基礎", "家基", 2],
] as const;

const TEACHERS = [
  "青木 一郎\t国語",
  "井上 花子\t国語",
  "上田 誠,数学",
  "江口 葵,数学",
  "大野 翔\t理科",
  "加藤 恵\t理科",
  "木村 亮\t地理歴史",
  "工藤 舞\t公民",
  "小林 大地\t保健体育",
  "佐々木 結\t芸術",
  "清水 健\t外国語",
  "田村 綾\t家庭",
];

/** Text put in as a paste puts it: all at once, not key by key. */
async function pasteInto(page: Page, label: string, text: string) {
  await page.getByLabel(label).focus();
  await page.keyboard.insertText(text);
}

async function nextStep(page: Page, text: string, route: string, heading: string) {
  await page.getByRole("navigation", { name: "準備の前後の項目" }).getByText(text).click();
  await page.waitForURL(new RegExp(`#${route}$`), patiently);
  await page.getByRole("heading", { level: 1, name: heading, exact: true }).waitFor(patiently);
}

describe("entering a school by hand", () => {
  it("keeps basic settings, a program, classes and teachers across a reload, and counts the steps done", async () => {
    const { page, errors, logged } = await app.open("/setup/basic");
    await page.getByRole("heading", { level: 1, name: "基本設定" }).waitFor(patiently);

    // Basic settings.
    const basic = page.getByRole("region", { name: "基本設定" });
    await basic.getByLabel("学校名").fill("県立みなみ高校");
    await basic.getByLabel("学年数").fill("3");
    for (const day of ["月", "火", "水", "木", "金"]) await basic.getByLabel(`${day}曜`).fill("6");
    for (const day of ["土", "日"]) await basic.getByLabel(`${day}曜`).fill("0");
    await basic.getByRole("button", { name: "保存する" }).click();
    const saved = page.getByRole("region", { name: "保存済みの値" });
    expect(await saved.locator("dd").allTextContents()).toEqual(["県立みなみ高校", "3", "6限", "6限", "6限", "6限", "6限", "休日", "休日"]);
    await nextStep(page, "次へ：教育課程表 →", "/setup/curriculum", "教育課程表");

    // A course program from pasted rows.
    await page.getByRole("button", { name: "+ 課程を追加" }).click();
    await page.getByPlaceholder("課程名を入力（例：1年普通科）").fill("1年普通科");
    await page.keyboard.press("Enter");
    await page.getByRole("button", { name: "📋 貼り付けで一括追加" }).click();
    const dialog = page.getByRole("dialog", { name: "📋 一括貼り付け" });
    await pasteInto(page, "貼り付ける内容", SUBJECT_ROWS.map((row) => row.slice(0, 3).join("\t")).join("\n"));
    await dialog.getByText("プレビュー（14件追加）").waitFor();
    await dialog.getByRole("button", { name: "14件を追加" }).click();
    await dialog.waitFor({ state: "detached" });

    const palette = page.getByRole("region", { name: /^科目パレット/ });
    const program = page.getByRole("region", { name: "課程の科目" });
    // The first subject by dragging (both ends in view: the browser does not scroll while
    // dragging), the rest from the keyboard.
    const dragged = palette.getByRole("button", { name: "現代の国語を課程に追加" });
    await program.scrollIntoViewIfNeeded();
    await dragged.scrollIntoViewIfNeeded();
    await dragged.dragTo(program);
    await program.getByLabel("現代の国語の週時数").waitFor();
    for (const [, name] of SUBJECT_ROWS.slice(1)) {
      await palette.getByRole("button", { name: `${name}を課程に追加` }).focus();
      await page.keyboard.press("Enter");
      await program.getByLabel(`${name}の週時数`).waitFor();
    }
    expect(await page.getByText(/^週あたりの授業数は 30 コマですが、この課程の合計は 14 時間です。/).count()).toBe(1);
    // Back to the palette and in again from the keyboard alone.
    await program.getByRole("button", { name: "数学Aをパレットに戻す" }).focus();
    await page.keyboard.press("Enter");
    await palette.getByRole("button", { name: "数学Aを課程に追加" }).focus();
    await page.keyboard.press("Space");
    await program.getByLabel("数学Aの週時数").waitFor();
    for (const [, name, , hours] of SUBJECT_ROWS) {
      await program.getByLabel(`${name}の週時数`).fill(String(hours));
      await page.keyboard.press("Tab");
    }
    await program.getByText("この課程の合計: 30時間").waitFor();
    expect(await page.getByText(/課程表の合計が/).count()).toBe(0);
    expect(await palette.getByText("すべての科目が追加済みです。").count()).toBe(1);

    // A second paste previews a name already registered as 重複 and adds only the new one.
    await page.getByRole("button", { name: "📋 貼り付けで一括追加" }).click();
    await pasteInto(page, "貼り付ける内容", "数学\t数学I\t数I\n情報\t情報I");
    await dialog.getByText("プレビュー（1件追加 / 1件スキップ（重複））").waitFor();
    expect(await dialog.locator("tbody tr").allTextContents()).toEqual(["数学数学I数I重複", "情報情報I情報I追加"]);
    await dialog.getByRole("button", { name: "1件を追加" }).click();
    await nextStep(page, "次へ：学級 →", "/setup/classes", "学級");

    // Four classes in each of three grades, on the program.
    const bulk = page.getByRole("region", { name: "一括追加" });
    for (const grade of ["1", "2", "3"]) {
      await bulk.getByLabel("学年").fill(grade);
      await bulk.getByLabel("クラス数").fill("4");
      await bulk.getByLabel("課程").selectOption({ label: "1年普通科" });
      await bulk.getByRole("button", { name: "追加" }).click();
    }
    const classRows = page.getByRole("region", { name: "登録済み学級" }).getByRole("listitem");
    await expect.poll(() => classRows.count()).toBe(12);
    expect(await classRows.locator(".setup-row-title").allTextContents()).toEqual(
      ["1", "2", "3"].flatMap((grade) => ["1", "2", "3", "4"].map((number) => `${grade}-${number}`)),
    );
    expect(await classRows.first().textContent()).toContain("30コマ / 課程表で管理");

    // Twelve teachers from a pasted list; two cannot teach on some periods.
    const steps = page.getByRole("region", { name: "準備の項目" });
    await steps.getByRole("button", { name: /^準備の項目/ }).click();
    await steps.getByRole("link", { name: /教員/ }).click();
    await page.getByRole("heading", { level: 1, name: "教員", exact: true }).waitFor(patiently);
    await page.getByText("まとめて貼り付けて足す").click();
    await pasteInto(page, "名前リストをペースト", TEACHERS.join("\n"));
    await page.getByText("プレビュー (12件、うち新規 12件)").waitFor();
    await page.getByRole("button", { name: "12名を追加する" }).click();
    const teacherList = page.getByRole("region", { name: "登録済み教員" });
    await expect.poll(() => teacherList.getByRole("listitem").count()).toBe(12);

    const form = page.getByRole("region", { name: /^教員を(追加|編集)$/ });
    await teacherList.getByRole("button", { name: /^青木 一郎(?!を削除)/ }).click();
    await form.getByRole("button", { name: "月曜1限" }).click();
    await form.getByRole("button", { name: "金曜6限" }).click();
    await form.getByRole("button", { name: "更新" }).click();
    // The second one from the keyboard: into the grid, down a period, Space.
    await teacherList.getByRole("button", { name: /^上田 誠(?!を削除)/ }).click();
    await form.getByRole("button", { name: "月曜1限" }).focus();
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Space");
    await form.getByRole("button", { name: "更新" }).click();
    await form.getByRole("heading", { name: "教員を追加" }).waitFor();

    // Everything is still there after a reload.
    await page.reload();
    await page.getByRole("heading", { level: 1, name: "教員", exact: true }).waitFor(patiently);
    const rows = teacherList.getByRole("listitem");
    expect(await rows.count()).toBe(12);
    expect(await rows.nth(0).locator(".setup-chip").allTextContents()).toEqual(["月1", "金6"]);
    expect(await rows.nth(2).locator(".setup-chip").allTextContents()).toEqual(["火2"]);
    expect(await rows.nth(2).textContent()).toContain("数学");

    await page.goto(page.url().replace(/#.*$/, "#/setup/curriculum"));
    await page.getByRole("button", { name: "1年普通科 30h" }).waitFor(patiently);
    await page.goto(page.url().replace(/#.*$/, "#/setup/classes"));
    await expect.poll(() => classRows.count(), patiently).toBe(12);
    await page.goto(page.url().replace(/#.*$/, "#/setup/basic"));
    expect(await saved.locator("dd").first().textContent({ timeout: 30_000 })).toBe("県立みなみ高校");

    // The progress page counts the four steps as done.
    await page.getByRole("navigation", { name: "Solneaアプリ" }).getByRole("link", { name: "はじめに", exact: true }).click();
    await page.getByRole("heading", { name: "県立みなみ高校の時間割" }).waitFor(patiently);
    const setupStage = page.locator(".stage").first();
    expect(await setupStage.locator(".stage-state").textContent()).toBe("6項目のうち 4項目が済み");
    expect(await setupStage.locator(".stage-step").allTextContents()).toEqual([
      "✓基本設定県立みなみ高校 / 3学年",
      "✓教育課程表1課程 / 教科15件",
      "✓学級12件",
      "教室まだ",
      "✓教員12件",
      "授業割り当てまだ",
    ]);
    expect(routeOf(page)).toBe("/");
    expect([...errors, ...logged]).toEqual([]);
    await page.close();
  });
});
