// Starting from curriculum tables in Chromium with the real engine module: the three-table
// sample answer pasted, the setup made from it, and the timetable built on arrival. The
// time from pasting to a built timetable is measured and printed.

import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { CURRICULUM_PROMPT } from "../src/app/curriculum/curriculumPrompt";
import { curriculumSamples, schoolYearOf } from "../src/app/curriculum/curriculumSamples";
import type { Store } from "../src/model";
import { patiently, storedStore, useApp } from "./harness";

const app = useApp();

const notice = (page: Page) => page.locator(".notice span");
const figure = (page: Page, label: string) => page.locator(".build-summary .figure").filter({ has: page.locator("dt", { hasText: label }) }).locator("dd");

describe("starting from curriculum tables", () => {
  it("reads three entrance years' tables, makes a 24-class school and builds its timetable on arrival", async () => {
    const year = schoolYearOf(new Date());
    const answer = curriculumSamples(year).find((sample) => sample.label === "高校・専門学科（表3枚）")!.json;
    const { page, errors, logged } = await app.open("/start/curriculum");
    await page.getByRole("heading", { name: "教育課程表から始める" }).waitFor(patiently);
    expect(await page.getByRole("button", { name: "準備データを作って、時間割を組む" }).count()).toBe(0);

    // The prompt goes to the clipboard; the answer comes back through it, pasted from the keyboard.
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.getByRole("button", { name: "プロンプトをコピーする" }).click();
    await expect.poll(() => notice(page).textContent()).toBe("プロンプトをコピーしました。AI のチャットに貼り付けてください。");
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(CURRICULUM_PROMPT);
    await page.evaluate((text) => navigator.clipboard.writeText(text), `はい、読み取りました。\n\`\`\`json\n${answer}\n\`\`\``);
    await page.getByLabel("AI の返事（JSON）").focus();
    await page.evaluate(() => performance.mark("solnea:curriculum-paste"));
    await page.keyboard.press("Control+V");
    await page.getByText("読めました（表 3 枚）。").waitFor();
    const reading = await page.evaluate(() => performance.measure("solnea:curriculum-read", "solnea:curriculum-paste").duration);
    expect(await page.getByLabel("今年度の1年生の入学年度").inputValue()).toBe(String(year));
    const columns = page.locator(".start-column");
    expect(await columns.locator("label").allTextContents()).toEqual(["1年 普通科", "1年 商業科", "2年 普通科", "2年 商業科", "3年 普通科", "3年 商業科"]);
    expect(await page.getByText("どの列も、週の枠にちょうど収まります。").count()).toBe(1);
    expect(await page.locator(".start-step").last().locator("li").first().textContent()).toMatch(/^学級 24、科目 \d+、仮の教員 \d+ 人、教室 \d+ 室、授業 \d+ 件（週 \d+ コマ）を作ります。$/);

    // From the keyboard: the build button, then past the cancel button to the confirm button.
    await page.getByRole("button", { name: "準備データを作って、時間割を組む" }).focus();
    await page.keyboard.press("Enter");
    const dialog = page.getByRole("alertdialog", { name: "準備データを作りますか？" });
    await dialog.waitFor();
    expect(await dialog.textContent()).toContain("学級 24、科目");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Enter");

    await page.getByRole("heading", { name: "時間割を組む" }).waitFor(patiently);
    await page.getByRole("heading", { name: "教育課程表から準備データを作りました" }).waitFor();
    await expect.poll(() => notice(page).textContent(), { timeout: 120_000 }).toMatch(/^時間割を組みました（\d+ コマを配置）。/);
    const milliseconds = await page.evaluate(() => performance.measure("solnea:curriculum-start", "solnea:curriculum-paste").duration);
    const building = await page.evaluate(() => performance.measure("solnea:curriculum-build", "curriculum-start-confirmed").duration);
    console.log(
      `curriculum start: pasting to a built timetable ${Math.round(milliseconds)} ms (reading shown after ${Math.round(reading)} ms; from the confirmation to the built timetable ${Math.round(building)} ms)`,
    );

    expect(await figure(page, "置けなかった").textContent()).toBe("0 コマ問題なし");
    const store = JSON.parse((await storedStore(page)) ?? "null") as Store;
    expect(store.classes).toHaveLength(24);
    expect(store.timetable.length).toBe(store.assignments.reduce((sum, lesson) => sum + lesson.weeklyPeriods, 0));
    const documents = await page.evaluate(() => JSON.parse(localStorage.getItem("curriculum-store-v1") ?? "{}") as { documents: { name: string }[] });
    expect(documents.documents.map((document) => document.name)).toEqual([year, year - 1, year - 2].map((entry) => `${entry}年度入学生 教育課程表`));
    expect(page.url()).not.toContain("auto");

    await page.getByRole("button", { name: "この知らせを閉じる" }).click();
    expect(await page.getByRole("heading", { name: "教育課程表から準備データを作りました" }).count()).toBe(0);
    expect(errors).toEqual([]);
    expect(logged).toEqual([]);
  });
});
