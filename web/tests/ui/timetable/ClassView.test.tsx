// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { ClassView } from "../../../src/ui/timetable/classes/ClassView";
import { viewsSchool } from "../../helpers/viewsSchool";
import { renderView } from "./renderView";

afterEach(cleanup);

/** The styles are not loaded here: sheets for paper only are known by their class. */
const shownTables = () =>
  [...document.querySelectorAll("section.sheet:not(.print-only) table")].map((table) => table.getAttribute("aria-label"));
const disabled = (name: string) => (screen.getByRole("button", { name }) as HTMLButtonElement).disabled;

describe("class view", () => {
  it("shows the chosen class on screen and keeps every class for paper", async () => {
    await renderView("/timetable/class", ClassView, viewsSchool());
    const choices = screen.getByRole("group", { name: "表に出すクラス" });
    expect(within(choices).getAllByRole("button").map((b) => [b.textContent, b.getAttribute("aria-pressed")])).toEqual([
      ["1-1", "true"],
      ["1-2", "false"],
      ["1-10", "false"],
    ]);
    expect(shownTables()).toEqual(["1-1"]);
    expect(document.querySelectorAll("table")).toHaveLength(3);
    fireEvent.click(within(choices).getByRole("button", { name: "1-10" }));
    expect(shownTables()).toEqual(["1-10"]);
    expect(disabled("印刷する")).toBe(false);
    expect(screen.getByText("A4 縦・全クラス")).toBeTruthy();
  });

  it("lays out every day, periods beyond a day outside the week, and the detail of a shared period as tooltip", async () => {
    await renderView("/timetable/class", ClassView, viewsSchool());
    const table = screen.getByRole("table", { name: "1-1" });
    const [head, ...rows] = within(table).getAllByRole("row");
    expect(within(head!).getAllByRole("columnheader").map((th) => th.textContent)).toEqual(["時限", "月", "火", "水", "木", "金", "土", "日"]);
    expect(rows.map((row) => within(row).getByRole("rowheader").textContent)).toEqual(["1限", "2限", "3限", "4限", "5限", "6限"]);
    const firstRow = within(rows[0]!).getAllByRole("cell");
    expect(firstRow[0]!.textContent).toBe("数I ほか1サトウ ほか1HR教室 ほか1");
    expect(firstRow[0]!.firstElementChild?.getAttribute("title")).toBe("このコマの授業（2つ）: 数I（サトウ、HR教室）、音I（スズキ、音楽室）");
    // Saturday has 3 periods and Sunday none.
    expect(within(rows[3]!).getAllByRole("cell").map((td) => td.className)).toEqual(["", "", "", "", "", "week-outside", "week-outside"]);
    expect(within(rows[5]!).getAllByRole("cell")[4]!.className).toBe("week-outside");
  });

  it("falls back to the first class when the chosen one disappears", async () => {
    const { stateContainer } = await renderView("/timetable/class", ClassView, viewsSchool());
    fireEvent.click(screen.getByRole("button", { name: "1-2" }));
    act(() => stateContainer.dispatch({ type: "setClasses", payload: viewsSchool().classes.filter((c) => c.id !== "c2") }));
    // Changing classes empties the timetable; give it back.
    act(() => stateContainer.dispatch({ type: "setTimetable", payload: viewsSchool().timetable }));
    expect(shownTables()).toEqual(["1-1"]);
  });

  it.each([
    ["without a timetable", { timetable: [] }],
    ["without classes", { classes: [] }],
  ])("says what to do %s", async (_name, change) => {
    await renderView("/timetable/class", ClassView, { ...viewsSchool(), ...change });
    expect(screen.getByText("まだ時間割がありません。「2 組む」で時間割を組むと、ここにクラス別の表が出ます。")).toBeTruthy();
    expect(screen.getByRole("link", { name: "時間割を組む →" }).getAttribute("href")).toBe("/timetable");
    expect(screen.getByRole("link", { name: "はじめに戻る" }).getAttribute("href")).toBe("/");
    expect(disabled("印刷する")).toBe(true);
    expect(screen.queryByRole("table")).toBeNull();
  });

  it("offers the three views as tabs", async () => {
    await renderView("/timetable/class", ClassView, viewsSchool());
    const tabs = screen.getByRole("navigation", { name: "表の種類" });
    expect(within(tabs).getAllByRole("link").map((a) => [a.textContent, a.getAttribute("aria-current")])).toEqual([
      ["クラス別", "page"],
      ["教員別", null],
      ["教室別", null],
    ]);
  });
});
