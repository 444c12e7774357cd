// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { roomIdsOf } from "../../../src/model";
import { RoomView } from "../../../src/ui/timetable/rooms/RoomView";
import { assignment } from "../../helpers/storeFixtures";
import { viewsSchool } from "../../helpers/viewsSchool";
import { renderView } from "./renderView";

afterEach(cleanup);

const open = (answer = true, store = viewsSchool()) => renderView("/timetable/room", RoomView, store, answer);
const button = (name: string | RegExp, scope: HTMLElement = document.body) =>
  within(scope).getByRole("button", { name }) as HTMLButtonElement;
const dialog = () => screen.getByRole("dialog");
const undoBar = () => document.querySelector(".undo-bar")?.textContent ?? null;
const flush = () => act(async () => {});

describe("room view: the list and the blocks", () => {
  it("sums up the rooms and lists each with its usage", async () => {
    await open();
    expect(screen.getAllByRole("listitem").slice(0, 4).map((li) => li.textContent)).toEqual([
      "教室 4 室",
      "重なりのあるコマ 1 コマ（要確認）",
      "使われていない教室 0 室",
      "教室の入っていない授業 0 件",
    ]);
    const rows = within(screen.getAllByRole("table")[0]!).getAllByRole("row");
    expect(rows.slice(1).map((row) => [...row.children].slice(0, 5).map((cell) => cell.textContent))).toEqual([
      ["HR教室", "ふつうの教室", "2 件", "週 3 コマ／全 32 コマ", "重なり 1 コマ"],
      ["音楽室", "特別教室", "2 件", "週 2 コマ／全 32 コマ", "なし"],
      ["体育館", "特別教室", "1 件", "週 1 コマ／全 32 コマ", "なし"],
      ["理科室", "特別教室", "2 件", "週 1 コマ／全 32 コマ", "なし"],
    ]);
  });

  it("shows a block per filtered room with its overlaps, each lesson a button that names it", async () => {
    await open();
    const hr = screen.getByRole("region", { name: "HR教室" });
    expect(within(hr).getByText("ふつうの教室・週 3 コマ／全 32 コマ")).toBeTruthy();
    expect(within(hr).getByText("重なり 1 コマ（火1限）")).toBeTruthy();
    const overlap = button("火1限 数学I 1-1、現代の国語 1-10（重なり）。教室を変える", hr);
    expect(overlap.textContent).toBe("数I ほか11-1 ほか1重なり");

    const filters = screen.getByRole("group", { name: "表に出す教室" });
    expect(within(filters).getAllByRole("radio").map((r) => r.parentElement!.textContent)).toEqual([
      "すべて（4）",
      "特別教室だけ（3）",
      "ふつうの教室だけ（1）",
      "重なりのある教室だけ（1）",
      "使われていない教室だけ（0）",
    ]);
    fireEvent.click(within(filters).getByRole("radio", { name: "特別教室だけ（3）" }));
    expect(screen.queryByRole("region", { name: "HR教室" })).toBeNull();
    fireEvent.click(within(filters).getByRole("radio", { name: "使われていない教室だけ（0）" }));
    expect(screen.getByText("この絞り込みに当てはまる教室はありません。")).toBeTruthy();
    expect(button("印刷する").disabled).toBe(true);
  });

  it("leads from a room's name to its block, showing all rooms when the filter hides it", async () => {
    await open();
    fireEvent.click(screen.getByRole("radio", { name: "特別教室だけ（3）" }));
    fireEvent.click(button("HR教室"));
    expect((screen.getByRole("radio", { name: "すべて（4）" }) as HTMLInputElement).checked).toBe(true);
    await act(() => new Promise(requestAnimationFrame));
    expect(document.activeElement).toBe(screen.getByRole("heading", { name: "HR教室" }));
  });

  it("closes a lesson dialog with Escape and gives the focus back", async () => {
    await open();
    const cell = button(/^火1限 /);
    cell.focus();
    fireEvent.click(cell);
    expect(document.activeElement).toBe(dialog());
    fireEvent.keyDown(dialog(), { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(cell);
  });

  it.each([
    [
      "without rooms",
      { rooms: [] },
      "まだ教室がありません。下の「教室を足す」か、「1 準備する」の教室で登録すると、ここに教室別の表が出ます。",
      ["準備の「教室」を開く", "/setup/rooms"],
    ],
    [
      "without a timetable",
      { timetable: [] },
      "まだ時間割がありません。教室の名前を直す・まとめる・足す・消すは、いまでもできます。コマごとの表と重なりは、「2 組む」で時間割を組むと出ます。",
      ["時間割を組む →", "/timetable"],
    ],
  ])("says what to do %s and still offers adding rooms", async (_name, change, text, [link, href]) => {
    await open(true, { ...viewsSchool(), ...change });
    expect(screen.getByText(text)).toBeTruthy();
    expect(screen.getByRole("link", { name: link! }).getAttribute("href")).toBe(href);
    expect(screen.getByText("教室を足す")).toBeTruthy();
    expect(screen.queryByRole("group", { name: "表に出す教室" })).toBeNull();
    expect(button("印刷する").disabled).toBe(true);
  });
});

describe("room view: editing rooms", () => {
  it("deletes a room after asking, and undoes it", async () => {
    const { stateContainer, confirm, notify } = await open();
    const before = stateContainer.getState();
    fireEvent.click(button("音楽室を直す・消す"));
    expect(within(dialog()).getByRole("heading").textContent).toBe("「音楽室」を直す");
    fireEvent.click(button("この教室を消す", dialog()));
    await flush();
    expect(confirm).toHaveBeenCalledWith({
      title: "「音楽室」を消しますか？",
      body: [
        "この教室を使う授業が 2 件あります。消すと、その授業から「音楽室」が外れます（ほかに教室の無い授業は「教室なし」になります）。",
        "時間割のコマはそのまま残ります。消した直後なら「元に戻す」で戻せます。",
      ],
      confirmLabel: "消す",
      danger: true,
    });
    const after = stateContainer.getState();
    expect(after.rooms.map((r) => r.name)).toEqual(["HR教室", "体育館", "理科室"]);
    expect(roomIdsOf(after.assignments.find((a) => a.id === "music-1")!)).toEqual([]);
    expect(after.timetable).toBe(before.timetable);
    expect(notify).toHaveBeenLastCalledWith("「音楽室」を消しました。2 件の授業から教室を外しました。");
    expect(undoBar()).toBe("「音楽室」を消しました。2 件の授業から教室を外しました。元に戻す");
    expect(document.activeElement).toBe(button("元に戻す"));
    expect(screen.getByText("教室の入っていない授業（1 件）")).toBeTruthy();

    fireEvent.click(button("元に戻す"));
    expect(stateContainer.getState().rooms).toEqual(before.rooms);
    expect(stateContainer.getState().assignments).toEqual(before.assignments);
    expect(notify).toHaveBeenLastCalledWith("教室の編集を元に戻しました。");
    expect(undoBar()).toBeNull();
  });

  it("keeps everything when the deletion is declined, and asks nothing for an unused room", async () => {
    const school = viewsSchool();
    school.rooms.push({ id: "spare", name: "予備室", type: "normal" });
    const { stateContainer, confirm, notify } = await open(false, school);
    fireEvent.click(button("音楽室を直す・消す"));
    fireEvent.click(button("この教室を消す", dialog()));
    await flush();
    expect(stateContainer.getState().rooms).toHaveLength(5);
    fireEvent.click(button("予備室を直す・消す"));
    fireEvent.click(button("この教室を消す", dialog()));
    await flush();
    expect(confirm).toHaveBeenCalledTimes(1);
    expect(stateContainer.getState().rooms).toHaveLength(4);
    expect(notify).toHaveBeenLastCalledWith("「予備室」を消しました。");
  });

  it("drops the undo when rooms or lessons change by other means", async () => {
    const { stateContainer } = await open();
    fireEvent.click(screen.getByText("教室を足す"));
    fireEvent.change(screen.getByLabelText("教室名"), { target: { value: " 第2理科室 " } });
    fireEvent.change(screen.getByLabelText("種類"), { target: { value: "special" } });
    fireEvent.click(button("足す"));
    expect(stateContainer.getState().rooms.at(-1)).toMatchObject({ name: "第2理科室", type: "special" });
    expect(undoBar()).toBe("「第2理科室」を足しました。元に戻す");
    await flush();
    act(() =>
      stateContainer.dispatch({
        type: "setAssignments",
        payload: [...stateContainer.getState().assignments, assignment("new", { classIds: ["c1"], subjectId: "jp" })],
      }),
    );
    expect(undoBar()).toBeNull();
  });

  it("renames and retypes a room; saving waits for a change", async () => {
    const { stateContainer, notify } = await open();
    fireEvent.click(button("HR教室を直す・消す"));
    expect(button("保存する", dialog()).disabled).toBe(true);
    fireEvent.change(within(dialog()).getByLabelText("教室名"), { target: { value: "  " } });
    expect(button("保存する", dialog()).disabled).toBe(true);
    fireEvent.change(within(dialog()).getByLabelText("教室名"), { target: { value: "1年教室 " } });
    fireEvent.change(within(dialog()).getByLabelText("種類"), { target: { value: "special" } });
    fireEvent.click(button("保存する", dialog()));
    expect(stateContainer.getState().rooms[0]).toEqual({ id: "hr", name: "1年教室", type: "special" });
    expect(notify).toHaveBeenLastCalledWith("「HR教室」を「1年教室」（特別教室）に直しました。");
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("changes a lesson's rooms from its period, warning of overlaps", async () => {
    const { stateContainer, notify } = await open();
    fireEvent.click(button(/^火1限 .*教室を変える$/));
    expect(within(dialog()).getAllByRole("heading").map((h) => h.textContent)).toEqual([
      "HR教室　火1限",
      "「1-1 数学I」の教室",
      "「1-10 現代の国語」の教室",
    ]);
    expect(within(dialog()).getByText(/^このコマは、別の授業どうしが同じ教室で重なっています。/)).toBeTruthy();
    const [math] = within(dialog()).getAllByRole("combobox");
    expect(within(math!).getAllByRole("option").map((o) => o.textContent)).toEqual([
      "教室なし",
      "HR教室（火1限で重なります）",
      "音楽室（月1限で重なります）",
      "体育館（空いています）",
      "理科室（空いています）",
    ]);
    const editor = math!.closest(".room-editor") as HTMLElement;
    expect(button("教室を変える", editor).disabled).toBe(true);
    fireEvent.change(math!, { target: { value: "music-room" } });
    expect(within(editor).getByText("重なり: 音楽室は月1限で重なります。このままでも変えられます（あとで直せます）。")).toBeTruthy();
    fireEvent.click(button("教室を変える", editor));
    expect(roomIdsOf(stateContainer.getState().assignments[0]!)).toEqual(["music-room"]);
    expect(notify).toHaveBeenLastCalledWith("「1-1 数学I」の教室を「音楽室」にしました。重なりがあります（音楽室: 月1限で重なります）。");
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("adds rooms used together and says so for a lesson without periods", async () => {
    const school = viewsSchool();
    school.assignments.push(assignment("roomless", { classIds: ["c1"], subjectId: "jp", weeklyPeriods: 2 }));
    const { stateContainer, notify } = await open(true, school);
    fireEvent.click(screen.getByText("教室の入っていない授業（1 件）"));
    expect(screen.getByText("1-1 現代の国語（週 2 コマ）")).toBeTruthy();
    fireEvent.click(button("1-1 現代の国語に教室を入れる"));
    expect(within(dialog()).getAllByRole("heading")[0]!.textContent).toBe("1-1 現代の国語 の教室");
    expect(
      within(dialog()).getByText(
        "教室は授業ごとに決まります。変えると、この授業のすべてのコマ（週 2 コマ・配置 0 コマ）に効きます。まだコマを置いていないので、空き・重なりは出していません。",
      ),
    ).toBeTruthy();
    fireEvent.change(within(dialog()).getByRole("combobox"), { target: { value: "hr" } });
    expect(within(dialog()).getByText("いっしょに使う教室（なし）")).toBeTruthy();
    fireEvent.click(within(dialog()).getByRole("checkbox", { name: "理科室" }));
    expect(within(dialog()).getByText("いっしょに使う教室（理科室）")).toBeTruthy();
    fireEvent.click(button("教室を変える", dialog()));
    expect(stateContainer.getState().assignments.at(-1)).toMatchObject({ roomId: "hr", roomIds: ["hr", "lab"] });
    expect(notify).toHaveBeenLastCalledWith("「1-1 現代の国語」の教室を「HR教室・理科室」にしました。");
  });
});

describe("room view: moving lessons between rooms", () => {
  it("previews, asks and moves the lessons of the chosen rooms, then offers the undo", async () => {
    const { stateContainer, confirm, notify } = await open();
    fireEvent.click(button("音楽室の授業を移す"));
    const merge = document.getElementById("room-merge") as HTMLDetailsElement;
    expect(merge.open).toBe(true);
    expect(within(merge).getByText("移す元と移り先をえらぶと、移したあとに重なるコマの数がここに出ます。")).toBeTruthy();
    expect((within(merge).getByRole("checkbox", { name: "音楽室（授業 2 件）" }) as HTMLInputElement).checked).toBe(true);
    fireEvent.change(within(merge).getByLabelText("移り先の教室"), { target: { value: "hr" } });
    // The target is never a source.
    expect(within(merge).queryByRole("checkbox", { name: /^HR教室/ })).toBeNull();
    expect(within(merge).getByRole("status").textContent).toBe(
      "授業 2 件が移ります。移したあとに重なるコマ: 3 コマ（いまは 1 コマ）。移り先を使う授業は週 8 コマ／全 32 コマ。",
    );
    expect(within(merge).getByRole("status").className).toContain("warning");
    fireEvent.click(button("確かめて移す", merge));
    await flush();
    expect(confirm.mock.lastCall?.[0]).toMatchObject({
      title: "授業を「HR教室」へ移しますか？",
      confirmLabel: "重なり 3 コマのまま移す",
      danger: true,
    });
    expect(stateContainer.getState().rooms.map((r) => r.id)).toEqual(["hr", "gym", "lab"]);
    expect(notify).toHaveBeenLastCalledWith("「音楽室」の授業 2 件を「HR教室」へ移しました。「HR教室」の重なりは 3 コマです。");
    // The sources are cleared for the next move.
    expect(within(merge).queryByRole("checkbox", { checked: true, name: /授業/ })).toBeNull();
    fireEvent.click(button("元に戻す"));
    expect(stateContainer.getState().rooms).toHaveLength(4);
  });
});
