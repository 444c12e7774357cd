// Printed pages as the tests read them: the page saved to a PDF in test-results/, and
// its page count, paper size and text read back with poppler's tools.

import { execFileSync } from "node:child_process";
import { writeFile } from "node:fs/promises";
import type { Page } from "playwright-core";
import { results } from "./harness";

/** Prints the page to test-results/{name}.pdf and answers the file's path. */
export async function savePdf(page: Page, name: string, options: Parameters<Page["pdf"]>[0]): Promise<string> {
  const path = `${results}/${name}.pdf`;
  await writeFile(path, await page.pdf(options));
  return path;
}

export function pdfInfo(path: string): { pages: number; size: string } {
  const info = execFileSync("pdfinfo", [path], { encoding: "utf8" });
  return { pages: Number(/^Pages:\s+(\d+)/m.exec(info)?.[1]), size: /^Page size:\s+(.*)$/m.exec(info)?.[1] ?? "" };
}

/** The colour [red, green, blue] of the top left corner of a page (from 1), in its margin. */
export function pdfCornerColour(path: string, page = 1): [number, number, number] {
  // A small rendering as PPM: a text header of three fields, then the pixels as bytes.
  const image = execFileSync("pdftoppm", ["-f", String(page), "-l", String(page), "-r", "20", path]);
  let at = 0;
  for (let fields = 0; fields < 4; fields++) {
    while (/\s/.test(String.fromCharCode(image[at]!))) at++;
    while (!/\s/.test(String.fromCharCode(image[at]!))) at++;
  }
  at++;
  return [image[at]!, image[at + 1]!, image[at + 2]!];
}

/** The text of the whole file, or of one page (from 1), laid out as on paper. */
export function pdfText(path: string, page?: number): string {
  const range = page === undefined ? [] : ["-f", String(page), "-l", String(page)];
  return execFileSync("pdftotext", ["-layout", ...range, path, "-"], { encoding: "utf8" });
}
