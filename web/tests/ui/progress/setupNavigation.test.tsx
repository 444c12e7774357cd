// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { SetupIndexPage } from "../../../src/ui/progress/SetupIndexPage";
import { SetupStepBar } from "../../../src/ui/progress/SetupStepBar";
import { PageFrame } from "../../../src/ui/shell/PageFrame";
import type { Store } from "../../../src/model";
import { renderShell } from "../../helpers/renderShell";
import { assignment, gradeClass, room, subject, teacher } from "../../helpers/storeFixtures";

const SETUP_PATHS = ["/setup/basic", "/setup/curriculum", "/setup/classes", "/setup/rooms", "/setup/teachers", "/setup/assignments"];

/** Every setup path shows a setup page frame with the steps panel, titled by its path. */
const setupPages = Object.fromEntries(
  SETUP_PATHS.map((path) => [path, () => <PageFrame setup title={`page ${path}`} lead="" />]),
);

const everythingReady: Partial<Store> = {
  classes: [gradeClass("c1")],
  subjects: [subject("s1")],
  coursePrograms: [{ id: "cp", name: "普通科", subjectHours: {} }],
  rooms: [room("r1")],
  teachers: [teacher("t1")],
  assignments: [assignment("a1")],
};

describe("the setup entry", () => {
  afterEach(cleanup);

  it.each([
    ["no data", {}, "/setup/basic"],
    ["classes only", { classes: [gradeClass("c1")] }, "/setup/curriculum"],
    ["everything done", everythingReady, "/setup/basic"],
  ])("with %s opens %s in place of itself", async (_, state, expected) => {
    const { router } = await renderShell({ path: "/setup/", state, pages: { "/setup/": SetupIndexPage, ...setupPages } });
    await screen.findByRole("heading", { name: `page ${expected}` });
    expect(router.state.location.pathname).toBe(expected);
    expect(router.history.length).toBe(1);
  });

  it("waits for the stored data, saying that it is opening", async () => {
    const { router } = await renderShell({ path: "/setup/", state: { hydrated: false }, pages: { "/setup/": SetupIndexPage } });
    expect(await screen.findByRole("heading", { name: "準備する" })).toBeTruthy();
    expect(screen.getByText("まだ済んでいない項目を開いています。")).toBeTruthy();
    expect(screen.getByText("開いています…")).toBeTruthy();
    expect(router.state.location.pathname).toBe("/setup/");
  });
});

describe("the setup-steps panel", () => {
  afterEach(cleanup);

  it("says how far the setup is and where the user is, and lists the steps when opened", async () => {
    await renderShell({ path: "/setup/classes", state: { classes: [gradeClass("c1")] }, pages: setupPages });
    const panel = await screen.findByRole("region", { name: "準備の項目" });
    const toggle = within(panel).getByRole("button");
    expect(toggle.textContent).toBe("準備の項目（6つのうち 2つ済み）いま：学級");
    expect(toggle.getAttribute("aria-expanded")).toBe("false");
    fireEvent.click(toggle);
    const links = within(panel).getAllByRole("link");
    expect(links.map((link) => link.textContent)).toEqual([
      "✓基本設定済み新規高校 / 3学年",
      "2教育課程表まだ教科0件",
      "✓学級済み1件",
      "4教室まだ0件",
      "5教員まだ0件",
      "6授業割り当てまだ0件",
      "＋科目ごとの決まり任意・まだ続き0・合同0",
      "＋続きの決まり任意・まだ決まり0・グループ0",
      "＋取り出し任意・まだ取り出し0",
      "＋先に決めるコマ任意・まだ固定0コマ",
      "＋教科任意・まだ0件",
    ]);
    expect(links.filter((link) => link.getAttribute("aria-current") === "page").map((link) => link.textContent)).toEqual([
      "✓学級済み1件",
    ]);
    await act(async () => fireEvent.click(links[3]!));
    expect(await screen.findByRole("heading", { name: "page /setup/rooms" })).toBeTruthy();
    expect(within(screen.getByRole("region", { name: "準備の項目" })).getByRole("button").getAttribute("aria-expanded")).toBe(
      "false",
    );
  });
});

describe("the previous/next bar", () => {
  afterEach(cleanup);

  const withBar = (props: Parameters<typeof SetupStepBar>[0]) => () => (
    <PageFrame setup title="page with bar" lead="">
      <SetupStepBar {...props} />
    </PageFrame>
  );

  it.each([
    [{ next: "/setup/curriculum" }, ["← はじめに", "次へ：教育課程表 →"]],
    [{ previous: "/setup/basic", next: "/setup/classes" }, ["← 前へ：基本設定", "次へ：学級 →"]],
    [{ previous: "/setup/pullout", next: "/timetable/", nextLabel: "2 組む へ進む →" }, ["← 前へ：取り出し", "2 組む へ進む →"]],
    [{ previous: "/setup/fixed", next: "/timetable" }, ["← 前へ：先に決めるコマ", "次へ：2 組む →"]],
    [{ previous: "/elsewhere" }, ["← 前へ：", undefined]],
  ])("with %o reads %o", async (props, [left, right]) => {
    await renderShell({ path: "/setup/basic", pages: { "/setup/basic": withBar(props) } });
    const bar = await screen.findByRole("navigation", { name: "準備の前後の項目" });
    const controls = [...bar.children].map((control) => control.textContent);
    expect(controls).toEqual(right === undefined ? [left] : [left, right]);
  });

  it("saves before going on, and says so while the page is dirty", async () => {
    const save = vi.fn();
    const { router } = await renderShell({
      path: "/setup/basic",
      pages: { ...setupPages, "/setup/basic": withBar({ next: "/setup/curriculum", dirty: true, save }) },
    });
    const bar = await screen.findByRole("navigation", { name: "準備の前後の項目" });
    const next = within(bar).getByRole("button");
    expect(next.textContent).toBe("保存して次へ：教育課程表 →");
    await act(async () => fireEvent.click(next));
    expect(save).toHaveBeenCalledOnce();
    await screen.findByRole("heading", { name: "page /setup/curriculum" });
    expect(router.state.location.pathname).toBe("/setup/curriculum");
  });

  it("with a save function but nothing unsaved reads as a plain next step", async () => {
    await renderShell({ path: "/setup/basic", pages: { "/setup/basic": withBar({ next: "/setup/curriculum", save: () => {} }) } });
    const bar = await screen.findByRole("navigation", { name: "準備の前後の項目" });
    expect(within(bar).getByRole("button").textContent).toBe("次へ：教育課程表 →");
  });
});
