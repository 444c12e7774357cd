// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { Store, StoreAdjacencyRule, SubjectGroup } from "../../../src/model";
import { AdjacencyPage } from "../../../src/ui/setup/adjacency/AdjacencyPage";
import { assignment, cells, gradeClass, store as storeOf, subject } from "../../helpers/storeFixtures";
import { renderSetupPage } from "./renderSetupPage";

const notice = () => document.querySelector(".notice span")?.textContent;
const rules = () => within(screen.getByRole("region", { name: /^決まり（/ }));
const groups = () => within(screen.getByRole("region", { name: /^科目のグループ（/ }));
const flush = () => act(async () => {});

function school(subjectGroups: SubjectGroup[], adjacencyRules: StoreAdjacencyRule[]): Partial<Store> {
  const base = storeOf({
    classes: [gradeClass("c1", "1-1")],
    subjects: [subject("pe", "体育", "保健体育"), subject("chem", "化学基礎", "理科"), subject("bio", "生物基礎", "理科"), subject("kate", "家庭基礎", "家庭")],
    assignments: [assignment("k", { classIds: ["c1"], subjectId: "kate" }), assignment("p", { classIds: ["c1"], subjectId: "pe" })],
    timetable: [...cells("k", "mon-2"), ...cells("p", "mon-3")],
  });
  return { ...base, settings: { ...base.settings, subjectGroups, adjacencyRules } };
}

const pe: SubjectGroup = { id: "g-pe", name: "体育", subjectIds: ["pe"] };
const rule = (id: string, first: string, second: string, fields: Partial<StoreAdjacencyRule> = {}): StoreAdjacencyRule => ({
  id,
  kind: "avoid",
  firstGroupId: first,
  secondGroupId: second,
  ordered: true,
  ...fields,
});

describe("the adjacency screen", () => {
  afterEach(cleanup);

  it("adds a rule from a whole subject area, counts where the timetable breaks it, and toggles its order", async () => {
    const { store } = await open(school([pe], []));
    expect(rules().getByText("まだ決まりがありません。下の欄で足すか、よくある例から選んでください。")).toBeTruthy();
    expect(rules().getByText("2つのグループを選ぶと、ここに決まりの文が出ます。")).toBeTruthy();
    fireEvent.click(rules().getByRole("checkbox", { name: /どちらの順でも同じに扱う/ }));
    fireEvent.change(rules().getByLabelText("このグループの授業のすぐあとに"), { target: { value: "area:家庭" } });
    fireEvent.change(rules().getByLabelText("このグループの授業を"), { target: { value: "group:g-pe" } });
    expect(rules().getByText("足す決まり: ［家庭］のあとに［体育］を続けない")).toBeTruthy();
    fireEvent.click(rules().getByRole("button", { name: "この決まりを足す" }));
    expect(notice()).toBe("決まりを足しました: ［家庭］のあとに［体育］を続けない");
    expect(store().settings.subjectGroups!.map((group) => group.name)).toEqual(["体育", "家庭"]);
    expect(rules().getByText("いまの時間割では、当たっている所が 1 か所あります。")).toBeTruthy();
    expect((rules().getByLabelText("このグループの授業のすぐあとに") as HTMLSelectElement).value).toBe("");

    fireEvent.click(rules().getByRole("checkbox", { name: "どちらの順でも" }));
    expect(store().settings.adjacencyRules![0]!.ordered).toBe(false);
    expect(store().timetable).toHaveLength(2);
    expect(screen.getByRole("link", { name: "「2 組む」" })).toBeTruthy();
  });

  it("stops at 64 rules and says which rules are not in effect", async () => {
    const empty: SubjectGroup = { id: "g-empty", name: "空", subjectIds: [] };
    const many = [rule("idle", "g-empty", "g-pe"), ...Array.from({ length: 63 }, (_, at) => rule(`r${at}`, "g-pe", "g-pe"))];
    await open(school([pe, empty], many));
    expect(rules().getAllByText("いまは効きません。グループが消えたか、グループに科目が入っていません。")).toHaveLength(1);
    fireEvent.change(rules().getByLabelText("このグループの授業の前後に"), { target: { value: "area:理科" } });
    fireEvent.change(rules().getByLabelText("このグループの授業を"), { target: { value: "group:g-pe" } });
    expect(rules().getByText("決まりは 64 件までです。")).toBeTruthy();
    expect(rules().getByRole("button", { name: "この決まりを足す" }).hasAttribute("disabled")).toBe(true);
  });

  it("asks before deleting a group used by rules, and removes them with it", async () => {
    const science: SubjectGroup = { id: "g-sci", name: "理科", subjectIds: [], categories: ["理科"] };
    const { store } = await open(school([pe, science], [rule("a", "g-sci", "g-pe"), rule("b", "g-pe", "g-sci", { kind: "prefer" })]));
    expect(groups().getByText("教科「理科」まるごと")).toBeTruthy();
    expect(groups().getByText("（2 科目）", { exact: false })).toBeTruthy();
    fireEvent.click(groups().getAllByRole("button", { name: "消す" })[1]!);
    const question = await screen.findByRole("alertdialog", { name: "グループ「理科」を消しますか" });
    expect(question.textContent).toContain("このグループを使っている決まり 2 件も、一緒に消えます。");
    fireEvent.click(within(question).getByRole("button", { name: "グループと決まりを消す" }));
    await flush();
    expect(store().settings.subjectGroups).toEqual([pe]);
    expect(store().settings.adjacencyRules).toEqual([]);
    expect(notice()).toBe("グループ「理科」を消しました。");
  });

  it("makes a group in its editor", async () => {
    const { store } = await open(school([], []));
    fireEvent.click(groups().getByRole("button", { name: "グループを作る" }));
    const editor = within(screen.getByRole("form", { name: "グループを作る" }));
    expect(document.activeElement).toBe(editor.getByLabelText("グループの名前"));
    const save = () => editor.getAllByRole("button", { name: "グループを作る" }).at(-1)!;
    expect(save().hasAttribute("disabled")).toBe(true);
    fireEvent.change(editor.getByLabelText("グループの名前"), { target: { value: " 実技 " } });
    fireEvent.click(editor.getByRole("checkbox", { name: "理科" }));
    expect(editor.getByRole("checkbox", { name: "化学基礎（教科まるごとに入っています）" }).hasAttribute("disabled")).toBe(true);
    fireEvent.click(editor.getByRole("checkbox", { name: "体育" }));
    fireEvent.click(save());
    expect(store().settings.subjectGroups).toEqual([{ id: expect.stringMatching(/^group-/), name: "実技", subjectIds: ["pe"], categories: ["理科"] }]);
    expect(notice()).toBe("グループ「実技」を作りました。");
  });
});

function open(state: Partial<Store>) {
  return renderSetupPage("/setup/adjacency", AdjacencyPage, state);
}
