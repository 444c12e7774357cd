// @ts-check
// Debian's Chromium driven by playwright-core; no browser is downloaded. Shared by the
// end-to-end tests and the screenshot script.

import { chromium } from "playwright-core";

const CHROMIUM_ARGS = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

/**
 * @typedef {object} Browser
 * @property {(options?: { colorScheme?: "light" | "dark" }) => Promise<import("playwright-core").Page>} newPage
 *   a page in a context of its own: its storage starts empty; closing the page ends the context
 * @property {() => Promise<void>} close
 */

/** @returns {Promise<Browser>} */
export async function launchChromium() {
  const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true, args: CHROMIUM_ARGS });
  return {
    async newPage({ colorScheme = "light" } = {}) {
      const context = await browser.newContext({
        viewport: { width: 1280, height: 800 },
        locale: "ja-JP",
        colorScheme,
        acceptDownloads: true,
      });
      const page = await context.newPage();
      // The browser may be closing already (the end of a test file); then so is the context.
      page.on("close", () => void context.close().catch(() => {}));
      return page;
    },
    close: () => browser.close(),
  };
}
