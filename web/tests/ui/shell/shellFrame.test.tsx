// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createDefaultStore } from "../../../src/model";
import { gradeClass } from "../../helpers/storeFixtures";
import { renderShell } from "../../helpers/renderShell";

const menuButton = () => screen.getByRole("button", { name: "ファイル" });
const focused = () => document.activeElement;

describe("the file menu", () => {
  afterEach(cleanup);

  it("opens from the keyboard on its first command and moves with the arrow keys", async () => {
    await renderShell();
    fireEvent.keyDown(menuButton(), { key: "ArrowDown" });
    const menu = await screen.findByRole("menu", { name: "ファイル" });
    expect(menuButton().getAttribute("aria-expanded")).toBe("true");
    const items = within(menu).getAllByRole("menuitem");
    expect(items.map((item) => item.querySelector(".menu-item-label")?.textContent)).toEqual([
      "ファイルに書き出す",
      "ファイルから読み込む",
      "サンプルデータを入れる",
      "教育課程表から始める",
      "すべて消す",
    ]);
    expect(items[0]?.getAttribute("aria-describedby")).toBeTruthy();
    expect(within(menu).getAllByRole("separator")).toHaveLength(1);
    expect(focused()).toBe(items[0]);
    fireEvent.keyDown(focused()!, { key: "ArrowUp" });
    expect(focused()).toBe(items[4]);
    fireEvent.keyDown(focused()!, { key: "ArrowDown" });
    expect(focused()).toBe(items[0]);
    fireEvent.keyDown(focused()!, { key: "End" });
    expect(focused()).toBe(items[4]);
    fireEvent.keyDown(focused()!, { key: "Escape" });
    expect(screen.queryByRole("menu")).toBeNull();
    expect(focused()).toBe(menuButton());
    expect(menuButton().getAttribute("aria-expanded")).toBe("false");
  });

  it("closes on a pointer press outside and when the focus leaves it", async () => {
    await renderShell();
    fireEvent.click(menuButton());
    await screen.findByRole("menu");
    fireEvent.pointerDown(document.body);
    expect(screen.queryByRole("menu")).toBeNull();
    fireEvent.click(menuButton());
    const first = within(await screen.findByRole("menu")).getAllByRole("menuitem")[0]!;
    fireEvent.blur(first, { relatedTarget: screen.getByRole("link", { name: "教務 Solneaアプリ" }) });
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("keeps the export disabled until the stored data is read", async () => {
    await renderShell({ state: { hydrated: false } });
    fireEvent.click(menuButton());
    const exportItem = (await screen.findAllByRole("menuitem"))[0]!;
    expect(exportItem.getAttribute("aria-disabled")).toBe("true");
    fireEvent.click(exportItem);
    expect(screen.getByRole("menu")).toBeTruthy();
  });
});

describe("erasing everything from the menu", () => {
  afterEach(cleanup);

  async function chooseReset() {
    fireEvent.click(menuButton());
    fireEvent.click(within(await screen.findByRole("menu")).getByText("すべて消す"));
    return screen.findByRole("alertdialog", { name: "すべて消しますか？" });
  }

  it("asks with the focus on cancel; Escape answers no, keeps the data and gives the focus back", async () => {
    const { container } = await renderShell({ state: { classes: [gradeClass("c1", "1-1")] } });
    const dialog = await chooseReset();
    expect(screen.queryByRole("menu")).toBeNull();
    const buttons = within(dialog).getAllByRole("button");
    expect(buttons.map((button) => button.textContent)).toEqual(["やめる", "すべて消す"]);
    expect(focused()).toBe(buttons[0]);
    expect(document.querySelector(".app-frame")?.hasAttribute("inert")).toBe(true);
    fireEvent.keyDown(focused()!, { key: "Escape" });
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(container.getState().classes).toHaveLength(1);
    await act(async () => {});
    expect(focused()).toBe(menuButton());
  });

  it("on yes resets, says so and goes home", async () => {
    const { container, router } = await renderShell({ path: "/about", state: { classes: [gradeClass("c1", "1-1")] } });
    const dialog = await chooseReset();
    await act(async () => fireEvent.click(within(dialog).getByRole("button", { name: "すべて消す" })));
    expect(container.getState()).toMatchObject({ ...createDefaultStore(), hydrated: true });
    expect(screen.getByRole("status").textContent).toContain("すべて消しました。");
    expect(router.state.location.pathname).toBe("/");
  });
});

describe("the navigation bar", () => {
  afterEach(cleanup);

  it.each([
    ["/timetable/teacher", "見る・印刷する"],
    ["/timetable", "組む"],
    ["/about", "はじめに"],
  ])("on %s marks %s as the current step", async (path, label) => {
    await renderShell({ path });
    const nav = screen.getByRole("navigation", { name: "Solneaアプリ" });
    const current = nav.querySelectorAll('[aria-current="step"]');
    expect([...current].map((link) => link.querySelector(".nav-stage-label")?.textContent)).toEqual([label]);
    expect(nav.querySelectorAll('[aria-current="page"]')).toHaveLength(0);
  });
});

describe("the theme switch", () => {
  beforeEach(() => {
    document.documentElement.dataset.theme = "dark";
    localStorage.clear();
  });
  afterEach(() => {
    cleanup();
    vi.restoreAllMocks();
  });

  it("names the other theme, switches at once and stores the choice", async () => {
    await renderShell();
    fireEvent.click(screen.getByRole("button", { name: "明るくする" }));
    expect(document.documentElement.dataset.theme).toBe("light");
    expect(localStorage.getItem("theme")).toBe("light");
    fireEvent.click(screen.getByRole("button", { name: "暗くする" }));
    expect(localStorage.getItem("theme")).toBe("dark");
  });

  it("still switches when the choice cannot be stored", async () => {
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    await renderShell();
    fireEvent.click(screen.getByRole("button", { name: "明るくする" }));
    expect(document.documentElement.dataset.theme).toBe("light");
    expect(screen.getByRole("button", { name: "暗くする" })).toBeTruthy();
  });
});
