// Timetable options in Chromium with the real engine module and the sample school:
// three fresh options made side by side, the second previewed with its "違" marks,
// one teacher compared across them, adopted and undone. The run's time is printed.

import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { slotKey, type Store, type TimetableCell } from "../src/model";
import { patiently, storedStore, useApp } from "./harness";
import { sampleWithTimetable, seedStore } from "./sampleTimetable";

const app = useApp();

const notice = (page: Page) => page.locator(".notice span");
const stored = async (page: Page): Promise<Store> => JSON.parse((await storedStore(page)) ?? "null") as Store;
const cellsOf = (timetable: readonly TimetableCell[]) => timetable.map((cell) => `${cell.assignmentId}@${slotKey(cell.slot)}`).sort();

describe("timetable options", () => {
  it("makes three fresh options, previews the second against the current timetable, compares a teacher, adopts it and undoes", async () => {
    const sample = sampleWithTimetable();
    const { page, errors, logged } = await app.open("/timetable", { before: (opened) => seedStore(opened, sample) });
    const panel = page.getByRole("region", { name: "案をいくつか作って、見比べて選ぶ" });
    await panel.waitFor(patiently);
    const cores = await page.evaluate(() => navigator.hardwareConcurrency);

    await panel.getByRole("combobox", { name: "作る数" }).selectOption("3");
    await panel.getByRole("button", { name: "案を3つ作る（はじめから組む）" }).click();
    const overlay = page.getByRole("dialog", { name: /^案を作っています（\d つ目 ／ 3 つ）$/ });
    await overlay.waitFor(patiently);
    expect(await overlay.textContent()).toContain("やめても、できた案は残ります。いまの時間割は変わりません。");
    await expect.poll(() => notice(page).textContent(), { timeout: 120_000 }).toMatch(/^案を 3 個作りました（\d+\.\d 秒）。比べの表で見比べて、採る案を選べます。$/);
    console.log(`3 fresh options of the sample school on ${Math.min(3, cores)} workers (${cores} cores): ${await notice(page).textContent()}`);
    await page.getByRole("button", { name: "知らせを閉じる" }).click();

    const comparison = page.getByRole("region", { name: "案を見比べる（3 個）" });
    const table = comparison.getByRole("region", { name: "案の比べの表（横に送れます）" });
    expect(await table.getByRole("columnheader").allTextContents()).toEqual([
      "項目（小さいほどよい）",
      "案1はじめから組む",
      "案2はじめから組む",
      "案3はじめから組む",
    ]);
    expect(await table.getByRole("rowheader", { name: /^いまの時間割から変わるコマ/ }).count()).toBe(1);
    expect(await comparison.getByText(/^案1と案2は \d+ コマ違う$/).count()).toBe(1);
    // Nothing is stored before an option is adopted.
    expect(cellsOf((await stored(page)).timetable)).toEqual(cellsOf(sample.timetable));

    // The preview: the grid shows option 2, marked where it differs, and cannot be edited.
    // From the keyboard: the preview button takes the focus and Enter presses it.
    await table.getByRole("button", { name: "下見する（案2）" }).focus();
    await page.keyboard.press("Enter");
    const banner = page.getByRole("region", { name: "下見: 案2（まだ採っていません）" });
    await banner.waitFor();
    expect(await table.getByRole("columnheader", { name: /^案2/ }).textContent()).toContain("下見中");
    await banner.getByRole("combobox", { name: "違う所に印を付ける" }).selectOption({ label: "いまの時間割と違う所" });
    const marked = Number((await banner.getByText(/^「違」の印: \d+ か所（全クラス）$/).textContent())!.match(/\d+/)![0]);
    expect(marked).toBeGreaterThan(0);
    expect(await page.locator(".grid-mark-differs").count()).toBeGreaterThan(0);
    await page.locator(".grid-cell-button").first().click();
    expect(await page.getByText("えらんだコマ").count()).toBe(0);
    await banner.getByRole("combobox", { name: "違う所に印を付ける" }).selectOption({ label: "案1と違う所" });
    await banner.getByText(/^「違」の印: \d+ か所（全クラス）$/).waitFor();

    // One teacher's week across the current timetable and the options.
    await comparison.getByText("教員1人の1週間を、案ごとに比べる").click();
    const teacherSelect = comparison.getByRole("combobox", { name: "教員" });
    const teacher = (await teacherSelect.locator("option").nth(1).textContent())!;
    await teacherSelect.selectOption({ label: teacher });
    const week = comparison.getByRole("region", { name: "教員の1週間の比べの表（横に送れます）" });
    expect(await week.getByRole("columnheader").allTextContents()).toEqual(["コマ", "いま", "案1", "案2", "案3"]);
    expect(await week.getByRole("rowheader").filter({ hasText: /^週のコマ数$/ }).count()).toBe(1);
    expect(await week.getByRole("row").count()).toBe(1 + 30 + 4);

    // Adopting goes through the page's result: stored, "採用中", and undone from here.
    await banner.getByRole("button", { name: "この案を採る", exact: true }).click();
    await expect.poll(() => notice(page).textContent()).toMatch(/^時間割を組みました（720 コマを配置）。/);
    expect(await banner.count()).toBe(0);
    // The focus goes back from the banner to the adopted option's column.
    expect(await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe("下見する（案2）");
    const adopted = cellsOf((await stored(page)).timetable);
    expect(adopted).not.toEqual(cellsOf(sample.timetable));
    expect(await table.getByRole("button", { name: "採用中（案2）" }).isDisabled()).toBe(true);
    expect(await table.getByRole("button", { name: "この案を採る（案1）" }).isEnabled()).toBe(true);
    expect(await table.getByRole("columnheader", { name: /^案2/ }).textContent()).toContain("いまの時間割と同じ");

    await comparison.getByRole("button", { name: "採る前の時間割に戻す" }).click();
    await expect.poll(() => notice(page).textContent()).toBe("組む前の時間割に戻しました。");
    expect(cellsOf((await stored(page)).timetable)).toEqual(cellsOf(sample.timetable));
    expect(await table.getByRole("button", { name: "この案を採る（案2）" }).isEnabled()).toBe(true);
    expect(await comparison.getByRole("button", { name: "採る前の時間割に戻す" }).count()).toBe(0);

    expect(errors).toEqual([]);
    expect(logged).toEqual([]);
  });
});
