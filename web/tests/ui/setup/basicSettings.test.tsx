// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { BasicSettingsPage } from "../../../src/ui/setup/basic/BasicSettingsPage";
import { cells } from "../../helpers/storeFixtures";
import { renderSetupPage } from "./renderSetupPage";

const open = (state = {}) => renderSetupPage("/setup/basic", BasicSettingsPage, state);
const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const type = (label: string, text: string) => {
  fireEvent.change(field(label), { target: { value: text } });
  fireEvent.blur(field(label));
};
const savedValues = () =>
  within(screen.getByRole("region", { name: "保存済みの値" }))
    .getAllByRole("definition")
    .map((value) => value.textContent);
const formButton = () => within(screen.getByRole("region", { name: "基本設定" })).getByRole("button");

describe("basic settings", () => {
  afterEach(cleanup);

  it("shows the saved values and goes on to the curriculum while nothing changed", async () => {
    const { router } = await open();
    expect(field("学校名").value).toBe("新規高校");
    expect(["学年数", "月曜", "金曜", "土曜", "日曜"].map((label) => field(label).value)).toEqual(["3", "6", "6", "0", "0"]);
    expect(savedValues()).toEqual(["新規高校", "3", "6限", "6限", "6限", "6限", "6限", "休日", "休日"]);
    expect(screen.getAllByText("0=休日")).toHaveLength(2);
    expect(formButton().textContent).toBe("次へ：教育課程表 →");
    fireEvent.click(formButton());
    await screen.findByText("page /setup/curriculum");
    expect(router.state.location.pathname).toBe("/setup/curriculum");
  });

  it("stores 1 for a weekday typed as 0 and 0 for Saturday, keeping the timetable", async () => {
    const timetable = cells("a1", "mon-1", "sat-1");
    const { store } = await open({ timetable });
    type("月曜", "0");
    type("土曜", "0");
    type("日曜", "2");
    expect(field("月曜").value).toBe("1");
    expect(formButton().textContent).toBe("保存する");
    fireEvent.click(formButton());
    expect(store().settings.periodsPerDay).toEqual({ mon: 1, tue: 6, wed: 6, thu: 6, fri: 6, sat: 0, sun: 2 });
    expect(store().timetable).toBe(timetable);
    expect(savedValues().slice(2)).toEqual(["1限", "6限", "6限", "6限", "6限", "休日", "2限"]);
    expect(formButton().textContent).toBe("次へ：教育課程表 →");
  });

  it("refuses a number it cannot read, says why and keeps the store", async () => {
    const { store, router } = await open();
    const before = store().settings;
    type("学年数", "2.5");
    fireEvent.change(field("火曜"), { target: { value: "たくさん" } });
    expect(screen.getByRole("alert").textContent).toBe("整数で入れてください。");
    expect(field("学年数").getAttribute("aria-invalid")).toBe("true");
    const next = within(screen.getByRole("navigation", { name: "準備の前後の項目" })).getByRole("button");
    expect(next.textContent).toBe("保存して次へ：教育課程表 →");
    fireEvent.click(next);
    expect(store().settings).toBe(before);
    expect(router.state.location.pathname).toBe("/setup/basic");
    expect(screen.getByText("数字で入れてください。")).toBeTruthy();
    expect(document.activeElement).toBe(field("学年数"));
  });

  it("saves with the bar's button before going on, and follows settings changed elsewhere", async () => {
    const { store, router, container } = await open();
    fireEvent.change(field("学校名"), { target: { value: "県立北高校" } });
    type("学年数", "9");
    expect(field("学年数").value).toBe("6");
    fireEvent.click(within(screen.getByRole("navigation", { name: "準備の前後の項目" })).getByRole("button"));
    expect(store().settings).toMatchObject({ schoolName: "県立北高校", grades: 6 });
    await screen.findByText("page /setup/curriculum");
    await act(() => router.navigate({ to: "/setup/basic" }));
    fireEvent.change(field("学校名"), { target: { value: "書きかけ" } });
    act(() => container.dispatch({ type: "updateSettings", payload: { schoolName: "南高校" } }));
    expect(field("学校名").value).toBe("南高校");
  });
});
