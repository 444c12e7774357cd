// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { slotKey, type Store } from "../../../../src/model";
import { TimetablePage, type TimetablePageProps } from "../../../../src/ui/timetable/page/TimetablePage";
import { assignment, cells, gradeClass, store } from "../../../helpers/storeFixtures";
import { gridSchool, placed } from "../../../app/timetable/gridFixtures";
import { renderView } from "../renderView";

afterEach(cleanup);

const open = (school: Store, answer = true, props: Partial<TimetablePageProps> = {}) =>
  renderView("/timetable/", () => <TimetablePage auto={false} {...props} />, school, answer);
const cell = (name: RegExp) => screen.getByRole("button", { name });
const sidePanel = () => screen.getByRole("complementary", { name: "コマの入れ替え" });
const result = () => within(sidePanel()).getByRole("status").textContent;
const flush = () => act(async () => {});

describe("the grid", () => {
  it("keeps one period in the tab order and moves it with the arrow keys; Enter chooses", async () => {
    await open(gridSchool());
    const stops = () => [...document.querySelectorAll<HTMLButtonElement>(".grid-cell-button")].filter((button) => button.tabIndex === 0);
    expect(stops().map((button) => button.dataset.cell)).toEqual(["c1:mon-1"]);
    fireEvent.keyDown(stops()[0]!, { key: "ArrowRight" });
    expect((document.activeElement as HTMLElement).dataset.cell).toBe("c2:mon-1");
    fireEvent.keyDown(document.activeElement!, { key: "ArrowDown" });
    fireEvent.keyDown(document.activeElement!, { key: "ArrowDown" });
    fireEvent.keyDown(document.activeElement!, { key: "ArrowLeft" });
    expect((document.activeElement as HTMLElement).dataset.cell).toBe("c1:mon-3");
    fireEvent.keyDown(document.activeElement!, { key: "End", ctrlKey: true });
    expect((document.activeElement as HTMLElement).dataset.cell).toBe("c2:fri-6");
    expect(stops().map((button) => button.dataset.cell)).toEqual(["c2:fri-6"]);
    fireEvent.click(document.activeElement!);
    expect(within(sidePanel()).getByText("金 6限 / 1-2")).toBeTruthy();
    expect((within(sidePanel()).getByRole("combobox", { name: "このコマに入れる授業" }) as HTMLSelectElement).value).toBe("");
  });

  it("puts the period's first lesson into the selector and says why the hints are not shown here", async () => {
    await open(gridSchool());
    fireEvent.click(cell(/^月 1限 \/ 1-1 /));
    expect((within(sidePanel()).getByRole("combobox", { name: "このコマに入れる授業" }) as HTMLSelectElement).value).toBe("ma");
    expect(within(sidePanel()).getByText("数学（週 3 コマ・配置 3）")).toBeTruthy();
    expect(within(sidePanel()).getByText("新しい組み方の計算を使えないので、動かせる所の印は出せません。")).toBeTruthy();
  });

  it("refuses a double period at the day's end and leaves the timetable as it was", async () => {
    const { stateContainer } = await open(gridSchool());
    const before = stateContainer.getState().timetable;
    fireEvent.click(cell(/^月 6限 \/ 1-1 /));
    fireEvent.change(within(sidePanel()).getByRole("combobox", { name: "このコマに入れる授業" }), { target: { value: "ma" } });
    fireEvent.click(within(sidePanel()).getByRole("button", { name: "この授業を入れる" }));
    await flush();
    expect(result()).toBe("2コマ続きの授業なので、月 6限からは入りきりません。2コマ続けて入る時限を選んでください。");
    expect(stateContainer.getState().timetable).toBe(before);
  });

  it.each([
    [false, "固定のコマなので、入れ替えをやめました。"],
    [true, "火 2限 / 1-1 を空きにしました。固定を 1 コマ外しました。"],
  ])("asks before emptying a fixed period (answer %s)", async (answer, text) => {
    const school = gridSchool();
    const { stateContainer, confirm } = await open(school, answer);
    fireEvent.click(cell(/^火 2限 \/ 1-1 国語（固定）/));
    fireEvent.change(within(sidePanel()).getByRole("combobox", { name: "このコマに入れる授業" }), { target: { value: "" } });
    fireEvent.click(within(sidePanel()).getByRole("button", { name: "このコマを空きにする" }));
    await flush();
    expect(confirm).toHaveBeenCalledOnce();
    expect(result()).toBe(text);
    const after = stateContainer.getState();
    expect(placed(after.timetable).includes("jp@tue-2")).toBe(!answer);
    expect(after.assignments.find((entry) => entry.id === "jp")!.fixedSlots.map(slotKey)).toEqual(answer ? [] : ["tue-2"]);
  });

  it("fixes a double period as a whole from the side panel and keeps the timetable", async () => {
    const { stateContainer } = await open(gridSchool());
    const before = stateContainer.getState().timetable;
    fireEvent.click(cell(/^月 2限 \/ 1-1 /));
    fireEvent.click(within(sidePanel()).getByRole("button", { name: "このコマを固定する" }));
    expect(result()).toBe("「1-1 数学（月 2限）」を、続きの 2 コマをまとめて、固定しました。もう一度、自動で組んでも、このコマは動きません。");
    const after = stateContainer.getState();
    expect(after.timetable).toBe(before);
    expect(after.assignments.find((entry) => entry.id === "ma")!.fixedSlots.map(slotKey)).toEqual(["mon-1", "mon-2"]);
    expect(within(sidePanel()).getByRole("button", { name: "このコマの固定を外す" })).toBeTruthy();
  });

  it("goes to a conflict in another grade, switching the filter and choosing the period", async () => {
    const classes = [1, 2, 3].flatMap((grade) => Array.from({ length: 10 }, (_, at) => ({ ...gradeClass(`g${grade}c${at + 1}`, `${grade}-${at + 1}`), grade, classNum: at + 1 })));
    const school = store({
      classes,
      assignments: [
        assignment("x", { classIds: ["g3c2"], teacherIds: ["t"] }),
        assignment("y", { classIds: ["g3c3"], teacherIds: ["t"] }),
      ],
      timetable: [...cells("x", "wed-4"), ...cells("y", "wed-4")],
    });
    await open(school);
    const filter = screen.getByRole("group", { name: "表に出すクラス" });
    const pressed = () => within(filter).getAllByRole("button").filter((button) => button.getAttribute("aria-pressed") === "true").map((button) => button.textContent);
    expect(pressed()).toEqual(["1年"]);
    expect(within(filter).getByRole("button", { name: "3年（衝突 2）" })).toBeTruthy();
    fireEvent.click(within(sidePanel()).getByRole("button", { name: "次の衝突へ" }));
    expect(pressed()).toEqual(["3年（衝突 2）"]);
    expect(within(sidePanel()).getByText("水 4限 / 3-2")).toBeTruthy();
    expect((document.activeElement as HTMLElement).dataset.cell).toBe("g3c2:wed-4");
  });

  it("shows a previewed timetable read-only, with its differences marked", async () => {
    const school = gridSchool();
    const preview = { id: 2, timetable: school.timetable.filter((entry) => entry.assignmentId !== "en"), differing: new Set(["c1:mon-3", "c1:wed-1"]) };
    await open(school, true, {
      optionPanels: ({ setPreview }) => (
        <button type="button" onClick={() => setPreview(preview)}>
          下見する
        </button>
      ),
    });
    fireEvent.click(cell(/^月 1限 \/ 1-1 /));
    fireEvent.click(screen.getByRole("button", { name: "下見する" }));
    expect(screen.getByText("下見です。「違」の印は、選んだ相手と中身が違うコマ、鍵の印は固定のコマです。")).toBeTruthy();
    expect(within(sidePanel()).queryByText("えらんだコマ")).toBeNull();
    fireEvent.click(cell(/^月 3限 \/ 1-1 空き（違う所）$/));
    expect(within(sidePanel()).queryByText("えらんだコマ")).toBeNull();
  });
});

describe("the build method", () => {
  afterEach(() => localStorage.clear());

  it("with the older method stored, offers neither the rebuild that keeps hand edits nor the option panels, and names what it ignores", async () => {
    localStorage.setItem("timetable-solnea-solver-method", "old");
    await open(gridSchool(), true, { optionPanels: () => <p>案のパネル</p> });
    expect(screen.getByRole("button", { name: "もう一度、自動で組む" })).toBeTruthy();
    expect(screen.queryByRole("button", { name: "手で直したところを残して組み直す" })).toBeNull();
    expect(screen.queryByText("案のパネル")).toBeNull();
    expect(screen.getByRole("heading", { name: "いままでの組み方では、使われない指定があります" }).parentElement!.textContent).toContain(
      "続きコマ 1 件、教室が複数・教室なし 6 件、同時に動かす授業 2 件の指定は、いままでの組み方では読みません",
    );
    expect(screen.getByText("「組み方の設定」で、新しい組み方に戻せます。")).toBeTruthy();
  });

  it("remembers the method chosen in the settings", async () => {
    await open(gridSchool(), true, { optionPanels: () => <p>案のパネル</p> });
    expect(screen.getByText("案のパネル")).toBeTruthy();
    fireEvent.click(screen.getByRole("radio", { name: "いままでの組み方" }));
    expect(localStorage.getItem("timetable-solnea-solver-method")).toBe("old");
    expect(screen.queryByText("案のパネル")).toBeNull();
  });
});

describe("building where background workers do not exist", () => {
  it("builds with the generator of the application and asks before rebuilding with the older method", async () => {
    const school = { ...gridSchool(), timetable: [] };
    const { stateContainer, confirm } = await open(school);
    expect(screen.getByText("まだ組んでいません。「自動で組む」を押すと、時間割ができます。")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "自動で組む" }));
    await flush();
    expect(stateContainer.getState().timetable.length).toBeGreaterThan(0);
    expect(confirm).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "もう一度、自動で組む" }));
    await flush();
    expect(confirm.mock.calls[0]![0]).toEqual({
      title: "時間割を組み直しますか？",
      body: ["いまの時間割は、新しく組んだ結果に置き換わります。手で入れ替えた所も組み直されます。", "固定してある 1 コマは、決めた場所から動かしません。"],
      confirmLabel: "組み直す",
    });
  });
});
