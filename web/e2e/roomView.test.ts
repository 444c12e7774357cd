// The room view of the sample school in Chromium: deleting a room through the shell's
// confirmation, the notice and the undo, and printing the filtered rooms one per page.

import type { Page } from "playwright-core";
import { beforeAll, describe, expect, it } from "vitest";
import type { Store } from "../src/model";
import { patiently, results, useApp } from "./harness";
import { pdfInfo, pdfText, savePdf } from "./pdf";
import { sampleWithTimetable, seedStore } from "./sampleTimetable";

const app = useApp();
let sample: Store;

beforeAll(() => {
  sample = sampleWithTimetable();
});

async function openRoomView(): Promise<Page> {
  const { page } = await app.open("/timetable/room", { before: (page) => seedStore(page, sample) });
  await page.getByRole("heading", { name: "教室の一覧" }).waitFor(patiently);
  return page;
}

const notice = (page: Page) => page.locator(".notice span");

/** Deletes 体育館 through its dialog and the shell's confirmation; the undo bar stays. */
async function deleteGym(page: Page): Promise<void> {
  await page.getByRole("button", { name: "体育館を直す・消す" }).click();
  await page.getByRole("dialog", { name: "「体育館」を直す" }).getByRole("button", { name: "この教室を消す" }).click();
  await page.getByRole("alertdialog", { name: "「体育館」を消しますか？" }).getByRole("button", { name: "消す" }).click();
  await page.getByRole("button", { name: "元に戻す" }).waitFor();
}

describe("the room view", () => {
  it("deletes a room after the shell's confirmation, says so, and undoes it", async () => {
    const page = await openRoomView();
    const gym = sample.rooms.find((room) => room.name === "体育館")!;
    const using = sample.assignments.filter((a) => a.roomId === gym.id || a.roomIds?.includes(gym.id)).length;
    expect(await page.getByText(`教室 ${sample.rooms.length} 室`).count()).toBe(1);
    await page.screenshot({ path: `${results}/room-view.png` });

    await page.getByRole("button", { name: "体育館を直す・消す" }).click();
    await page.getByRole("dialog", { name: "「体育館」を直す" }).getByRole("button", { name: "この教室を消す" }).click();
    const question = page.getByRole("alertdialog", { name: "「体育館」を消しますか？" });
    expect(await question.textContent()).toContain(`この教室を使う授業が ${using} 件あります。`);
    await page.screenshot({ path: `${results}/room-delete-confirm.png` });
    await question.getByRole("button", { name: "消す" }).click();
    await expect.poll(() => notice(page).textContent()).toBe(`「体育館」を消しました。${using} 件の授業から教室を外しました。`);
    expect(await page.getByText(`教室 ${sample.rooms.length - 1} 室`).count()).toBe(1);
    // The row and the dialog are gone; the focus waits on the undo.
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe("元に戻す");
    await page.screenshot({ path: `${results}/room-deleted.png` });

    await page.getByRole("button", { name: "元に戻す" }).click();
    await expect.poll(() => notice(page).textContent()).toBe("教室の編集を元に戻しました。");
    expect(await page.getByText(`教室 ${sample.rooms.length} 室`).count()).toBe(1);
    expect(await page.getByRole("button", { name: "元に戻す" }).count()).toBe(0);
    await page.close();
  });

  it("shows the heading of the room it scrolls to below the sticky undo bar", async () => {
    const page = await openRoomView();
    await page.setViewportSize({ width: 720, height: 520 });
    await deleteGym(page);
    const room = sample.rooms.at(-1)!;
    await page.getByRole("button", { name: room.name, exact: true }).click();
    const heading = page.getByRole("heading", { level: 2, name: room.name, exact: true });
    await expect.poll(() => page.evaluate(() => document.activeElement?.tagName)).toBe("H2");
    const [bar, title] = await Promise.all([page.locator(".undo-bar").boundingBox(), heading.boundingBox()]);
    // The bar sits at the top of the window, the heading whole below it.
    expect(bar!.y).toBeLessThan(1);
    expect(title!.y).toBeGreaterThanOrEqual(bar!.y + bar!.height);
    await page.screenshot({ path: `${results}/room-view-undo-scrolled.png` });
    await page.close();
  });

  it("prints the rooms that the filter shows, one A4 page each", async () => {
    const page = await openRoomView();
    const special = sample.rooms.filter((room) => room.type === "special");
    await page.getByRole("radio", { name: `特別教室だけ（${special.length}）` }).check();
    const pdf = await savePdf(page, "room-view", { preferCSSPageSize: true, printBackground: true });
    expect(pdfInfo(pdf).pages).toBe(special.length);
    special.forEach((room, at) => {
      const text = pdfText(pdf, at + 1);
      expect(text.trimStart().split("\n")[0]?.replace(/\s/g, "")).toBe(room.name);
      expect(text).toContain("特別教室・週 ");
    });
    await page.close();
  });
});
