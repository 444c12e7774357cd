// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { SubjectsPage } from "../../../src/ui/setup/subjects/SubjectsPage";
import { assignment, cells, room, subject } from "../../helpers/storeFixtures";
import { renderSetupPage } from "./renderSetupPage";

const open = (state = {}) => renderSetupPage("/setup/subjects", SubjectsPage, state);
const form = () => within(screen.getByRole("region", { name: /^教科を(追加|編集)$/ }));
const list = () => within(screen.getByRole("region", { name: "登録済み教科" }));
const fill = (label: string, value: string) => fireEvent.change(form().getByLabelText(label), { target: { value } });
const flush = () => act(async () => {});

describe("subjects", () => {
  afterEach(cleanup);

  it("adds only with all three names, then edits a row and takes its room away", async () => {
    const { store } = await open({ rooms: [room("lab", "化学室")] });
    expect(list().getByText("まだ教科がありません。")).toBeTruthy();
    fill("教科名", " 理科 ");
    fill("科目名", "化学");
    fireEvent.click(form().getByLabelText("特別教室を使う"));
    fill("標準教室", "lab");
    fireEvent.click(form().getByRole("button", { name: "追加" }));
    // No short name: nothing is saved and the entries stay.
    expect(store().subjects).toEqual([]);
    expect((form().getByLabelText("科目名") as HTMLInputElement).value).toBe("化学");

    fill("短縮名", "化");
    fireEvent.click(form().getByRole("button", { name: "追加" }));
    expect(store().subjects).toEqual([
      { id: expect.stringMatching(/^subject-/), category: "理科", name: "化学", shortName: "化", requiresSpecialRoom: true, defaultRoomId: "lab" },
    ]);
    expect(list().getByText("理科 · 化 · 特別教室 · 化学室")).toBeTruthy();

    fireEvent.click(list().getByRole("button", { name: /^化学(?!を削除)/ }));
    expect(form().getByRole("heading", { name: "教科を編集" })).toBeTruthy();
    fill("標準教室", "");
    fireEvent.click(form().getByRole("button", { name: "更新" }));
    expect(store().subjects[0]).not.toHaveProperty("defaultRoomId");
    expect(form().getByRole("heading", { name: "教科を追加" })).toBeTruthy();
  });

  it("shows a deleted default room as 不明", async () => {
    await open({ subjects: [{ ...subject("s", "化学", "理科"), defaultRoomId: "gone" }] });
    expect(list().getByText("理科 · 化学 · 不明")).toBeTruthy();
  });

  it("asks before deleting a subject that lessons use and says what stays; an unused one goes at once", async () => {
    const state = {
      subjects: [subject("math", "数学I", "数学"), subject("art", "美術I", "芸術")],
      assignments: [assignment("a", { subjectId: "math" })],
      coursePrograms: [{ id: "p", name: "普通科", subjectHours: { math: 3 } }],
      timetable: cells("a", "mon-1"),
    };
    const { store } = await open(state);
    fireEvent.click(list().getByRole("button", { name: "数学Iを削除" }));
    const question = await screen.findByRole("alertdialog", { name: "「数学I」を消しますか？" });
    expect(question.textContent).toContain("この教科を使う授業割り当てが 1 件、教育課程が 1 つあります。");
    expect(question.textContent).toContain("組んである時間割は空になります。");
    fireEvent.click(within(question).getByRole("button", { name: "やめる" }));
    await flush();
    expect(store().subjects).toHaveLength(2);
    expect(store().timetable).toEqual(state.timetable);

    fireEvent.click(list().getByRole("button", { name: "数学Iを削除" }));
    fireEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "消す" }));
    await flush();
    expect(store().subjects.map((s) => s.id)).toEqual(["art"]);
    expect(store().assignments).toEqual(state.assignments);
    expect(store().coursePrograms).toEqual(state.coursePrograms);

    fireEvent.click(list().getByRole("button", { name: "美術Iを削除" }));
    await flush();
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(store().subjects).toEqual([]);
  });
});
