// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { RoomsPage } from "../../../src/ui/setup/rooms/RoomsPage";
import { assignment, cells, room } from "../../helpers/storeFixtures";
import { renderSetupPage } from "./renderSetupPage";

const open = (state = {}) => renderSetupPage("/setup/rooms", RoomsPage, state);
const form = () => within(screen.getByRole("region", { name: /^教室を(追加|編集)$/ }));
const list = () => within(screen.getByRole("region", { name: "登録済み教室" }));
const notice = () => document.querySelector(".notice span")?.textContent;
const flush = () => act(async () => {});

describe("rooms", () => {
  afterEach(cleanup);

  it("adds a room with Enter, loads a row into the form and updates it, keeping the timetable", async () => {
    const timetable = cells("a", "mon-1");
    const { store } = await open({ assignments: [assignment("a")], timetable });
    expect(list().getByText("まだ教室がありません。")).toBeTruthy();
    fireEvent.submit(form().getByLabelText("教室名"));
    expect(store().rooms).toEqual([]);

    fireEvent.change(form().getByLabelText("教室名"), { target: { value: " 理科室 " } });
    fireEvent.submit(form().getByLabelText("教室名"));
    expect(store().rooms).toEqual([{ id: expect.stringMatching(/^room-/), name: "理科室", type: "normal" }]);
    expect(notice()).toBe("「理科室」を足しました。");
    expect((form().getByLabelText("教室名") as HTMLInputElement).value).toBe("");

    fireEvent.click(list().getByRole("button", { name: /^理科室(?!を削除)/ }));
    expect(form().getByRole("heading", { name: "教室を編集" })).toBeTruthy();
    fireEvent.change(form().getByLabelText("種別"), { target: { value: "special" } });
    fireEvent.change(form().getByLabelText("教室名"), { target: { value: "化学室" } });
    fireEvent.click(form().getByRole("button", { name: "更新" }));
    expect(store().rooms).toMatchObject([{ name: "化学室", type: "special" }]);
    expect(notice()).toBe("「化学室」に直しました。");
    expect(list().getByText("特別教室")).toBeTruthy();
    expect(form().getByRole("heading", { name: "教室を追加" })).toBeTruthy();
    expect(store().timetable).toBe(timetable);
  });

  it("asks before deleting a room that lessons use, takes it out of them, and undoes it", async () => {
    const lessons = [assignment("both", { roomId: "lab", roomIds: ["lab", "gym"] }), assignment("only", { roomId: "lab" }), assignment("other", { roomId: "gym" })];
    const { store } = await open({ rooms: [room("lab", "理科室"), room("gym", "体育館")], assignments: lessons, timetable: cells("both", "mon-1") });
    fireEvent.click(list().getByRole("button", { name: "理科室を削除" }));
    const question = await screen.findByRole("alertdialog", { name: "「理科室」を消しますか？" });
    expect(question.textContent).toContain("この教室を使う授業が 2 件あります。消すと、その授業から「理科室」が外れます（ほかに教室の無い授業は「教室なし」になります）。");
    fireEvent.click(within(question).getByRole("button", { name: "消す" }));
    await flush();
    expect(store().rooms.map((r) => r.name)).toEqual(["体育館"]);
    expect(store().assignments.map(({ id, roomId, roomIds }) => ({ id, roomId, roomIds }))).toEqual([
      { id: "both", roomId: "gym", roomIds: undefined },
      { id: "only", roomId: "", roomIds: [] },
      { id: "other", roomId: "gym", roomIds: undefined },
    ]);
    expect(notice()).toBe("「理科室」を消しました。2 件の授業から教室を外しました。");

    fireEvent.click(screen.getByRole("button", { name: "元に戻す" }));
    expect(store().rooms.map((r) => r.name)).toEqual(["理科室", "体育館"]);
    expect(store().assignments).toEqual(lessons);
    expect(store().timetable).toEqual(cells("both", "mon-1"));
    expect(notice()).toBe("教室の編集を元に戻しました。");
  });

  it("deletes an unused room without asking", async () => {
    const { store } = await open({ rooms: [room("lab", "理科室")] });
    fireEvent.click(list().getByRole("button", { name: "理科室を削除" }));
    await flush();
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(store().rooms).toEqual([]);
  });
});
