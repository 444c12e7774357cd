// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { slotKey, type Store } from "../../../src/model";
import { FixedSlotsPage } from "../../../src/ui/setup/fixed/FixedSlotsPage";
import { assignment, cells, gradeClass, slot, store as storeOf, subject, teacher } from "../../helpers/storeFixtures";
import { renderSetupPage } from "./renderSetupPage";

const open = (state: Partial<Store>) => renderSetupPage("/setup/fixed", FixedSlotsPage, state);
const status = () => document.querySelector(".fixed-status")?.textContent;
const notice = () => document.querySelector(".notice span")?.textContent;
const panel = (name: string) => within(screen.getByRole("region", { name }));
const period = (label: string) => panel("2. 固定するコマを押す").getByRole("button", { name: new RegExp(`^${label} `) });
const flush = () => act(async () => {});

function school(): Partial<Store> {
  const base = storeOf({
    classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2")],
    subjects: [subject("hr", "LHR", "特別活動"), subject("ma", "数学")],
    teachers: [teacher("t1", "佐藤"), teacher("t2", "鈴木")],
    assignments: [
      assignment("hr1", { classIds: ["c1"], subjectId: "hr", teacherIds: ["t1"], linkGroup: "G" }),
      assignment("hr2", { classIds: ["c2"], subjectId: "hr", teacherIds: ["t2"], linkGroup: "G" }),
      assignment("ma1", { classIds: ["c1"], subjectId: "ma", teacherIds: ["t1"], weeklyPeriods: 3, fixedSlots: [slot("mon-9")] }),
    ],
    timetable: cells("ma1", "tue-1", "wed-1"),
  });
  return base;
}

describe("the fixed-slot screen", () => {
  afterEach(cleanup);

  it("chooses a link group as one, fixes a period from the keyboard and frees it again, keeping the timetable", async () => {
    const { store } = await open(school());
    const timetable = store().timetable;
    expect(screen.getByText("固定 1 コマ（1 件の授業）")).toBeTruthy();
    fireEvent.click(screen.getByRole("checkbox", { name: /1-2 LHR/ }));
    expect((screen.getByRole("checkbox", { name: /1-1 LHR/ }) as HTMLInputElement).checked).toBe(true);
    expect(screen.getByText(/選んでいる授業: 2 件/)).toBeTruthy();

    // The grid is one stop of the Tab order; the arrows move, Enter presses.
    const first = period("月 1限");
    expect(first.tabIndex).toBe(0);
    first.focus();
    fireEvent.keyDown(first, { key: "ArrowDown" });
    fireEvent.keyDown(document.activeElement!, { key: "ArrowRight" });
    expect(document.activeElement).toBe(period("火 2限"));
    fireEvent.click(document.activeElement!);
    // The lesson fixed at a period the week lacks still counts.
    expect(status()).toBe("2 件の授業に、火 2限を固定として足しました。注意が 1 件あります。");
    expect(period("火 2限").getAttribute("aria-pressed")).toBe("true");
    expect(store().assignments.filter((lesson) => lesson.fixedSlots.some((fixed) => slotKey(fixed) === "tue-2")).map((lesson) => lesson.id)).toEqual(["hr1", "hr2"]);
    expect(store().timetable).toBe(timetable);

    fireEvent.click(period("火 2限"));
    expect(status()).toBe("2 件の授業から、火 2限の固定を外しました。注意が 1 件あります。");
    expect(store().timetable).toBe(timetable);
  });

  it("lists the problems, chooses their lessons, drops a period the week lacks, and removes every fixed slot", async () => {
    const { store } = await open(school());
    const problems = panel("注意（1 件）");
    expect(problems.getByText("「1-1 数学」を、時限の無いコマ（月 9限）に固定しています。", { exact: false })).toBeTruthy();
    fireEvent.click(problems.getByRole("button", { name: "この授業を選ぶ" }));
    expect(status()).toBe("注意のある 1 件の授業を選びました。「2. 固定するコマを押す」の表で、固定を外すコマを押してください。");
    expect((screen.getByRole("checkbox", { name: /1-1 数学/ }) as HTMLInputElement).checked).toBe(true);

    fireEvent.click(period("月 2限"));
    fireEvent.click(problems.getByRole("button", { name: "この固定を外す" }));
    expect(status()).toBe("「1-1 数学」の、月 9限の固定を外しました。");
    expect(screen.getByText("注意はありません（教員・クラス・教室の重なり、授業を入れない時間、週コマ数、時限の外を確かめています）。")).toBeTruthy();

    const timetable = store().timetable;
    fireEvent.click(screen.getByRole("button", { name: "すべての固定を外す" }));
    const question = await screen.findByRole("alertdialog", { name: "すべての固定を外しますか？" });
    expect(question.textContent).toContain("固定してある 1 コマを、すべて外します。授業割り当てそのものは消えません。");
    expect(question.textContent).toContain("いまの時間割は、そのまま残ります。");
    fireEvent.click(within(question).getByRole("button", { name: "すべての固定を外す" }));
    await flush();
    expect(store().assignments.every((lesson) => lesson.fixedSlots.length === 0)).toBe(true);
    expect(store().timetable).toBe(timetable);
    expect(notice()).toBe("すべての固定を外しました。");
    expect(screen.getByRole("button", { name: "すべての固定を外す" }).hasAttribute("disabled")).toBe(true);
  });

  it("removes a fixed lesson from the overview, in the teacher view too", async () => {
    const state = school();
    const { store } = await open({ ...state, assignments: state.assignments!.map((lesson) => ({ ...lesson, fixedSlots: [slot("fri-6")] })) });
    const overview = panel("固定の様子");
    fireEvent.click(overview.getByRole("button", { name: "教員別" }));
    expect(overview.getAllByRole("rowheader").map((cell) => cell.textContent)).toEqual(["佐藤", "鈴木"]);
    // 佐藤 is fixed twice at that period: both names carry the warning.
    fireEvent.click(overview.getByRole("button", { name: "金 6限 1-1 数学（佐藤）の固定を外す（注意）" }));
    expect(status()).toBe("「1-1 数学」の、金 6限の固定を外しました。");
    expect(store().assignments.map((lesson) => lesson.fixedSlots.length)).toEqual([1, 1, 0]);
  });
});
