// The rules of the setup in Chromium with the real engine module: on the sample school,
// grade 1's LHR fixed to Friday period 6 from the keyboard, an avoid rule so that 体育
// does not follow 家庭基礎, and a pull-out for a new class gathering students of 1-1 and
// 1-5 during 数学I; then a build from the timetable page that honours all three.

import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { adjacencyCheck, fixedPlacement, pulloutCheck } from "../src/app/checks";
import { slotKey, type Store } from "../src/model";
import { loadSampleFromStart, patiently, results, storedStore, useApp } from "./harness";

const app = useApp();

const notice = (page: Page) => page.locator(".notice span");
const stored = async (page: Page): Promise<Store> => JSON.parse((await storedStore(page)) ?? "null") as Store;
const region = (page: Page, name: string | RegExp) => page.getByRole("region", { name });

async function go(page: Page, route: string, heading: string): Promise<void> {
  await page.evaluate((hash) => {
    location.hash = hash;
  }, route);
  await page.getByRole("heading", { level: 1, name: heading, exact: true }).waitFor(patiently);
}

async function confirmWith(page: Page, title: string, button: string): Promise<void> {
  await page.getByRole("alertdialog", { name: title }).getByRole("button", { name: button }).click();
}

/** Milliseconds from pressing the focused button to the page having drawn its answer. */
function timedPress(page: Page): Promise<number> {
  return page.evaluate(async () => {
    const start = performance.now();
    (document.activeElement as HTMLElement).click();
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    return performance.now() - start;
  });
}

describe("the rules of the setup", () => {
  it("fixes grade 1's LHR, adds an avoid rule and a pull-out, and a build keeps all three", async () => {
    const { page, errors, logged } = await app.open("/");
    await loadSampleFromStart(page);

    // Fixed slots: every fixed slot removed, then grade 1's LHR fixed on Friday period 6.
    await go(page, "/setup/fixed", "先に決めるコマ");
    const before = await stored(page);
    await page.getByRole("button", { name: "すべての固定を外す" }).click();
    await confirmWith(page, "すべての固定を外しますか？", "すべての固定を外す");
    await expect.poll(() => notice(page).textContent()).toBe("すべての固定を外しました。");
    expect((await stored(page)).timetable).toEqual(before.timetable);
    await page.getByRole("combobox", { name: "科目" }).selectOption({ label: "LHR" });
    await page.getByRole("combobox", { name: "学年" }).selectOption({ label: "1年" });
    await page.getByRole("button", { name: "絞り込んだ授業をすべて選ぶ（8 件）" }).click();
    const status = page.locator(".fixed-status");
    expect(await status.textContent()).toBe("8 件の授業を選びました。「2. 固定するコマを押す」の表で、固定するコマを押してください。");
    // The grid from the keyboard: one Tab stop, arrows to Friday period 6, Enter.
    const grid = region(page, "2. 固定するコマを押す");
    await grid.getByRole("button", { name: /^月 1限 / }).focus();
    for (const key of ["ArrowRight", "ArrowRight", "ArrowRight", "ArrowRight", "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown"]) {
      await page.keyboard.press(key);
    }
    expect(await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe("金 6限 なし 0/8");
    await page.keyboard.press("Enter");
    expect(await status.textContent()).toBe("8 件の授業に、金 6限を固定として足しました。");
    expect(await grid.getByRole("button", { name: /^金 6限 / }).getAttribute("aria-pressed")).toBe("true");
    expect(await page.getByText("固定 8 コマ（8 件の授業）").count()).toBe(1);
    await page.screenshot({ path: `${results}/setup-rules-fixed-chosen-light.png`, fullPage: true });
    // Pressing twice more frees the period and fixes it again; the second press is timed.
    await page.keyboard.press("Enter");
    expect(await status.textContent()).toBe("8 件の授業から、金 6限の固定を外しました。");
    const press = await timedPress(page);
    expect(await status.textContent()).toBe("8 件の授業に、金 6限を固定として足しました。");
    console.log(`a period of the fixed-slot grid pressed for 8 lessons of the sample school and drawn in ${press.toFixed(1)} ms`);

    // Adjacency: a group of 体育, and 家庭 (the whole area) not followed by it.
    await go(page, "/setup/adjacency", "続きの決まり");
    const groups = region(page, /^科目のグループ（/);
    await groups.getByRole("button", { name: "グループを作る" }).click();
    const editor = page.getByRole("form", { name: "グループを作る" });
    await editor.getByLabel("グループの名前").fill("体育");
    await editor.getByRole("combobox", { name: "下の一覧を教科で絞る" }).selectOption("保健体育");
    await editor.getByRole("checkbox", { name: "体育", exact: true }).check();
    await editor.getByRole("button", { name: "グループを作る" }).click();
    await expect.poll(() => notice(page).textContent()).toBe("グループ「体育」を作りました。");
    const rules = region(page, /^決まり（/);
    await rules.getByRole("checkbox", { name: /^どちらの順でも同じに扱う/ }).uncheck();
    await rules.getByRole("combobox", { name: "このグループの授業のすぐあとに" }).selectOption({ label: "教科「家庭」の科目すべて" });
    await rules.getByRole("combobox", { name: "このグループの授業を" }).selectOption({ label: "体育" });
    expect(await rules.locator(".rule-preview").textContent()).toBe("足す決まり: ［家庭］のあとに［体育］を続けない");
    await rules.getByRole("button", { name: "この決まりを足す" }).click();
    await expect.poll(() => notice(page).textContent()).toBe("決まりを足しました: ［家庭］のあとに［体育］を続けない");
    expect(await rules.locator(".rule-count").textContent()).toMatch(/^いまの時間割では、当たっている所が \d+ か所あります。$/);

    // Pull-out: a new class gathering students of 1-1 and 1-5 during 数学I.
    await go(page, "/setup/pullout", "取り出し");
    await page.getByRole("button", { name: "取り出しを作る" }).click();
    const form = page.getByRole("form", { name: "取り出しを作る" });
    await form.getByLabel("新しいクラスの名前").fill("ひまわり学級");
    for (const label of ["1-1", "1-5"]) {
      await form.getByRole("combobox", { name: "対象のクラスを足す" }).selectOption({ label });
      await form.getByRole("button", { name: "このクラスを対象に足す" }).click();
      await form.getByRole("group", { name: label }).getByRole("checkbox", { name: "数学I（週3コマ）" }).check();
    }
    expect(await form.locator(".pullout-preview").textContent()).toBe("保存する決まり: 週2コマ。置くコマでは、1-1（数学I）、1-5（数学I） になっていること。");
    await page.screenshot({ path: `${results}/setup-rules-pullout-editor-light.png`, fullPage: true });
    await form.getByRole("button", { name: "この取り出しを作る" }).click();
    await expect.poll(() => notice(page).textContent()).toBe("取り出しを作りました。「2 組む」で組むと、抜けてよい科目のコマに入ります。");
    const pullouts = region(page, "取り出し（1 件）");
    expect(await pullouts.locator(".pullout-issue").count()).toBe(0);

    // The build, from the timetable page; over the sample's timetable it comes as a proposal.
    await go(page, "/timetable/", "時間割を組む");
    await page.getByRole("button", { name: "もう一度、自動で組む" }).click();
    await page.getByRole("button", { name: "この案を採る" }).click(patiently);
    await expect.poll(() => notice(page).textContent(), patiently).toBe("時間割を組みました（722 コマを配置）。固定の 8 コマは、決めた場所にあります。");

    const built = await stored(page);
    const lhr = built.subjects.find((subject) => subject.name === "LHR")!.id;
    const gradeOne = new Set(built.classes.filter((entry) => entry.grade === 1).map((entry) => entry.id));
    const gradeOneLhr = built.assignments.filter((lesson) => lesson.subjectId === lhr && lesson.classIds.some((id) => gradeOne.has(id)));
    expect(gradeOneLhr).toHaveLength(8);
    for (const lesson of gradeOneLhr) {
      expect(built.timetable.filter((cell) => cell.assignmentId === lesson.id).map((cell) => slotKey(cell.slot))).toEqual(["fri-6"]);
    }
    expect(fixedPlacement(built.assignments, built.timetable).missing).toEqual([]);
    expect(adjacencyCheck(built, built.timetable).byRule.map((entry) => entry.count)).toEqual([0]);
    expect(pulloutCheck(built, built.timetable).byPullout).toMatchObject([{ label: "ひまわり学級 取り出し", count: 0, placed: 2, weekly: 2 }]);

    // What the screens say of the new timetable.
    await go(page, "/setup/adjacency", "続きの決まり");
    expect(await rules.locator(".rule-count").textContent()).toBe("いまの時間割では、当たっている所が 0 か所あります。");
    await go(page, "/setup/pullout", "取り出し");
    expect(await pullouts.locator(".pullout-detail").last().textContent()).toBe("いまの時間割: 2 コマを置いてあります（週 2 コマ）。決まりは守れています。");
    expect(await pullouts.locator(".pullout-issue").count()).toBe(0);

    // The three screens with their rules, in both themes, to look at.
    await page.getByRole("button", { name: "知らせを閉じる" }).click();
    for (const theme of ["light", "dark"]) {
      for (const [route, heading, name] of [
        ["/setup/fixed", "先に決めるコマ", "fixed"],
        ["/setup/adjacency", "続きの決まり", "adjacency"],
        ["/setup/pullout", "取り出し", "pullout"],
      ] as const) {
        await go(page, route, heading);
        await page.screenshot({ path: `${results}/setup-rules-${name}-${theme}.png`, fullPage: true });
      }
      if (theme === "light") await page.getByRole("button", { name: "暗くする" }).click();
    }
    expect(errors).toEqual([]);
    expect(logged).toEqual([]);
    await page.close();
  });
});
