import { describe, expect, it } from "vitest";
import { loadSampleFromStart, patiently, routeOf, useApp } from "./harness";

const app = useApp();

describe("the built application in Chromium", () => {
  it("opens on the start page with its title and navigation, the engine module loaded", async () => {
    const { page, errors, logged } = await app.open("/");
    expect(await page.title()).toBe("教務 Solneaアプリ");
    expect(await page.getAttribute("html", "lang")).toBe("ja");
    expect(await page.getByRole("heading", { level: 1 }).textContent()).toBe("時間割を、自動で組む");
    const nav = page.getByRole("navigation", { name: "Solneaアプリ" });
    expect(await nav.getByRole("link").allTextContents()).toEqual(["教務 Solneaアプリ", "はじめに", "1準備する", "2組む", "3見る・印刷する"]);
    expect(await nav.locator('[aria-current="step"]').textContent()).toBe("はじめに");
    expect(await page.getByText("データはこのパソコンだけに保存").isVisible()).toBe(true);
    // A resource entry appears once its fetch has finished, which may be after the page is drawn.
    const wasmFetched = () => page.evaluate(() => performance.getEntriesByType("resource").some((entry) => entry.name.endsWith(".wasm")));
    await expect.poll(wasmFetched, patiently).toBe(true);
    expect([...errors, ...logged]).toEqual([]);
    await page.close();
  });

  it("loads the sample from the start page, builds it and shows the finished progress", async () => {
    const { page, errors } = await app.open("/");
    await loadSampleFromStart(page);
    expect(await page.getByRole("status").textContent()).toContain("サンプルデータを入れました。時間割も組んであります。");
    await page.getByRole("link", { name: "はじめに" }).click();
    await page.getByRole("heading", { name: "サンプル高校の時間割" }).waitFor(patiently);
    const figures = await page.locator(".figure").allTextContents();
    expect(figures).toEqual(["配置済み720 コマ", "置けなかった0 コマ", "衝突0 件"]);
    const buildStage = page.locator(".stage").nth(1);
    expect(await buildStage.locator(".stage-state").textContent()).toBe("済み");
    expect(await page.locator(".next-action p").textContent()).toBe("720 コマをすべて置けました。衝突もありません。");
    expect(await page.locator(".stage").first().locator(".stage-state").textContent()).toBe("済み");
    const nav = page.getByRole("navigation", { name: "Solneaアプリ" });
    expect(await nav.locator(".nav-stage-done").allTextContents()).toEqual(["✓準備する済み", "✓組む済み"]);
    expect(errors).toEqual([]);
    await page.close();
  });

  it("opens the first unfinished setup step from /setup and drops an unknown auto value", async () => {
    const { page } = await app.open("/setup");
    await page.waitForURL(/#\/setup\/basic$/, patiently);
    // The address changes before the lazily loaded page replaces the redirecting one.
    await expect.poll(() => page.getByRole("heading", { level: 1 }).textContent(), patiently).toBe("基本設定");
    await page.goto(page.url().replace(/#.*$/, "#/timetable/?auto=yes"));
    await page.getByRole("heading", { name: "時間割を組む" }).waitFor(patiently);
    expect(routeOf(page)).toMatch(/^\/timetable\/?$/);
    await page.close();
  });
});
