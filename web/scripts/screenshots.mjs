// @ts-check
// Screenshots of the application's pages in both themes, from the built application in
// Chromium (1280×800 window, whole page). Written to test-results/screenshots/ as
// {name}-{theme}.png. A page is added by appending it to SHOTS.

import { mkdir } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import { launchChromium } from "./chromium.mjs";
import { startStaticServer } from "./serve.mjs";

const dist = process.env.SOLNEA_DIST ?? fileURLToPath(new URL("../dist", import.meta.url));
const output = fileURLToPath(new URL("../test-results/screenshots", import.meta.url));
const patiently = { timeout: 60_000 };

/**
 * @typedef {object} Shot
 * @property {string} name the file's name before the theme
 * @property {string} route
 * @property {string} heading the page's heading, shown once the page is ready
 * @property {"empty" | "sample"} data the store it shows: the empty one or the sample school
 * @property {string} [press] a button pressed on arrival, before the shot
 */

/** @type {Shot[]} */
const SHOTS = [
  { name: "start", route: "/", heading: "時間割を、自動で組む", data: "empty" },
  { name: "setup-curriculum-empty", route: "/setup/curriculum", heading: "教育課程表", data: "empty" },
  { name: "progress", route: "/", heading: "サンプル高校の時間割", data: "sample" },
  { name: "setup-basic", route: "/setup/basic", heading: "基本設定", data: "sample" },
  { name: "setup-curriculum", route: "/setup/curriculum", heading: "教育課程表", data: "sample" },
  { name: "setup-classes", route: "/setup/classes", heading: "学級", data: "sample" },
  { name: "setup-teachers", route: "/setup/teachers", heading: "教員", data: "sample" },
  { name: "setup-assignments-empty", route: "/setup/assignments", heading: "授業割り当て", data: "empty" },
  { name: "setup-subjects", route: "/setup/subjects", heading: "教科（任意）", data: "sample" },
  { name: "setup-rooms", route: "/setup/rooms", heading: "教室", data: "sample" },
  { name: "setup-assignments", route: "/setup/assignments", heading: "授業割り当て", data: "sample" },
  { name: "setup-adjacency", route: "/setup/adjacency", heading: "続きの決まり", data: "sample" },
  { name: "setup-pullout", route: "/setup/pullout", heading: "取り出し", data: "sample" },
  { name: "setup-fixed", route: "/setup/fixed", heading: "先に決めるコマ", data: "sample" },
  { name: "start-curriculum", route: "/start/curriculum", heading: "教育課程表から始める", data: "empty" },
  { name: "start-curriculum-read", route: "/start/curriculum", heading: "教育課程表から始める", data: "sample", press: "高校・専門学科（表3枚） 入学年度ごとの表3枚。選択の群あり" },
  { name: "setup-rules", route: "/setup/rules", heading: "科目ごとの決まり", data: "sample" },
];

await mkdir(output, { recursive: true });
const server = await startStaticServer({ root: dist });
const browser = await launchChromium();
try {
  for (const theme of /** @type {const} */ (["light", "dark"])) {
    const page = await browser.newPage({ colorScheme: theme });
    await page.goto(`${server.url}#/`);
    await page.getByRole("heading", { name: "時間割を、自動で組む" }).waitFor(patiently);
    for (const data of /** @type {const} */ (["empty", "sample"])) {
      if (data === "sample") {
        await page.goto(`${server.url}#/`);
        await page.getByRole("button", { name: "試してみる" }).click();
        await page.waitForURL(/#\/timetable\/?$/, patiently);
        await page.getByRole("button", { name: "知らせを閉じる" }).click();
      }
      for (const shot of SHOTS.filter((entry) => entry.data === data)) {
        await page.goto(`${server.url}#${shot.route}`);
        await page.getByRole("heading", { level: 1, name: shot.heading, exact: true }).waitFor(patiently);
        if (shot.press) await page.getByRole("button", { name: shot.press, exact: true }).click();
        // A notice left by the page before would cover this one.
        else for (const close of await page.getByRole("button", { name: "知らせを閉じる" }).all()) await close.click();
        const path = `${output}/${shot.name}-${theme}.png`;
        await page.screenshot({ path, fullPage: true });
        console.log(path);
      }
    }
    await page.close();
  }
} finally {
  await browser.close();
  await server.close();
}
