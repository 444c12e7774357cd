// The last setup step in Chromium. A school as the first setup screens leave it (twelve
// classes on one course program, twelve teachers) gets its lessons from the program on
// the quick tab, a joint 体育, a 2+1 double-period 化学 and an elective link group; the
// progress page then offers to build. The sample school times the lesson list.

import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { buildSampleStore, sequentialIds } from "../src/app/sample";
import { createDefaultStore, type Store } from "../src/model";
import { FILTER_TIMING, RENDER_TIMING } from "../src/ui/setup/assignments/renderTiming";
import { patiently, useApp } from "./harness";
import { seedStore } from "./sampleTimetable";

const app = useApp();

// Weekly periods that fill the week of 30; 生物 is registered but taught only as an elective.
const SUBJECTS = [
  ["kokugo", "国語", "現代の国語", 4],
  ["math", "数学", "数学I", 5],
  ["eng", "外国語", "英語コミュニケーションI", 5],
  ["chem", "理科", "化学", 3],
  ["phys", "理科", "物理", 2],
  ["pe", "保健体育", "体育", 4],
  ["hist", "地理歴史", "歴史総合", 4],
  ["music", "芸術", "音楽I", 3],
  ["bio", "理科", "生物", 0],
] as const;

/** Who teaches each subject: the first teacher in grades 1 and 2, the second in grade 3. */
const TEACHERS: Record<string, [string, string]> = {
  kokugo: ["青木 一郎", "井上 花子"],
  math: ["上田 誠", "江口 葵"],
  eng: ["清水 健", "田村 綾"],
  chem: ["大野 翔", "大野 翔"],
  phys: ["加藤 恵", "加藤 恵"],
  pe: ["小林 大地", "工藤 舞"],
  hist: ["木村 亮", "木村 亮"],
  music: ["佐々木 結", "佐々木 結"],
};

function firstStepsSchool(): Store {
  const store = createDefaultStore();
  const names = [...new Set(Object.values(TEACHERS).flat())];
  return {
    ...store,
    settings: { ...store.settings, schoolName: "県立みなみ高校" },
    subjects: SUBJECTS.map(([id, category, name]) => ({ id, category, name, shortName: name.slice(0, 4), requiresSpecialRoom: false })),
    coursePrograms: [
      { id: "cp-1", name: "普通科", subjectHours: Object.fromEntries(SUBJECTS.filter((row) => row[3] > 0).map(([id, , , hours]) => [id, hours])) },
    ],
    classes: [1, 2, 3].flatMap((grade) =>
      [1, 2, 3, 4].map((classNum) => ({ id: `c${grade}${classNum}`, grade, classNum, label: `${grade}-${classNum}`, courseProgramId: "cp-1" })),
    ),
    teachers: names.map((name, at) => ({ id: `t${at + 1}`, name, subjectIds: [], unavailableSlots: [], maxConsecutiveLessons: 3 })),
    rooms: [
      { id: "hr", name: "HR教室", type: "normal" },
      { id: "gym", name: "体育館", type: "special" },
      { id: "lab-chem", name: "化学室", type: "special" },
      { id: "lab-phys", name: "物理室", type: "special" },
    ],
  };
}

const lessonRow = (page: Page, subject: string, joint: boolean): Locator =>
  page
    .locator(".lesson-list li.setup-row")
    .filter({ has: page.locator(".setup-row-title", { hasText: new RegExp(`^${subject}$`) }) })
    .filter(joint ? { hasText: "合同" } : { hasNotText: "合同" });

async function chooseClass(page: Page, label: string) {
  await page.getByRole("region", { name: "学級" }).getByRole("button", { name: label, exact: true }).click();
  await page.locator(".setup-panel h2", { hasText: new RegExp(`^${label}$`) }).waitFor();
}

async function total(page: Page): Promise<string | null> {
  return page.locator(".lesson-total").textContent();
}

describe("lesson assignments", () => {
  it("fills the lessons from the program, adds a joint, a double period and an elective link group, and is ready to build", async () => {
    const { page, errors, logged } = await app.open("/setup/assignments", { before: (page) => seedStore(page, firstStepsSchool()) });
    await page.getByRole("heading", { level: 1, name: "授業割り当て" }).waitFor(patiently);
    expect(await page.getByText("この学級の授業はまだ登録されていません。").count()).toBe(1);
    expect(await total(page)).toBe("–合計コマ数0 / 30コマ");

    // The quick tab, reached from the keyboard: one teacher per program row of every class.
    await page.getByRole("tab", { name: "学級別" }).focus();
    await page.keyboard.press("End");
    expect(await page.getByRole("tab", { name: "クイック割り当て" }).getAttribute("aria-selected")).toBe("true");
    for (const grade of [1, 2, 3]) {
      for (const number of [1, 2, 3, 4]) {
        await chooseClass(page, `${grade}-${number}`);
        for (const [id, , name] of SUBJECTS.filter((row) => row[3] > 0)) {
          const teacher = TEACHERS[id]![grade === 3 ? 1 : 0];
          await page.getByRole("button", { name: `${name}の担当教員: 担当未設定` }).click();
          await page.getByRole("group", { name: `${name}の担当教員` }).getByRole("checkbox", { name: teacher }).check();
          await page.keyboard.press("Escape");
          await page.getByRole("button", { name: `${name}の担当教員: ${teacher}` }).waitFor();
        }
      }
    }

    // Every class now has its program's 30 periods, each lesson with its teacher.
    await page.getByRole("tab", { name: "学級別" }).click();
    for (const label of ["1-1", "2-4", "3-2"]) {
      await chooseClass(page, label);
      expect(await total(page)).toBe("✓合計コマ数30 / 30コマ");
    }
    await chooseClass(page, "1-1");
    expect(await lessonRow(page, "現代の国語", false).locator(".setup-row-detail").textContent()).toBe("4コマ · 青木 一郎 · HR教室");

    // A joint 体育 for 1-1 and 1-2 with two teachers in the gym; 1-2's own 体育 goes.
    await lessonRow(page, "体育", false).getByRole("button", { name: "体育を編集" }).click();
    const editor = page.getByRole("region", { name: "授業を編集" });
    await editor.getByRole("group", { name: /^対象クラス/ }).getByRole("checkbox", { name: "1-2" }).check();
    await editor.getByRole("group", { name: "担当教員" }).getByRole("checkbox", { name: "工藤 舞" }).check();
    await editor.getByLabel("教室", { exact: true }).selectOption({ label: "体育館" });
    await editor.getByRole("button", { name: "更新" }).click();
    await editor.waitFor({ state: "detached" });
    expect(await lessonRow(page, "体育", true).textContent()).toContain("4コマ · 小林 大地 / 工藤 舞 · 体育館合同: 1-1, 1-2");
    await chooseClass(page, "1-2");
    expect(await total(page)).toBe("–合計コマ数34 / 30コマ");
    await lessonRow(page, "体育", false).getByRole("button", { name: "体育を削除" }).click();
    const question = page.getByRole("alertdialog", { name: "この授業割り当てを消しますか？" });
    expect(await question.textContent()).toContain("消すと、組んである時間割も空になります（授業割り当てを変えると、時間割は組み直しになります）。");
    await question.getByRole("button", { name: "消す" }).click();
    await expect.poll(() => total(page)).toBe("✓合計コマ数30 / 30コマ");

    // 化学 of 2-1 in a double period and a single one, from the keyboard alone.
    await page.getByRole("region", { name: "学級" }).getByRole("button", { name: "2-1", exact: true }).focus();
    await page.keyboard.press("Enter");
    await page.locator(".setup-panel h2", { hasText: /^2-1$/ }).waitFor();
    await lessonRow(page, "化学", false).getByRole("button", { name: "化学を編集" }).focus();
    await page.keyboard.press("Enter");
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe("授業を編集");
    await editor.locator("summary").focus();
    await page.keyboard.press("Enter");
    const split = editor.getByLabel("回の切り方");
    expect(await split.locator("option").allTextContents()).toEqual([
      "1+1+1（1コマずつ 3回）",
      "2+1（2コマ続き 1回 ＋ 1コマ 1回）",
      "3（3コマ続き 1回）",
    ]);
    await split.focus();
    await page.keyboard.press("ArrowDown");
    expect(await editor.locator(".editor-details-now").textContent()).toBe("いま: 2コマ続き 1回 ＋ 1コマ 1回");
    await editor.getByRole("button", { name: "更新" }).focus();
    await page.keyboard.press("Enter");
    await editor.waitFor({ state: "detached" });
    expect(await lessonRow(page, "化学", false).locator(".lesson-tags").textContent()).toBe("回の切り方: 2コマ続き 1回 ＋ 1コマ 1回");

    // An elective: 物理 and 生物 for 3-1 and 3-2 together, always in the same periods.
    await chooseClass(page, "3-1");
    await lessonRow(page, "物理", false).getByRole("button", { name: "物理を編集" }).click();
    await editor.getByRole("group", { name: /^対象クラス/ }).getByRole("checkbox", { name: "3-2" }).check();
    await editor.getByLabel("教室", { exact: true }).selectOption({ label: "物理室" });
    await editor.getByRole("button", { name: "更新" }).click();
    await chooseClass(page, "3-2");
    await lessonRow(page, "物理", false).getByRole("button", { name: "物理を削除" }).click();
    await question.getByRole("button", { name: "消す" }).click();
    await lessonRow(page, "物理", false).waitFor({ state: "detached" });

    await page.getByRole("button", { name: "授業を追加" }).click();
    const adding = page.getByRole("region", { name: "授業を追加" });
    await adding.getByLabel("対象教科").selectOption({ label: "理科 / 生物" });
    await adding.getByRole("group", { name: /^対象クラス/ }).getByRole("checkbox", { name: "3-1" }).check();
    await adding.getByRole("group", { name: "担当教員" }).getByRole("checkbox", { name: "大野 翔" }).check();
    await adding.getByLabel("教室", { exact: true }).selectOption({ label: "化学室" });
    await adding.getByLabel("週コマ数").fill("3");
    await adding.locator("summary").click();
    const partners = adding.getByRole("group", { name: /^同時に動かす授業/ });
    await partners.getByRole("checkbox", { name: "3-1・3-2 物理（週 2 コマ・加藤 恵）" }).check();
    expect(await adding.getByRole("alert").allTextContents()).toEqual([
      "「3-1・3-2 物理」は週 2 コマです。この授業（週 3 コマ）と同じにしてください。",
    ]);
    await adding.getByLabel("週コマ数").fill("2");
    expect(await adding.getByRole("alert").count()).toBe(0);
    expect(await adding.locator(".editor-details-now").textContent()).toBe("いま: 同時に動かす授業1件");
    await adding.getByRole("button", { name: "保存" }).click();
    await adding.waitFor({ state: "detached" });
    expect(await lessonRow(page, "生物", true).locator(".lesson-tags").textContent()).toBe("合同: 3-1, 3-2同時に動かす: 3-1・3-2 物理");
    expect(await lessonRow(page, "物理", true).locator(".lesson-tags").textContent()).toBe("合同: 3-1, 3-2同時に動かす: 3-1・3-2 生物");
    expect(await page.getByText("同時に動かす授業に、そろっていない所があります").count()).toBe(0);

    // The teacher tab lists 大野 翔's lessons by class.
    await page.getByRole("tab", { name: "教員別" }).click();
    await page.getByRole("region", { name: "教員" }).getByRole("button", { name: "大野 翔" }).click();
    const taught = page.getByRole("table", { name: "大野 翔" });
    expect(await taught.locator("tbody tr").first().textContent()).toBe("1-1化学3HR教室");
    expect(await page.locator(".lesson-total").textContent()).toBe("担当合計38コマ");

    // The progress page now offers to build.
    await page.getByRole("navigation", { name: "Solneaアプリ" }).getByRole("link", { name: "はじめに", exact: true }).click();
    await page.getByRole("heading", { name: "県立みなみ高校の時間割" }).waitFor(patiently);
    expect(await page.getByText("準備がそろいました。次は時間割を組みます。").count()).toBe(1);
    expect(await page.getByRole("link", { name: "時間割を自動で組む" }).count()).toBe(1);
    expect(await page.locator(".stage").first().locator(".stage-state").textContent()).toBe("済み");
    expect([...errors, ...logged]).toEqual([]);
    await page.close();
  });

  it("shows the sample school's lessons without a visible pause (render and filter times printed)", async () => {
    const sample = buildSampleStore(sequentialIds());
    const { page, errors, logged } = await app.open("/setup/assignments", { before: (page) => seedStore(page, sample) });
    await page.locator(".lesson-total").waitFor(patiently);
    const classes = page.getByRole("region", { name: "学級" }).getByRole("button");
    expect(await classes.count()).toBe(sample.classes.length);
    const measured = (name: string, count: number) =>
      page.waitForFunction(([name, count]) => performance.getEntriesByName(name, "measure").length >= count, [name, count] as const);
    await measured(RENDER_TIMING, 1);
    // One class at a time, each measured before the next is chosen.
    for (let at = 1; at < sample.classes.length; at++) {
      await classes.nth(at).click();
      await measured(FILTER_TIMING, at);
    }
    const measures = await page.evaluate(
      (names) => names.map((name) => performance.getEntriesByName(name, "measure").map((entry) => entry.duration)),
      [RENDER_TIMING, FILTER_TIMING],
    );
    const [render, filter] = measures as [number[], number[]];
    expect(render.length).toBe(1);
    expect(filter.length).toBe(sample.classes.length - 1);
    const sorted = [...filter].sort((a, b) => a - b);
    const median = sorted[Math.floor(sorted.length / 2)]!;
    console.log(
      `assignment list with the sample school (${sample.assignments.length} lessons, ${sample.teachers.length} teachers, ${sample.rooms.length} rooms): ` +
        `first render ${render[0]!.toFixed(1)} ms; choosing a class: median ${median.toFixed(1)} ms, max ${sorted.at(-1)!.toFixed(1)} ms over ${sorted.length}`,
    );
    expect([...errors, ...logged]).toEqual([]);
    await page.close();
  });
});
