import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { brokenWords, patiently, routeOf, storedStore, useApp } from "./harness";
import { sampleWithTimetable, seedStore } from "./sampleTimetable";

const app = useApp();

/** Whether the shown notice is the topmost thing at its centre. */
function noticeOnTop(): boolean {
  const notice = document.querySelector(".notice");
  if (notice === null) throw new Error("no notice is shown");
  const box = notice.getBoundingClientRect();
  return notice.contains(document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2));
}

const focusedText = (page: Page) => page.evaluate(() => document.activeElement?.textContent ?? null);

describe("the shell in Chromium", () => {
  it("erases an empty store only after asking, and says so", async () => {
    const { page } = await app.open("/about");
    await page.getByRole("button", { name: "ファイル", exact: true }).click();
    await page.getByRole("menuitem", { name: "すべて消す" }).click();
    const dialog = page.getByRole("alertdialog", { name: "すべて消しますか？" });
    expect(await dialog.locator("p").allTextContents()).toEqual([
      "準備で入れた内容と時間割を消して、最初の状態に戻します。元には戻せません。",
      "残しておきたいときは、先に「ファイル」→「ファイルに書き出す」で控えを取ってください。",
    ]);
    await dialog.getByRole("button", { name: "すべて消す" }).click();
    await page.getByText("すべて消しました。").waitFor(patiently);
    expect(routeOf(page)).toBe("/");
    expect(JSON.parse((await storedStore(page)) ?? "null")).toMatchObject({ classes: [], settings: { schoolName: "新規高校" } });
    await page.close();
  });

  it("works the menu and the confirmation from the keyboard", async () => {
    const { page } = await app.open("/");
    const menuButton = page.getByRole("button", { name: "ファイル", exact: true });
    await menuButton.focus();
    await page.keyboard.press("ArrowDown");
    expect(await focusedText(page)).toContain("ファイルに書き出す");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    expect(await focusedText(page)).toBe("サンプルデータを入れる");
    // An empty store takes the sample at once.
    await page.keyboard.press("Enter");
    await page.getByText("サンプルデータを入れました。時間割も組んであります。").waitFor(patiently);
    expect(await page.getByRole("menu").count()).toBe(0);

    await menuButton.focus();
    await page.keyboard.press("ArrowUp");
    expect(await focusedText(page)).toBe("すべて消す");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    expect(await focusedText(page)).toBe("サンプルデータを入れる");
    await page.keyboard.press("Enter");
    const dialog = page.getByRole("alertdialog", { name: "サンプルデータを入れますか？" });
    await dialog.waitFor();
    expect(await focusedText(page)).toBe("やめる");
    // The notice of the sample is still shown, under the dialog's backdrop: nothing of the
    // notice area can cover the dialog.
    expect(await page.evaluate(noticeOnTop)).toBe(false);
    await page.keyboard.press("Tab");
    expect(await focusedText(page)).toBe("置き換えてサンプルを入れる");
    await page.keyboard.press("Tab");
    expect(await focusedText(page)).toBe("やめる");
    await page.keyboard.press("Escape");
    expect(await dialog.count()).toBe(0);
    expect(await focusedText(page)).toBe("ファイル");
    await page.close();
  });

  it("keeps the words of buttons and table heads whole at the host's smallest window, 720×520", async () => {
    const sample = sampleWithTimetable();
    const { page } = await app.open("/", { before: (page) => seedStore(page, sample) });
    await page.setViewportSize({ width: 720, height: 520 });
    for (const [route, heading] of [
      ["/", "サンプル高校の時間割"],
      ["/timetable/class", "時間割を見る・印刷する"],
      ["/timetable/teacher", "時間割を見る・印刷する"],
      ["/timetable/room", "教室の一覧"],
      ["/about", "このアプリについて"],
    ] as const) {
      await page.goto(page.url().replace(/#.*$/, `#${route}`));
      await page.getByRole("heading", { name: heading }).first().waitFor(patiently);
      expect(await brokenWords(page, "button, .button, th, .nav-stage"), route).toEqual([]);
    }
    await page.close();
  });

  it("paints a dark page first when the system prefers dark and nothing is stored", async () => {
    const { page } = await app.open("/", {
      colorScheme: "dark",
      // Without the application's own script the page shows only what the theme script did.
      before: async (page) => {
        await page.route("**/assets/*.js", (route) => route.abort());
      },
      waitForApp: false,
    });
    await page.waitForLoadState("load");
    expect(await page.getAttribute("html", "data-theme")).toBe("dark");
    expect(await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor)).toBe("rgb(22, 24, 28)");
    await page.close();
  });

  it("keeps the chosen theme across a reload", async () => {
    const { page } = await app.open("/", { colorScheme: "dark" });
    await page.getByRole("button", { name: "明るくする" }).click();
    expect(await page.getAttribute("html", "data-theme")).toBe("light");
    expect(await page.evaluate(() => localStorage.getItem("theme"))).toBe("light");
    await page.reload();
    await page.getByRole("button", { name: "暗くする" }).waitFor(patiently);
    expect(await page.getAttribute("html", "data-theme")).toBe("light");
    expect(await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor)).toBe("rgb(245, 246, 248)");
    await page.close();
  });

  it("restores the scroll position on going back", async () => {
    const { page } = await app.open("/about");
    await page.setViewportSize({ width: 900, height: 360 });
    await page.getByRole("heading", { name: "データの保存" }).waitFor(patiently);
    await page.evaluate(() => window.scrollTo(0, 250));
    // A click of the test driver would scroll the link into view first.
    await page.getByRole("link", { name: "← はじめに戻る" }).evaluate((link: HTMLElement) => link.click());
    await page.getByRole("heading", { name: "時間割を、自動で組む" }).waitFor(patiently);
    await page.goBack();
    await page.getByRole("heading", { name: "このアプリについて" }).waitFor(patiently);
    await expect.poll(() => page.evaluate(() => window.scrollY), patiently).toBe(250);
    await page.close();
  });
});
