// @ts-check
// Screenshots of the start page and the progress page (with the sample school) in both
// themes, from the built application in Chromium. Written to test-results/screenshots/.

import { mkdir } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import { launchChromium } from "./chromium.mjs";
import { startStaticServer } from "./serve.mjs";

const dist = process.env.SOLNEA_DIST ?? fileURLToPath(new URL("../dist", import.meta.url));
const output = fileURLToPath(new URL("../test-results/screenshots", import.meta.url));
const patiently = { timeout: 60_000 };

await mkdir(output, { recursive: true });
const server = await startStaticServer({ root: dist });
const browser = await launchChromium();
try {
  for (const theme of /** @type {const} */ (["light", "dark"])) {
    const page = await browser.newPage({ colorScheme: theme });
    await page.goto(`${server.url}#/`);
    await page.getByRole("heading", { name: "時間割を、自動で組む" }).waitFor(patiently);
    await page.screenshot({ path: `${output}/start-${theme}.png`, fullPage: true });
    await page.getByRole("button", { name: "試してみる" }).click();
    await page.waitForURL(/#\/timetable\/?$/, patiently);
    await page.getByRole("button", { name: "知らせを閉じる" }).click();
    await page.getByRole("link", { name: "はじめに" }).click();
    await page.getByRole("heading", { name: "サンプル高校の時間割" }).waitFor(patiently);
    await page.screenshot({ path: `${output}/progress-${theme}.png`, fullPage: true });
    await page.close();
    console.log(`${output}/start-${theme}.png, ${output}/progress-${theme}.png`);
  }
} finally {
  await browser.close();
  await server.close();
}
