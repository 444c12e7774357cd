// Subject rules in Chromium on the sample school with its timetable: grade 1's 体育 joined
// in pairs of classes with two teachers each (1-1 with 1-5, …), from the row's editor,
// previewed, confirmed and applied; the assignments screen shows the joint lessons; the
// undo, still offered after that visit, brings the stored store back as it was.

import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { slotKey, type Store } from "../src/model";
import { patiently, storedStore, useApp } from "./harness";
import { sampleWithTimetable, seedStore } from "./sampleTimetable";

const app = useApp();

/** Grade 1's pairs: each joins a class of 小川 剛 (1-1 to 1-4) with one of 前田 沙織 (1-5 to 1-8). */
const PAIRS = [
  ["1-1", "1-5"],
  ["1-2", "1-6"],
  ["1-3", "1-7"],
  ["1-4", "1-8"],
] as const;

/**
 * Class periods of 体育 the joints take out of the timetable, counted from the store: a pair
 * placed in the same periods keeps them, any other pair loses both classes' periods.
 */
function removedPeriods(store: Store): number {
  const pe = store.subjects.find((subject) => subject.name === "体育")!.id;
  const slotsOf = (label: string) => {
    const classId = store.classes.find((entry) => entry.label === label)!.id;
    const lesson = store.assignments.find((a) => a.subjectId === pe && a.classIds.includes(classId))!;
    return store.timetable.filter((cell) => cell.assignmentId === lesson.id).map((cell) => slotKey(cell.slot)).sort();
  };
  return PAIRS.reduce((sum, [first, second]) => {
    const [a, b] = [slotsOf(first), slotsOf(second)];
    return sum + (a.join() === b.join() ? 0 : a.length + b.length);
  }, 0);
}

const peRow = (page: Page): Locator =>
  page.locator(".lesson-list li.setup-row").filter({ has: page.locator(".setup-row-title", { hasText: /^体育$/ }) });

async function press(locator: Locator, key = "Enter") {
  await locator.focus();
  await locator.page().keyboard.press(key);
}

describe("subject rules", () => {
  it("joins grade 1's 体育 in pairs with two teachers, shows it on the assignments screen, and undoes it", async () => {
    const school = sampleWithTimetable();
    const { page, errors, logged } = await app.open("/setup/rules", { before: (page) => seedStore(page, school) });
    await page.getByRole("heading", { level: 1, name: "科目ごとの決まり" }).waitFor(patiently);
    const seeded = JSON.parse((await storedStore(page))!) as Store;

    // The suggestion is offered but left alone: only grade 1 is joined, by hand.
    expect(await page.getByRole("checkbox", { name: "体育 → 2クラスずつ合同" }).isChecked()).toBe(false);
    await press(page.getByRole("button", { name: "体育の決まりを変える" }));
    const editor = page.getByRole("region", { name: "体育の決まり" });
    await editor.getByText("24 件すべてに当てます。").waitFor();
    await editor.getByLabel("合同にするクラス").selectOption({ label: "2クラスずつ合同（組を選べます）" });
    const pairs = editor.getByRole("group", { name: "合同にする組（同じ番号のクラスが、合同になります）" });
    // The pairs start as each grade's classes two by two.
    expect(await pairs.getByLabel("1-2の組").inputValue()).toBe("1");
    expect(await pairs.getByLabel("2-1の組").inputValue()).toBe("5");
    for (const grade of [2, 3]) {
      for (let number = 1; number <= 8; number++) await pairs.getByLabel(`${grade}-${number}の組`).selectOption({ label: "合同にしない" });
    }
    for (const [at, classes] of PAIRS.entries()) {
      for (const label of classes) await pairs.getByLabel(`${label}の組`).selectOption({ label: `組${at + 1}` });
    }

    const preview = editor.getByRole("region", { name: "当てはめると、こうなります" });
    const removed = removedPeriods(school);
    const lines = [
      "授業 320 件 → 316 件になります（変わる・新しくできる授業 4 件）。",
      removed > 0
        ? `いまの時間割から、${removed} コマが外れます（クラスのコマで数えています）。外れたコマは「2 組む」で置き直してください。`
        : "いまの時間割のコマは、すべて残ります。",
    ];
    expect(await preview.getByRole("listitem").allTextContents()).toEqual(lines);

    await press(editor.getByRole("button", { name: "確かめて、当てはめる" }));
    const question = page.getByRole("alertdialog", { name: "「体育」の決まりを当てはめますか？" });
    expect(await question.locator("p").allTextContents()).toEqual([...lines, "当てはめた直後なら、「元に戻す」で1段だけ戻せます。"]);
    // The question's focus starts on "やめる"; the next stop is "当てはめる".
    await page.keyboard.press("Tab");
    await page.keyboard.press("Enter");
    await question.waitFor({ state: "detached" });
    const applied = "「体育」の決まりを当てはめました（授業 320 件 → 316 件）。";
    await page.locator(".undo-bar", { hasText: applied }).waitFor();
    expect(await editor.getByText("変える所を、上の欄で選んでください。").count()).toBe(1);
    expect(await page.locator(".rules-row", { hasText: "体育" }).first().locator(".rules-row-status").textContent()).toBe(
      "20件・1コマずつ・合同まちまち・教員1人が16件、2人が4件（週2コマ 8件、週3コマ 12件）",
    );

    // The assignments screen shows the joints with both teachers.
    await press(page.getByRole("link", { name: "「授業割り当て」" }));
    await page.getByRole("heading", { level: 1, name: "授業割り当て" }).waitFor(patiently);
    for (const [first, second] of [PAIRS[0], PAIRS[3]]) {
      await page.getByRole("region", { name: "学級" }).getByRole("button", { name: second, exact: true }).click();
      await page.locator(".lesson-list h2", { hasText: new RegExp(`^${second}$`) }).waitFor();
      expect(await peRow(page).locator(".setup-row-detail").textContent()).toBe("3コマ · 小川 剛 / 前田 沙織 · 体育館");
      expect(await peRow(page).locator(".lesson-tags").textContent()).toBe(`合同: ${first}, ${second}`);
    }

    // Back on the rules screen the undo is still offered, and brings everything back.
    await press(page.getByRole("link", { name: "次へ：科目ごとの決まり →" }));
    const undo = page.locator(".undo-bar").getByRole("button", { name: "元に戻す" });
    await press(undo);
    await page.getByText("科目ごとの決まりを、当てはめる前に戻しました。").waitFor();
    await expect.poll(async () => JSON.parse((await storedStore(page))!)).toEqual(seeded);
    expect(await undo.count()).toBe(0);
    expect([...errors, ...logged]).toEqual([]);
    await page.close();
  });
});
