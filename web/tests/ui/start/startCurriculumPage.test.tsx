// @vitest-environment jsdom
import { cleanup, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { INLINE_REQUEST } from "../../../src/app/curriculum/curriculumAnswer";
import { curriculumSamples, schoolYearOf } from "../../../src/app/curriculum/curriculumSamples";
import { readStartSummary, START_SUMMARY_KEY } from "../../../src/app/curriculum/startSummary";
import { curriculumDocuments } from "../../../src/app/curriculum/documentsContainer";
import { StartCurriculumPage } from "../../../src/ui/start/StartCurriculumPage";
import { CurriculumStartNotice } from "../../../src/ui/start/CurriculumStartNotice";
import { renderShell } from "../../helpers/renderShell";
import { gradeClass } from "../../helpers/storeFixtures";

const sample = (label: string) => curriculumSamples(schoolYearOf(new Date())).find((each) => each.label === label)!.json;
const paste = (text: string) => fireEvent.change(screen.getByLabelText("AI の返事（JSON）"), { target: { value: text } });
const BUILD = "準備データを作って、時間割を組む";

describe("the start page", () => {
  afterEach(() => {
    cleanup();
    sessionStorage.clear();
  });

  it("makes a junior-high school over the present data, after asking, and goes to build it", async () => {
    const { container, router } = await renderShell({ path: "/start/curriculum", state: { classes: [gradeClass("old")] }, pages: { "/start/curriculum": StartCurriculumPage } });
    expect(screen.getByText("手順3で JSON が読めると、ここから作れます。")).toBeTruthy();
    paste(sample("中学校"));
    expect(screen.getByText("読めました。")).toBeTruthy();
    expect(screen.getByText("週あたりの HR（学級活動）のコマ数")).toBeTruthy();
    expect(screen.getByText("週コマ数に端数の出る科目が 3 件あります。")).toBeTruthy();
    expect(screen.getByText("1年 音楽: 年45時間 → 週1.29コマ → 週1コマ")).toBeTruthy();
    expect(screen.getByText("いまのデータを置き換えます。")).toBeTruthy();
    expect((screen.getByLabelText("学校名") as HTMLInputElement).value).toBe("ひかり中学校");

    fireEvent.click(screen.getByRole("button", { name: BUILD }));
    const dialog = await screen.findByRole("alertdialog", { name: "いまのデータを置き換えて、準備データを作りますか？" });
    expect(dialog.textContent).toMatch(/学級 12、科目 12、仮の教員 \d+ 人を作り、続けて時間割を自動で組みます。/);
    fireEvent.click(within(dialog).getByRole("button", { name: "置き換えて作る" }));

    await waitFor(() => expect(router.state.location.pathname).toBe("/timetable"));
    expect(router.state.location.search).toEqual({ auto: true });
    const state = container.getState();
    expect(state.classes.map((each) => each.label)).toEqual(["1-1", "1-2", "1-3", "1-4", "2-1", "2-2", "2-3", "2-4", "3-1", "3-2", "3-3", "3-4"]);
    expect(state.subjects.find((subject) => subject.name === "学級活動")?.shortName).toBe("学活");
    expect(state.settings.schoolName).toBe("ひかり中学校");
    expect(curriculumDocuments().getState().documents.map((document) => document.name)).toContain("中学校 教育課程表");
    const lines = readStartSummary(sessionStorage);
    expect(lines[0]).toMatch(/^学級 12、科目 12、仮の教員 \d+ 人、教室 \d+ 室、授業 \d+ 件（週 \d+ コマ）を作りました。$/);
    expect(lines).toContain("端数: 1年 音楽: 年45時間 → 週1.29コマ → 週1コマ");
    expect(lines.filter((line) => line.startsWith("端数: "))).toHaveLength(3);
    expect(screen.getByText("準備データを作りました。時間割を組みます。")).toBeTruthy();
  });

  it("cannot build while every class count is 0, settles typed numbers into their range, and asks the assistant to write a file list out", async () => {
    await renderShell({ path: "/start/curriculum", pages: { "/start/curriculum": StartCurriculumPage } });
    paste(sample("高校・普通科"));
    for (const select of screen.getAllByRole("combobox").filter((each) => each.closest(".start-column"))) fireEvent.change(select, { target: { value: "0" } });
    expect(screen.getByText("クラスの数がすべて 0 です。どれかの列を 1 以上にしてください。")).toBeTruthy();
    expect((screen.getByRole("button", { name: BUILD }) as HTMLButtonElement).disabled).toBe(true);
    expect(screen.getByText("クラスの数と時限数を 1 以上にすると、押せるようになります。")).toBeTruthy();

    const load = screen.getByLabelText("教員1人あたりの持ちコマ数の目安") as HTMLInputElement;
    fireEvent.change(load, { target: { value: "99.6" } });
    fireEvent.blur(load);
    expect(load.value).toBe("30");
    const monday = screen.getByLabelText("月") as HTMLInputElement;
    fireEvent.change(monday, { target: { value: "" } });
    fireEvent.blur(monday);
    expect([monday.value, screen.getByText(/^週の枠は/).textContent]).toEqual(["0", "週の枠は 24 コマです（下の時限数の合計）。列ごとの週コマ数は、HR の分を含みます。"]);

    paste('{"files": ["sandbox:/mnt/data/tables.json"]}');
    expect(screen.getByText("読めませんでした。")).toBeTruthy();
    expect((screen.getByLabelText("AI に本文へ書き直してもらうときは、次の文を同じチャットに貼ってください") as HTMLTextAreaElement).value).toBe(INLINE_REQUEST);
    expect(screen.queryByRole("button", { name: BUILD })).toBeNull();
  });

  it("chooses the grades of three entrance years, and all grades when years are not told apart", async () => {
    await renderShell({ path: "/start/curriculum", pages: { "/start/curriculum": StartCurriculumPage } });
    paste(sample("高校・専門学科（表3枚）"));
    const labels = () => [...document.querySelectorAll(".start-column label")].map((label) => label.textContent);
    expect(labels()).toEqual(["1年 普通科", "1年 商業科", "2年 普通科", "2年 商業科", "3年 普通科", "3年 商業科"]);
    fireEvent.change(screen.getByLabelText("今年度の1年生の入学年度"), { target: { value: "" } });
    expect(screen.getByText("同じ学年・学科の列が、2つ以上の表から選ばれています（6 列）。")).toBeTruthy();
    expect(screen.getAllByText("1年・2年・3年の列を使います。")).toHaveLength(3);
  });
});

describe("the start notice", () => {
  afterEach(() => {
    cleanup();
    sessionStorage.clear();
  });

  it("shows the stored lines until it is closed", async () => {
    sessionStorage.setItem(START_SUMMARY_KEY, JSON.stringify(["学級 2 を作りました。"]));
    await renderShell({ path: "/timetable", pages: { "/timetable": CurriculumStartNotice } });
    expect(screen.getByRole("heading", { name: "教育課程表から準備データを作りました" })).toBeTruthy();
    expect(screen.getByText("学級 2 を作りました。")).toBeTruthy();
    expect(screen.getByRole("link", { name: "「科目ごとの決まり」" }).getAttribute("href")).toContain("/setup/rules");
    fireEvent.click(screen.getByRole("button", { name: "この知らせを閉じる" }));
    expect(screen.queryByRole("heading", { name: "教育課程表から準備データを作りました" })).toBeNull();
    expect(sessionStorage.getItem(START_SUMMARY_KEY)).toBeNull();
  });

  it("shows nothing for an unreadable key", async () => {
    sessionStorage.setItem(START_SUMMARY_KEY, "{not json");
    await renderShell({ path: "/timetable", pages: { "/timetable": CurriculumStartNotice } });
    expect(screen.queryByRole("heading", { name: "教育課程表から準備データを作りました" })).toBeNull();
  });
});
