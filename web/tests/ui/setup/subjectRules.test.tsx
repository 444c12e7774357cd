// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { Assignment, Store } from "../../../src/model";
import { SubjectRulesPage } from "../../../src/ui/setup/rules/SubjectRulesPage";
import { lesson, realTeacher, ruleSchool } from "../../app/setup/subjectRules/ruleSchool";
import { cells } from "../../helpers/storeFixtures";
import { renderSetupPage } from "./renderSetupPage";

const open = (store: Partial<Store> = {}) => renderSetupPage("/setup/rules", SubjectRulesPage, store);
const notice = () => document.querySelector(".notice span")?.textContent;
const flush = () => act(async () => {});
const rowsPanel = () => within(screen.getByRole("region", { name: "科目と、選択の群" }));
const choose = (scope: ReturnType<typeof within>, label: string, value: string) => fireEvent.change(scope.getByLabelText(label), { target: { value } });
const previewLines = (scope: ReturnType<typeof within>) =>
  within(scope.getByRole("region", { name: "当てはめると、こうなります" })).getAllByRole("listitem").map((item) => item.textContent);

/** Two classes of 体育 (weekly 3, or as given) and two of 数学I, each with its own teacher. */
function school(peWeekly = [3, 3]): Partial<Store> {
  const assignments: Assignment[] = [
    ...peWeekly.map((weekly, at) => lesson(`pe${at + 1}`, [`c1-${at + 1}`], "pe", [`t${at + 1}`], { weeklyPeriods: weekly, roomId: "gym" })),
    lesson("m1", ["c1-1"], "math", ["t3"]),
    lesson("m2", ["c1-2"], "math", ["t3"]),
  ];
  const { classes, subjects, rooms, coursePrograms } = ruleSchool();
  return { classes, subjects, rooms, coursePrograms, teachers: ["t1", "t2", "t3"].map((id) => realTeacher(id)), assignments, timetable: cells("m1", "mon-1") };
}

describe("subject rules", () => {
  afterEach(cleanup);

  it("shows only the way to the assignments while there are none", async () => {
    await open();
    expect(screen.getByText("まだ授業割り当てがありません。先に授業割り当てを入れると、ここで科目ごとの決まりを決められます。")).toBeTruthy();
    expect(screen.getByRole("link", { name: "授業割り当てを入れる →" }).getAttribute("href")).toBe("/setup/assignments");
    expect(screen.queryByRole("region", { name: "科目と、選択の群" })).toBeNull();
  });

  it("shows plain rows with their status, filters them, and applies one rule to two checked rows after asking, with an undo", async () => {
    const { store } = await open(school());
    const before = store();
    expect(rowsPanel().getAllByRole("listitem").map((row) => row.querySelector(".rules-row-status")?.textContent)).toEqual([
      "2件・1コマずつ・クラスごと・教員1人（週3コマ 2件）",
      "2件・1コマずつ・クラスごと・教員1人（週2コマ 2件）",
    ]);
    choose(rowsPanel(), "出す行", "ruled");
    expect(rowsPanel().getByRole("status").textContent).toBe("この絞り込みに合う行はありません。");
    choose(rowsPanel(), "出す行", "all");
    choose(rowsPanel(), "教科", "数学");
    expect(rowsPanel().getByRole("status").textContent).toBe("2 行のうち 1 行を出しています。");
    choose(rowsPanel(), "教科", "");

    fireEvent.click(rowsPanel().getByRole("button", { name: "出ている行をすべて選ぶ（2 行）" }));
    fireEvent.click(rowsPanel().getByRole("button", { name: "選んだ 2 行をまとめて変える" }));
    const editor = within(screen.getByRole("region", { name: "選んだ 2 行の決まり" }));
    expect(editor.getByText("2 行をまとめて変えます：体育・数学I")).toBeTruthy();
    expect(editor.getByText("変える所を、上の欄で選んでください。")).toBeTruthy();
    expect((editor.getByRole("button", { name: "確かめて、当てはめる" }) as HTMLButtonElement).disabled).toBe(true);
    choose(editor, "同じ日の扱い", "allow");
    expect(previewLines(editor)).toEqual(["授業 4 件のうち、4 件が変わります（件数は変わりません）。", "いまの時間割のコマは、すべて残ります。"]);

    fireEvent.click(editor.getByRole("button", { name: "確かめて、当てはめる" }));
    const question = await screen.findByRole("alertdialog", { name: "2 行の決まりを当てはめますか？" });
    expect([...question.querySelectorAll("p")].map((p) => p.textContent)).toEqual([
      "授業 4 件のうち、4 件が変わります（件数は変わりません）。",
      "いまの時間割のコマは、すべて残ります。",
      "当てはめた直後なら、「元に戻す」で1段だけ戻せます。",
    ]);
    fireEvent.click(within(question).getByRole("button", { name: "当てはめる" }));
    await flush();
    expect(store().assignments.every((a) => a.allowSameDay === true && !a.avoidSameDay)).toBe(true);
    expect(store().timetable).toBe(before.timetable);
    expect(notice()).toBe("2 行の決まりを当てはめました（授業 4 件 → 4 件）。");
    // The editor of several rows closes once it has applied.
    expect(screen.queryByRole("region", { name: "選んだ 2 行の決まり" })).toBeNull();

    fireEvent.click(screen.getByRole("button", { name: "元に戻す" }));
    expect(store().assignments).toEqual(before.assignments);
    expect(store().teachers).toBe(before.teachers);
    expect(store().timetable).toBe(before.timetable);
    expect(notice()).toBe("科目ごとの決まりを、当てはめる前に戻しました。");
    expect(screen.queryByRole("button", { name: "元に戻す" })).toBeNull();
  });

  it("says that a suggestion changes nothing without asking", async () => {
    await open(school([3, 2]));
    const suggestions = within(screen.getByRole("region", { name: "よくある決まりの候補（1 件）" }));
    const apply = suggestions.getByRole("button", { name: "選んだ候補を当てはめる（0 件）" }) as HTMLButtonElement;
    expect(apply.disabled).toBe(true);
    fireEvent.click(suggestions.getByRole("checkbox", { name: "体育 → 2クラスずつ合同" }));
    expect((suggestions.getByRole("button", { name: "すべて選ぶ" }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(suggestions.getByRole("button", { name: "選んだ候補を当てはめる（1 件）" }));
    await flush();
    expect(notice()).toBe("選んだ候補（1件）: 変わる所はありません。");
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });

  it("removes the undo bar once the lessons are edited elsewhere", async () => {
    const { container, store } = await open(school());
    fireEvent.click(screen.getByRole("checkbox", { name: "体育 → 2クラスずつ合同" }));
    fireEvent.click(screen.getByRole("button", { name: "選んだ候補を当てはめる（1 件）" }));
    fireEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "当てはめる" }));
    await flush();
    expect(store().assignments.map((a) => `${a.id}:${a.classIds.join("+")}`)).toEqual(["pe1:c1-1+c1-2", "m1:c1-1", "m2:c1-2"]);
    expect(screen.getByText("選んだ候補（1件）を当てはめました（授業 4 件 → 3 件）。", { selector: ".undo-bar span" })).toBeTruthy();
    // With the rule applied the suggestion is gone, and so is its panel.
    expect(screen.queryByRole("region", { name: /よくある決まりの候補/ })).toBeNull();

    act(() => container.dispatch({ type: "setAssignments", payload: store().assignments.slice(0, 2) }));
    expect(screen.queryByRole("button", { name: "元に戻す" })).toBeNull();
  });

  it("limits a row's rule to chosen lessons, where joints cannot be chosen", async () => {
    const { store } = await open(school());
    fireEvent.click(rowsPanel().getByRole("button", { name: "体育の決まりを変える" }));
    const editor = within(screen.getByRole("region", { name: "体育の決まり" }));
    expect(editor.getByRole("status").textContent).toBe("2 件すべてに当てます。");
    fireEvent.click(editor.getByRole("checkbox", { name: /^1-2 週3/ }));
    expect(editor.getByRole("status").textContent).toBe("2 件のうち、選んだ 1 件だけに当てます。");
    expect((editor.getByLabelText("まとめて選ぶ") as HTMLSelectElement).value).toBe("own");
    expect((editor.getByLabelText("合同にするクラス") as HTMLSelectElement).disabled).toBe(true);
    expect(editor.getByText("合同は、科目の全部に当てる決まりです。変えるときは、「まとめて選ぶ」を「すべての授業」に戻してください。")).toBeTruthy();

    choose(editor, "回の切り方", "shape");
    choose(editor, "週3コマの授業の切り方", "2+1");
    fireEvent.click(editor.getByRole("button", { name: "すべて外す" }));
    expect(editor.getByText("当てる授業を、上の一覧で1件以上選んでください。")).toBeTruthy();
    fireEvent.click(editor.getByRole("checkbox", { name: /^1-1 週3/ }));
    expect(previewLines(editor)).toEqual(["授業 4 件のうち、1 件が変わります（件数は変わりません）。", "回の切り方: 週3コマ → 2+1（1件）。", "いまの時間割のコマは、すべて残ります。"]);

    fireEvent.click(editor.getByRole("button", { name: "確かめて、当てはめる" }));
    fireEvent.click(within(await screen.findByRole("alertdialog", { name: "「体育」の 1件の授業の決まりを当てはめますか？" })).getByRole("button", { name: "当てはめる" }));
    await flush();
    expect(store().assignments.map((a) => a.sessionLengths)).toEqual([[2, 1], undefined, undefined, undefined]);
    // The editor stays, its choices back at "そのまま".
    expect((editor.getByLabelText("回の切り方") as HTMLSelectElement).value).toBe("keep");
    expect(editor.getByText("変える所を、上の欄で選んでください。")).toBeTruthy();

    fireEvent.click(editor.getByRole("button", { name: "閉じる" }));
    expect(screen.queryByRole("region", { name: "体育の決まり" })).toBeNull();
    expect(document.activeElement).toBe(rowsPanel().getByRole("button", { name: "体育の決まりを変える" }));
  });
});
