import { existsSync } from "node:fs";
import { mkdir } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startStaticServer } from "../scripts/serve.mjs";
import { launchChromium, type Browser } from "./browser";

const dist = fileURLToPath(new URL("../dist", import.meta.url));
const screenshots = fileURLToPath(new URL("../test-results", import.meta.url));
// Loading the engine takes a moment on a busy machine.
const patiently = { timeout: 20_000 };

let server: Awaited<ReturnType<typeof startStaticServer>>;
let browser: Browser;

beforeAll(async () => {
  // The test runs against the real engine module, which the build copies in.
  for (const file of ["index.html", "engine/timetable_core.wasm"]) {
    if (!existsSync(`${dist}/${file}`)) throw new Error(`dist/${file} is missing: build the engine and the app first`);
  }
  server = await startStaticServer({ root: dist });
  browser = await launchChromium();
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

describe("the built application in Chromium", () => {
  it("opens with its title and reports the engine ready", async () => {
    const page = await browser.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(server.url);
    expect(await page.title()).toBe("教務 Solneaアプリ");
    expect(await page.getAttribute("html", "lang")).toBe("ja");
    await expect.poll(() => page.getByRole("status").textContent(), patiently).toBe("計算エンジン: 準備完了");
    expect(await page.getByRole("navigation", { name: "Solneaアプリ" }).textContent()).toBe("教務 Solneaアプリ");
    await mkdir(screenshots, { recursive: true });
    await page.screenshot({ path: `${screenshots}/home.png` });
    expect(errors).toEqual([]);
    await page.close();
  });

  it("says so when the engine module cannot be fetched", async () => {
    const page = await browser.context.newPage();
    await page.route("**/engine/timetable_core.wasm", (route) => route.fulfill({ status: 404, body: "" }));
    const logged: string[] = [];
    page.on("console", (message) => {
      if (message.type() === "error") logged.push(message.text());
    });
    await page.goto(server.url);
    await expect.poll(() => page.getByRole("status").textContent(), patiently).toBe("計算エンジンを読み込めませんでした");
    expect(logged.join("\n")).toContain("HTTP 404");
    await page.close();
  });
});
