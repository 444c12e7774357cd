// @vitest-environment jsdom
import { cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { TeacherView } from "../../../src/ui/timetable/teachers/TeacherView";
import { viewsSchool } from "../../helpers/viewsSchool";
import { renderView } from "./renderView";

afterEach(cleanup);

const texts = (elements: HTMLElement[]) => elements.map((element) => element.textContent);

describe("teacher view", () => {
  it("shows all teachers in one table with the periods of the days that have any", async () => {
    await renderView("/timetable/teacher", TeacherView, viewsSchool());
    expect(screen.getByText("教員を行に、曜日と時限を列に並べた一覧です。")).toBeTruthy();
    expect(screen.getByText("A3 横がおすすめ")).toBeTruthy();
    expect(screen.getByRole("heading", { name: "教員別授業配当表" }).className).toContain("print-only");
    const table = screen.getByRole("table", { name: "教員別授業配当表" });
    const [days, periods, ...rows] = within(table).getAllByRole("row");
    expect(texts(within(days!).getAllByRole("columnheader"))).toEqual([
      "持時間", "教科", "主任等", "氏名", "月", "火", "水", "木", "金", "土", "氏名", "担任", "分掌", "年次", "残",
    ]);
    expect(within(periods!).getAllByRole("columnheader")).toHaveLength(6 * 4 + 5 + 3);
    const sato = within(rows[0]!).getAllByRole("cell");
    expect(texts(sato.slice(0, 3))).toEqual(["3", "数I・?", "教務部"]);
    expect(within(rows[0]!).getByRole("rowheader").textContent).toBe("サトウ");
    // Monday 1, Tuesday 1, Wednesday 2 (the joint lesson with 1-10's lesson).
    expect(sato[3]!.textContent).toBe("数I1-1");
    expect(sato[3 + 6 + 6 + 1]!.textContent).toBe("体育1-1 1-2 1-10");
    expect(texts(sato.slice(-5))).toEqual(["サトウ", "1-1", "教務部", "12", "3"]);
  });

  it("switches to one week per teacher, with its own lead and paper", async () => {
    await renderView("/timetable/teacher", TeacherView, viewsSchool());
    const shape = screen.getByRole("group", { name: "表の形" });
    expect((within(shape).getByRole("radio", { name: "全員の一覧" }) as HTMLInputElement).checked).toBe(true);
    fireEvent.click(within(shape).getByRole("radio", { name: "1人ずつ" }));
    expect(screen.getByText("教員ごとの時間割です。印刷すると、教員1人につき1枚で出ます。")).toBeTruthy();
    expect(screen.getByText("A4 縦・全教員")).toBeTruthy();
    expect(screen.queryByRole("heading", { name: "教員別授業配当表" })).toBeNull();
    expect(texts(screen.getAllByRole("heading", { level: 2 }))).toEqual(["サトウ", "スズキ", "タカハシ"]);
    const wednesday2 = within(screen.getByRole("table", { name: "サトウ" })).getAllByRole("row")[2]!;
    expect(within(wednesday2).getAllByRole("cell")[2]!.textContent).toBe("体育1-1 / 1-2 / 1-10");
  });

  it("says what to do without teachers", async () => {
    await renderView("/timetable/teacher", TeacherView, { ...viewsSchool(), teachers: [] });
    expect(screen.getByText("まだ時間割がありません。「2 組む」で時間割を組むと、ここに教員別の表が出ます。")).toBeTruthy();
    expect(screen.getByRole("link", { name: "時間割を組む →" })).toBeTruthy();
    expect((screen.getByRole("button", { name: "印刷する" }) as HTMLButtonElement).disabled).toBe(true);
  });
});
