// The timetable page in Chromium with the real engine module: building and applying,
// the proposal and the undo guard, bulk fixing and emptying; the move hints of the grid;
// and a small school entered by hand, built on arrival. The speed of the grid, of a
// period click and of the move hints is measured and printed.

import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { conflictMarks, indexRecords } from "../src/app/checks";
import { buildSampleStore, sequentialIds } from "../src/app/sample";
import { applyMoves } from "../src/app/timetable/moves/applyMoves";
import { findMoves } from "../src/app/timetable/moves/findMoves";
import { slotKey, type Store, type TimetableCell } from "../src/model";
import { loadRealEngine } from "../tests/helpers/realEngine";
import { assignment, gradeClass, slot, store as storeOf, subject, teacher } from "../tests/helpers/storeFixtures";
import { patiently, results, routeOf, storedStore, useApp } from "./harness";
import { sampleWithTimetable, seedStore } from "./sampleTimetable";

const app = useApp();

const notice = (page: Page) => page.locator(".notice span");
const stored = async (page: Page): Promise<Store> => JSON.parse((await storedStore(page)) ?? "null") as Store;
const figure = (page: Page, label: string) => page.locator(".build-summary .figure").filter({ has: page.locator("dt", { hasText: label }) }).locator("dd");
const cellsOf = (timetable: readonly TimetableCell[]) => timetable.map((cell) => `${cell.assignmentId}@${slotKey(cell.slot)}`).sort();

/** Milliseconds from a click on the element to the page having handled it and drawn the change. */
function timedClick(page: Page, selector: string): Promise<number> {
  return page.evaluate(async (target) => {
    const element = document.querySelector<HTMLElement>(target)!;
    const start = performance.now();
    element.click();
    await new Promise((resolve) => setTimeout(resolve, 0));
    return performance.now() - start;
  }, selector);
}

async function confirmWith(page: Page, title: string, button: string | RegExp): Promise<void> {
  await page.getByRole("alertdialog", { name: title }).getByRole("button", { name: button }).click();
}

async function openDetails(page: Page, summary: string | RegExp): Promise<void> {
  const details = page.locator("details").filter({ has: page.locator("summary", { hasText: summary }) });
  if ((await details.getAttribute("open")) === null) await details.locator("summary").click();
}

describe("the timetable page", () => {
  it("builds the sample school, keeps a rebuild as a proposal, guards the undo, fixes, unfixes and empties", async () => {
    const sample = { ...buildSampleStore(sequentialIds()), timetable: [] };
    const { page, errors, logged } = await app.open("/timetable", { before: (opened) => seedStore(opened, sample) });
    await page.getByRole("heading", { name: "時間割を組む" }).waitFor(patiently);
    expect(await page.locator(".summary-line").textContent()).toBe("まだ組んでいません。「自動で組む」を押すと、時間割ができます。");

    await page.getByRole("button", { name: "自動で組む", exact: true }).click();
    await expect.poll(() => notice(page).textContent(), patiently).toBe("時間割を組みました（720 コマを配置）。固定の 25 コマは、決めた場所にあります。");
    expect(await figure(page, "配置済み").textContent()).toBe("720 ／ 全 720 コマ");
    expect(await figure(page, "衝突").textContent()).toBe("0 件問題なし");
    expect(await page.locator(".summary-line").textContent()).toBe("720 コマをすべて置けました。衝突はありません。");
    await openDetails(page, "新しい組み方の結果");
    expect(await page.getByRole("button", { name: "組む前の時間割に戻す" }).count()).toBe(0);
    const built = await stored(page);
    expect(built.timetable).toHaveLength(720);
    expect(conflictMarks(built).size).toBe(0);

    // Over an existing timetable the result waits as a proposal; nothing is stored yet.
    await page.getByRole("button", { name: "もう一度、自動で組む" }).click();
    await page.getByRole("heading", { name: "組み直した案ができました（まだ採っていません）" }).waitFor(patiently);
    expect(cellsOf((await stored(page)).timetable)).toEqual(cellsOf(built.timetable));
    await page.getByRole("button", { name: "この案を採る" }).click();
    await expect.poll(() => notice(page).textContent()).toMatch(/^時間割を組みました（720 コマを配置）。/);
    expect(cellsOf((await stored(page)).timetable)).not.toEqual(cellsOf(built.timetable));
    await page.getByRole("button", { name: "組む前の時間割に戻す" }).waitFor();

    // Speed: the whole school on the grid, a period chosen, a period emptied.
    const renderAll = await timedClick(page, ".grade-filter button:last-child");
    await page.getByRole("button", { name: /^月 1限 \/ 3-8 / }).waitFor();
    const firstFree = await page.evaluate(() => {
      const buttons = Array.from(document.querySelectorAll<HTMLButtonElement>('[data-cell^="class-001:"]'));
      return buttons.find((button) => !/固定|空き/.test(button.getAttribute("aria-label") ?? ""))!.dataset.cell!;
    });
    const click = await timedClick(page, `[data-cell="${firstFree}"]`);
    await page.getByRole("combobox", { name: "このコマに入れる授業" }).selectOption("");
    const edit = await timedClick(page, ".side-panel-place .button-primary");
    await expect.poll(async () => (await page.locator(`[data-cell="${firstFree}"]`).getAttribute("aria-label")) ?? "").toMatch(/ 空き$/);
    console.log(`grid of 24 classes × 30 periods drawn in ${renderAll.toFixed(1)} ms; a period click answered in ${click.toFixed(1)} ms; a hand edit drawn in ${edit.toFixed(1)} ms`);
    expect((await stored(page)).timetable).toHaveLength(719);

    await openDetails(page, "新しい組み方の結果");
    await page.getByRole("button", { name: "組む前の時間割に戻す" }).click();
    await expect.poll(() => notice(page).textContent()).toBe("組んだあとで時間割を直してあるので、戻しませんでした。");
    expect(await page.getByRole("button", { name: "組む前の時間割に戻す" }).count()).toBe(0);
    expect((await stored(page)).timetable).toHaveLength(719);

    await openDetails(page, "まとめて固定する");
    await page.getByRole("combobox", { name: "科目" }).selectOption({ label: "数学I" });
    await page.getByRole("button", { name: "いま置かれている、この科目のコマをすべて固定する" }).click();
    await confirmWith(page, "「数学I」のコマを固定しますか？", /コマを固定する$/);
    await expect.poll(() => notice(page).textContent()).toMatch(/^「数学I」の \d+ コマを固定しました。$/);
    const fixed = await stored(page);
    const math = new Set(fixed.assignments.filter((entry) => fixed.subjects.find((s) => s.id === entry.subjectId)?.name === "数学I").map((entry) => entry.id));
    const mathCells = fixed.timetable.filter((cell) => math.has(cell.assignmentId));
    expect(mathCells.length).toBeGreaterThan(0);
    for (const cell of mathCells) {
      expect(fixed.assignments.find((entry) => entry.id === cell.assignmentId)!.fixedSlots.map(slotKey)).toContain(slotKey(cell.slot));
    }
    expect(fixed.timetable).toHaveLength(719);

    await page.getByRole("button", { name: "すべての固定を外す" }).click();
    await confirmWith(page, "すべての固定を外しますか？", "すべての固定を外す");
    await expect.poll(() => notice(page).textContent()).toBe("すべての固定を外しました。");
    const unfixed = await stored(page);
    expect(unfixed.assignments.every((entry) => entry.fixedSlots.length === 0)).toBe(true);
    expect(unfixed.timetable).toHaveLength(719);

    await openDetails(page, "組み方の設定");
    await page.getByRole("button", { name: "時間割を空にする" }).click();
    await confirmWith(page, "時間割を空にしますか？", "空にする");
    await expect.poll(() => notice(page).textContent()).toBe("時間割を空にしました。");
    expect(await figure(page, "配置済み").textContent()).toBe("0 ／ 全 720 コマ");
    expect((await stored(page)).timetable).toEqual([]);
    expect(errors).toEqual([]);
    expect(logged).toEqual([]);
    await page.close();
  });

  it("marks where a lesson can go and makes the engine's moves", async () => {
    const sample = sampleWithTimetable();
    const { page, errors, logged } = await app.open("/timetable", { before: (opened) => seedStore(opened, sample) });
    await page.getByRole("button", { name: /^月 2限 \/ 1-1 / }).click();
    const destination = page.getByRole("combobox", { name: /」を動かす先$/ });
    await destination.waitFor(patiently);
    expect(await page.locator('.grid-cell-hint [data-cell^="class-001:"]').count()).toBe(30);
    expect(await page.locator(".grid-cell-hint").count()).toBe(30);
    await page.screenshot({ path: `${results}/timetable-hints.png` });

    const options = await destination.locator("option").evaluateAll((entries) =>
      entries.map((entry) => ({ value: (entry as HTMLOptionElement).value, text: entry.textContent ?? "" })),
    );
    const chain = options.find((option) => option.text.includes("つ動かして入る"))!;
    expect(chain).toBeDefined();
    await destination.selectOption(chain.value);
    await page.getByRole("button", { name: "ここへ動かす" }).click();
    await expect.poll(() => page.locator(".side-panel-result").textContent()).toMatch(/^「1-1 .+」を .+ へ動かしました。一緒に動かした授業: /);

    // The engine in Node, asked the same question, says where every lesson goes.
    const engine = await loadRealEngine();
    const lessonId = sample.timetable.find(
      (cell) => slotKey(cell.slot) === "mon-2" && sample.assignments.find((entry) => entry.id === cell.assignmentId)!.classIds.includes("class-001"),
    )!.assignmentId;
    const asked = findMoves({ store: sample, lessonId, slot: slot("mon-2") }, (operation, input) => engine.call(operation, input));
    if (!asked.ok) throw new Error(asked.reason);
    const candidate = asked.hints.candidates.find((entry) => slotKey(entry) === chain.value)!;
    const expected = applyMoves(sample, indexRecords(sample), asked.hints, candidate);
    if (!expected.ok) throw new Error(expected.text);
    const after = await stored(page);
    expect(cellsOf(after.timetable)).toEqual(cellsOf(expected.timetable));
    expect(conflictMarks(after).size).toBe(0);

    const hintTimes = await page.evaluate(() => performance.getEntriesByName("solnea:move-hints").map((entry) => entry.duration));
    console.log(`move hints for one lesson of the sample arrived in ${hintTimes.map((ms) => ms.toFixed(1)).join(", ")} ms`);
    expect(errors).toEqual([]);
    expect(logged).toEqual([]);
    await page.close();
  });

  it("builds a school entered by hand on arrival, with every lesson placed", async () => {
    const school = handEnteredSchool();
    const { page, errors, logged } = await app.open("/timetable/?auto=true", { before: (opened) => seedStore(opened, school) });
    await expect.poll(() => notice(page).textContent(), patiently).toBe("時間割を組みました（26 コマを配置）。固定の 1 コマは、決めた場所にあります。");
    expect(routeOf(page)).toMatch(/^\/timetable\/?$/);
    expect(await figure(page, "置けなかった").textContent()).toBe("0 コマ問題なし");
    const built = await stored(page);
    expect(built.timetable).toHaveLength(26);
    expect(conflictMarks(built).size).toBe(0);
    expect(errors).toEqual([]);
    expect(logged).toEqual([]);
    await page.close();
  });
});

/** Two classes and a few teachers, one of them away on Monday mornings; a joint PE lesson fixed on Friday. */
function handEnteredSchool(): Store {
  const classes = [gradeClass("k1", "1-1"), gradeClass("k2", "1-2")];
  const subjects = [subject("jp", "国語"), subject("ma", "数学"), subject("en", "英語"), subject("pe", "体育")];
  const teachers = [teacher("t1", "佐藤"), teacher("t2", "鈴木", ["mon-1", "mon-2"]), teacher("t3", "高橋"), teacher("t4", "田中")];
  const lessons = classes.flatMap((entry, at) => [
    assignment(`jp${at}`, { classIds: [entry.id], subjectId: "jp", teacherIds: ["t1"], weeklyPeriods: 4 }),
    assignment(`ma${at}`, { classIds: [entry.id], subjectId: "ma", teacherIds: ["t2"], weeklyPeriods: 4 }),
    assignment(`en${at}`, { classIds: [entry.id], subjectId: "en", teacherIds: ["t3"], weeklyPeriods: 4 }),
  ]);
  return storeOf({
    settings: { ...storeOf().settings, schoolName: "手入力高校" },
    classes,
    subjects,
    teachers,
    assignments: [...lessons, assignment("pe", { classIds: ["k1", "k2"], subjectId: "pe", teacherIds: ["t4"], weeklyPeriods: 2, fixedSlots: [slot("fri-3")] })],
  });
}
