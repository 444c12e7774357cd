// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { toggleSlot } from "../../../src/app/setup/weekSlots";
import { defaultSettings, type TimeSlot } from "../../../src/model";
import { WeekGrid } from "../../../src/ui/setup/WeekGrid";

function Grid({ initial = [] }: { initial?: TimeSlot[] }) {
  const [selected, setSelected] = useState(initial);
  const settings = { ...defaultSettings(), periodsPerDay: { mon: 6, tue: 4, wed: 0, thu: 0, fri: 0, sat: 2, sun: 0 } };
  return (
    <>
      <span id="grid-title">授業を入れない時間</span>
      <WeekGrid settings={settings} selected={selected} labelledBy="grid-title" onToggle={(slot) => setSelected(toggleSlot(selected, slot))} />
    </>
  );
}

const cell = (name: string) => screen.getByRole("button", { name });

describe("the week grid", () => {
  afterEach(cleanup);

  it("has one labelled toggle per period of each day, the days headed by their letters", () => {
    render(<Grid />);
    expect(screen.getByRole("group", { name: "授業を入れない時間" })).toBeTruthy();
    expect(screen.getAllByRole("button").map((button) => button.getAttribute("aria-label"))).toEqual([
      ...[1, 2, 3, 4, 5, 6].map((period) => `月曜${period}限`),
      ...[1, 2, 3, 4].map((period) => `火曜${period}限`),
      "土曜1限",
      "土曜2限",
    ]);
    expect(cell("月曜1限").textContent).toBe("1限");
    expect(screen.getByText("日")).toBeTruthy();
  });

  it("toggles a period when pressed", () => {
    render(<Grid />);
    fireEvent.click(cell("火曜3限"));
    expect(cell("火曜3限").getAttribute("aria-pressed")).toBe("true");
    fireEvent.click(cell("火曜3限"));
    expect(cell("火曜3限").getAttribute("aria-pressed")).toBe("false");
  });

  it("is one Tab stop; the arrow keys move between periods and over days without any", () => {
    render(<Grid />);
    expect(screen.getAllByRole("button").filter((button) => button.tabIndex === 0)).toEqual([cell("月曜1限")]);
    cell("月曜1限").focus();
    const press = (key: string) => fireEvent.keyDown(document.activeElement!, { key });
    press("ArrowDown");
    press("ArrowDown");
    expect(document.activeElement).toBe(cell("月曜3限"));
    press("ArrowRight");
    press("ArrowDown");
    press("ArrowRight");
    expect(document.activeElement).toBe(cell("土曜2限"));
    press("ArrowUp");
    press("ArrowUp");
    expect(document.activeElement).toBe(cell("土曜1限"));
    expect(cell("土曜1限").tabIndex).toBe(0);
    expect(cell("月曜1限").tabIndex).toBe(-1);
  });
});
