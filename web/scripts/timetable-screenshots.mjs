// @ts-check
// Screenshots of the timetable page with the sample school, in both themes at 1280×800
// and 1920×1080: while building, built, with a period chosen and its move hints, with
// three options compared, and with one of them previewed.
// Written to test-results/screenshots/timetable-{state}-{theme}-{width}.png.
// Run: node scripts/timetable-screenshots.mjs (SOLNEA_DIST picks the build folder).

import { mkdir } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import { launchChromium } from "./chromium.mjs";
import { startStaticServer } from "./serve.mjs";

const dist = process.env.SOLNEA_DIST ?? fileURLToPath(new URL("../dist", import.meta.url));
const output = fileURLToPath(new URL("../test-results/screenshots", import.meta.url));
const patiently = { timeout: 60_000 };
const sizes = [
  { width: 1280, height: 800 },
  { width: 1920, height: 1080 },
];

await mkdir(output, { recursive: true });
const server = await startStaticServer({ root: dist });
const browser = await launchChromium();
try {
  for (const theme of /** @type {const} */ (["light", "dark"])) {
    for (const size of sizes) {
      const page = await browser.newPage({ colorScheme: theme });
      await page.setViewportSize(size);
      /** @param {string} state */
      const shot = (state, fullPage = false) => page.screenshot({ path: `${output}/timetable-${state}-${theme}-${size.width}.png`, fullPage });
      await page.goto(`${server.url}#/`);
      await page.getByRole("button", { name: "試してみる" }).click();
      await page.waitForURL(/#\/timetable\/?$/, patiently);
      await page.getByRole("button", { name: "知らせを閉じる" }).click();

      await page.getByText("組み方の設定").click();
      await page.getByRole("button", { name: "時間割を空にする" }).click();
      await page.getByRole("alertdialog").getByRole("button", { name: "空にする" }).click();
      await page.getByRole("button", { name: "知らせを閉じる" }).click();

      await page.getByRole("button", { name: "自動で組む", exact: true }).click();
      await page.getByRole("dialog", { name: "時間割を組んでいます" }).waitFor(patiently);
      await shot("building");
      await page.getByRole("dialog", { name: "時間割を組んでいます" }).waitFor({ state: "detached", ...patiently });
      await page.getByRole("button", { name: "知らせを閉じる" }).click();
      await shot("built", true);

      await page.getByRole("button", { name: /^月 2限 \/ 1-1 / }).click();
      await page.getByRole("heading", { name: "動かせる所" }).waitFor(patiently);
      await page.getByRole("combobox", { name: /を動かす先$/ }).waitFor(patiently);
      await page.locator(".timetable-grid-section").scrollIntoViewIfNeeded();
      await page.evaluate(() => document.querySelector(".timetable-editor")?.scrollIntoView({ block: "start" }));
      await shot("hints");

      // Three options, then the second previewed against the current timetable.
      await page.getByRole("button", { name: "コマの選択をやめる" }).click();
      await page.getByRole("button", { name: "案を3つ作る（はじめから組む）" }).click();
      await page.getByRole("dialog", { name: /^案を作っています/ }).waitFor(patiently);
      await shot("options-building");
      await page.getByText(/^案を 3 個作りました/).waitFor(patiently);
      await page.getByRole("button", { name: "知らせを閉じる" }).click();
      await page.getByRole("region", { name: /^案を見比べる/ }).scrollIntoViewIfNeeded();
      await page.evaluate(() => document.querySelector(".comparison-panel")?.scrollIntoView({ block: "start" }));
      await shot("options");
      await page.getByRole("button", { name: "下見する（案2）" }).click();
      await page.getByRole("combobox", { name: "違う所に印を付ける" }).selectOption({ label: "いまの時間割と違う所" });
      await page.evaluate(() => document.querySelector(".preview-banner")?.scrollIntoView({ block: "start" }));
      await shot("preview");
      await page.evaluate(() => document.querySelector(".timetable-editor")?.scrollIntoView({ block: "start" }));
      await shot("preview-grid");
      await page.close();
      console.log(`${output}/timetable-{building,built,hints,options-building,options,preview,preview-grid}-${theme}-${size.width}.png`);
    }
  }
} finally {
  await browser.close();
  await server.close();
}
