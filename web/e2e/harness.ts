// The built application served from dist/ and a Chromium to open it in, started once per
// test file. Every page gets storage of its own.

import { existsSync } from "node:fs";
import { mkdir } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import type { Page } from "playwright-core";
import { afterAll, beforeAll } from "vitest";
import { SAVED_COPY_KEY } from "../src/app/persistence/savedCopy";
import { launchChromium, type Browser } from "../scripts/chromium.mjs";
import { startStaticServer } from "../scripts/serve.mjs";

// SOLNEA_DIST serves another build folder (several builds side by side).
const dist = process.env.SOLNEA_DIST ?? fileURLToPath(new URL("../dist", import.meta.url));

/** Where the tests leave screenshots and printed PDFs to look at; made before the tests run. */
export const results = fileURLToPath(new URL("../test-results", import.meta.url));

/** Loading the engine and generating the sample take a moment on a busy machine. */
export const patiently = { timeout: 30_000 };

export interface App {
  /** Opens the application at a route ("/setup/basic"); the page records its errors. */
  open(route?: string, options?: OpenOptions): Promise<OpenedPage>;
}

export interface OpenOptions {
  colorScheme?: "light" | "dark";
  /** Runs before the page is loaded. */
  before?: (page: Page) => Promise<void>;
  /** Whether to wait for the navigation bar (default true). */
  waitForApp?: boolean;
}

export interface OpenedPage {
  page: Page;
  /** Uncaught errors of the page. */
  errors: string[];
  /** What the page logged as errors on its console. */
  logged: string[];
}

export function useApp(): App {
  let server: Awaited<ReturnType<typeof startStaticServer>>;
  let browser: Browser;

  beforeAll(async () => {
    // The tests run against the real engine module, which the build copies in.
    for (const file of ["index.html", "theme.js", "engine/timetable_core.wasm"]) {
      if (!existsSync(`${dist}/${file}`)) throw new Error(`dist/${file} is missing: build the engine and the app first`);
    }
    await mkdir(results, { recursive: true });
    server = await startStaticServer({ root: dist });
    browser = await launchChromium();
  });

  afterAll(async () => {
    await browser?.close();
    await server?.close();
  });

  return {
    async open(route = "/", options = {}) {
      const page = await browser.newPage({ colorScheme: options.colorScheme });
      const errors: string[] = [];
      const logged: string[] = [];
      page.on("pageerror", (error) => errors.push(error.message));
      page.on("console", (message) => {
        if (message.type() === "error") logged.push(message.text());
      });
      await options.before?.(page);
      await page.goto(`${server.url}#${route}`);
      if (options.waitForApp ?? true) await page.getByRole("navigation", { name: "Solneaアプリ" }).waitFor(patiently);
      return { page, errors, logged };
    },
  };
}

/** The stored store's text, as persistence wrote it. */
export function storedStore(page: Page): Promise<string | null> {
  return page.evaluate((key) => localStorage.getItem(key), SAVED_COPY_KEY);
}

/** The route after the "#". */
export function routeOf(page: Page): string {
  return new URL(page.url()).hash.slice(1);
}

/** Loads the sample from the start page and waits for the timetable page. */
export async function loadSampleFromStart(page: Page): Promise<void> {
  await page.getByRole("button", { name: "試してみる" }).click();
  await page.waitForURL(/#\/timetable\/?$/, patiently);
}

/**
 * The words (runs without a space) inside the elements that are drawn on more than one
 * line, each with its element's text: "重な／り" is a broken word. Hidden elements count
 * for nothing.
 */
export function brokenWords(page: Page, selector: string): Promise<string[]> {
  return page.evaluate((selector) => {
    const broken: string[] = [];
    for (const element of Array.from(document.querySelectorAll<HTMLElement>(selector))) {
      if (element.getClientRects().length === 0) continue;
      const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
        for (const word of (node.textContent ?? "").matchAll(/\S+/g)) {
          const range = document.createRange();
          range.setStart(node, word.index);
          range.setEnd(node, word.index + word[0].length);
          const tops = Array.from(range.getClientRects()).map((rect) => rect.top).sort((a, b) => a - b);
          const lineHeight = range.getBoundingClientRect().height / Math.max(tops.length, 1);
          if (tops.some((top, at) => at > 0 && top - tops[at - 1]! > lineHeight / 2)) broken.push(`${word[0]} (${element.textContent})`);
        }
      }
    }
    return broken;
  }, selector);
}
