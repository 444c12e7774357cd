// The views on paper: the class view of the sample school printed to PDF in Chromium,
// one A4 page per class, and the teachers' overview on one A3 landscape page (and on a
// narrow screen, where it scrolls sideways under the pinned names).

import type { Page } from "playwright-core";
import { beforeAll, describe, expect, it } from "vitest";
import type { Store } from "../src/model";
import { patiently, results, useApp } from "./harness";
import { pdfCornerColour, pdfInfo, pdfText, savePdf } from "./pdf";
import { sampleWithTimetable, seedStore } from "./sampleTimetable";

const app = useApp();
let sample: Store;

beforeAll(() => {
  sample = sampleWithTimetable();
});

async function open(path: string, colorScheme: "light" | "dark" = "light"): Promise<Page> {
  const { page, errors } = await app.open(path, { colorScheme, before: (page) => seedStore(page, sample) });
  await page.getByRole("heading", { name: "時間割を見る・印刷する" }).waitFor(patiently);
  expect(errors).toEqual([]);
  return page;
}

const mmToPx = (mm: number) => Math.floor((mm * 96) / 25.4);

const pageRule = (page: Page) => page.evaluate(() => document.getElementById("timetable-print-page")?.textContent ?? null);

describe("printing the views", () => {
  it("prints every class of the sample, one A4 portrait page each, while the screen shows one", async () => {
    const page = await open("/timetable/class");
    expect(await page.locator("table").count()).toBe(24);
    expect(await page.getByRole("table").count()).toBe(1);
    expect(await pageRule(page)).toBe("@page { size: A4 portrait; margin: 12mm 10mm; }");
    await page.screenshot({ path: `${results}/class-view.png` });

    const pdf = await savePdf(page, "class-view", { preferCSSPageSize: true, printBackground: true });
    const { pages, size } = pdfInfo(pdf);
    expect(pages).toBe(24);
    expect(size).toMatch(/^59[45](\.\d+)? x 84[12](\.\d+)? pts/);
    sample.classes.forEach((gradeClass, at) => {
      const text = pdfText(pdf, at + 1);
      expect(text.trimStart().split("\n")[0]?.trim()).toBe(gradeClass.label);
      expect(text).toMatch(/時限\s+月\s+火\s+水\s+木\s+金\s+土\s+日/);
      expect(text).toMatch(/6\s*限/);
    });
    // Japanese names of lessons and teachers are on the paper as text.
    expect(pdfText(pdf, 1)).toContain("LHR");
    expect(pdfText(pdf)).toContain(sample.teachers[0]!.name.split(" ")[0]);
    await page.close();
  });

  it("prints in the light colour scheme from the dark theme, and never prints an open dialog", async () => {
    const page = await open("/timetable/class", "dark");
    expect(await page.evaluate(() => document.documentElement.dataset.theme)).toBe("dark");
    await page.getByRole("button", { name: "ファイル", exact: true }).click();
    await page.getByRole("menuitem", { name: "すべて消す" }).click();
    await page.getByRole("alertdialog", { name: "すべて消しますか？" }).waitFor();
    await page.screenshot({ path: `${results}/class-view-dark-dialog.png` });
    const pdf = await savePdf(page, "class-view-dark", { preferCSSPageSize: true, printBackground: true });
    expect(pdfInfo(pdf).pages).toBe(24);
    expect(pdfText(pdf)).not.toContain("すべて消しますか");
    // The page's margin is white paper, not the dark theme's background.
    for (const page of [1, 24]) expect(Math.min(...pdfCornerColour(pdf, page))).toBeGreaterThan(245);
    await page.close();
  });

  it("fits the teachers' overview on one A3 landscape page, leaving the paper to the print dialog", async () => {
    const page = await open("/timetable/teacher");
    expect(await pageRule(page)).toBeNull();
    await page.screenshot({ path: `${results}/teacher-overview.png` });
    const margin = { top: "10mm", bottom: "10mm", left: "10mm", right: "10mm" };
    const pdf = await savePdf(page, "teacher-overview", { format: "A3", landscape: true, margin, printBackground: true });
    expect(pdfInfo(pdf).pages).toBe(1);
    const text = pdfText(pdf);
    expect(text).toContain("教員別授業配当表");
    for (const title of ["持時間", "教科", "主任等", "担任", "分掌", "年次", "残"]) expect(text).toContain(title);
    // Both 氏名 columns of every teacher are on the page.
    const bareText = text.replace(/\s/g, "");
    for (const { name } of sample.teachers) expect(bareText.split(name.replace(/\s/g, "")).length - 1, name).toBe(2);
    // Laid out for paper at the width of A3 landscape within its margins, no column sticks out.
    await page.emulateMedia({ media: "print" });
    await page.setViewportSize({ width: mmToPx(420 - 20), height: mmToPx(297 - 20) });
    const overflow = await page.evaluate(() => {
      const table = document.querySelector("table")!;
      return table.getBoundingClientRect().right - document.documentElement.clientWidth;
    });
    expect(overflow).toBeLessThanOrEqual(0);
    await page.close();
  });

  it("keeps the teachers' names in view while the overview scrolls sideways", async () => {
    const page = await open("/timetable/teacher");
    await page.setViewportSize({ width: 900, height: 700 });
    const scroller = page.locator(".overview-scroll");
    await scroller.evaluate((element) => {
      element.scrollLeft = element.scrollWidth;
    });
    const [box, name, lesson] = await Promise.all([
      scroller.boundingBox(),
      page.getByRole("rowheader", { name: sample.teachers[0]!.name }).boundingBox(),
      page.locator("tbody tr").first().locator(".overview-period").first().boundingBox(),
    ]);
    expect(name!.x).toBeGreaterThanOrEqual(box!.x - 1);
    expect(lesson!.x + lesson!.width).toBeLessThan(box!.x);
    await page.screenshot({ path: `${results}/teacher-overview-scrolled.png` });
    await page.close();
  });

  it("adds the A4 page rule for one teacher per page and takes it away again", async () => {
    const page = await open("/timetable/teacher");
    await page.getByRole("radio", { name: "1人ずつ" }).check();
    expect(await pageRule(page)).not.toBeNull();
    expect(await page.locator("style#timetable-print-page").count()).toBe(1);
    const pdf = await savePdf(page, "teacher-sheets", { preferCSSPageSize: true });
    expect(pdfInfo(pdf).pages).toBe(sample.teachers.length);
    await page.getByRole("radio", { name: "全員の一覧" }).check();
    expect(await pageRule(page)).toBeNull();
    await page.getByRole("navigation", { name: "表の種類" }).getByRole("link", { name: "クラス別" }).click();
    await expect.poll(() => pageRule(page)).not.toBeNull();
    await page.close();
  });

  it("prints through the web view when there is no host, and when the host cannot print", async () => {
    const page = await open("/timetable/class");
    await page.evaluate(() => {
      const w = window as Window & { printed?: number };
      w.printed = 0;
      w.print = () => void (w.printed = (w.printed ?? 0) + 1);
    });
    const printed = () => page.evaluate(() => (window as Window & { printed?: number }).printed);
    await page.getByRole("button", { name: "印刷する" }).click();
    await expect.poll(printed).toBe(1);

    const logged: string[] = [];
    page.on("console", (message) => logged.push(message.text()));
    await page.evaluate(() => {
      (window as Window & { solneaHost?: unknown }).solneaHost = {
        invoke: () => Promise.reject(new Error("printing cannot start")),
      };
    });
    await page.getByRole("button", { name: "印刷する" }).click();
    await expect.poll(printed).toBe(2);
    expect(logged.join("\n")).toContain("印刷の窓を出せませんでした。");
    await page.close();
  });
});
