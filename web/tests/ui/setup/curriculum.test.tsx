// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { CourseProgram } from "../../../src/model";
import { CurriculumPage } from "../../../src/ui/setup/curriculum/CurriculumPage";
import { cells, subject } from "../../helpers/storeFixtures";
import { renderSetupPage } from "./renderSetupPage";

const subjects = [subject("s1", "数学I", "数学"), subject("s2", "物理", "理科"), subject("s3", "数学A", "数学")];
const general = (subjectHours: Record<string, number> = {}): CourseProgram => ({ id: "cp-1", name: "1年普通科", subjectHours });

const open = (state = {}) => renderSetupPage("/setup/curriculum", CurriculumPage, state);
const programs = () => within(screen.getByRole("region", { name: "課程・学科" }));
const middle = () => within(screen.getByRole("region", { name: "課程の科目" }));
const palette = () => within(screen.getByRole("region", { name: /科目パレット/ }));
/** A keyboard press: the browser's click from Enter or Space carries no pointer count. */
const pressKey = (element: HTMLElement) => fireEvent.click(element, { detail: 0 });
const dataTransfer = () => ({ setData: () => {}, dropEffect: "", effectAllowed: "" });

describe("the curriculum screen", () => {
  afterEach(cleanup);

  it("starts with no program, offers the common departments and adds one selected", async () => {
    const { store } = await open();
    expect(programs().getByText("まだ課程がありません。")).toBeTruthy();
    expect(middle().getByText("左から課程を選ぶか、新しい課程を追加してください。")).toBeTruthy();
    expect(palette().getByText("下のフォームから科目を追加してください。")).toBeTruthy();
    screen.getByRole("button", { name: "普通科" }).focus();
    fireEvent.click(screen.getByRole("button", { name: "普通科" }));
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "理数科" }));
    expect(store().coursePrograms).toEqual([{ id: expect.stringMatching(/^cp-/), name: "普通科", subjectHours: {} }]);
    expect(programs().getByRole("button", { name: "普通科 0h" }).getAttribute("aria-pressed")).toBe("true");
    expect((middle().getByLabelText("課程名") as HTMLInputElement).value).toBe("普通科");
    expect(screen.queryByRole("button", { name: "普通科" })).toBeNull();
  });

  it("adds a program by name with Enter, refuses a blank one and cancels with Escape", async () => {
    const { store } = await open();
    fireEvent.click(screen.getByRole("button", { name: "+ 課程を追加" }));
    const name = programs().getByLabelText("課程名");
    expect(document.activeElement).toBe(name);
    fireEvent.keyDown(name, { key: "Enter" });
    expect(screen.getByRole("alert").textContent).toBe("課程名を入れてください。");
    expect(store().coursePrograms).toEqual([]);
    fireEvent.change(name, { target: { value: " 1年普通科 " } });
    fireEvent.keyDown(name, { key: "Enter" });
    expect(store().coursePrograms.map((program) => program.name)).toEqual(["1年普通科"]);
    fireEvent.click(screen.getByRole("button", { name: "+ 課程を追加" }));
    fireEvent.keyDown(programs().getByLabelText("課程名"), { key: "Escape" });
    expect(programs().queryByLabelText("課程名")).toBeNull();
    expect(store().coursePrograms).toHaveLength(1);
  });

  it("shows the program by category with subtotals, the total and the week's shortage", async () => {
    await open({ subjects, coursePrograms: [general({ s1: 4, s2: 20, s3: 4 })] });
    expect(screen.getByText(/^週あたりの授業数は/).textContent).toBe(
      "週あたりの授業数は 30 コマですが、この課程の合計は 28 時間です。課程表の合計が不足しています。",
    );
    const table = middle().getByRole("table");
    expect(within(table).getAllByRole("row").map((row) => row.textContent)).toEqual([
      "科目名週時数",
      "数学",
      "⠿数学I",
      "⠿数学A",
      "小計8",
      "理科",
      "⠿物理",
      "小計20",
    ]);
    expect(middle().getByText("この課程の合計: 28時間")).toBeTruthy();
    expect(palette().getByText("すべての科目が追加済みです。")).toBeTruthy();
  });

  it("limits the hours typed to 1 to 10 and refuses what is not a whole number", async () => {
    const { store } = await open({ subjects, coursePrograms: [general({ s1: 4 })] });
    const hours = middle().getByLabelText("数学Iの週時数") as HTMLInputElement;
    const type = (text: string) => {
      fireEvent.change(hours, { target: { value: text } });
      fireEvent.blur(hours);
    };
    type("12");
    expect(store().coursePrograms[0]!.subjectHours.s1).toBe(10);
    type("0");
    expect(store().coursePrograms[0]!.subjectHours.s1).toBe(1);
    type("2.5");
    expect(middle().getByRole("alert").textContent).toBe("整数で入れてください。");
    expect(store().coursePrograms[0]!.subjectHours.s1).toBe(1);
  });

  it("moves subjects in and out with the keyboard; one taken out comes back with 1 hour", async () => {
    const { store } = await open({ subjects, coursePrograms: [general({ s1: 4 })], timetable: cells("a1", "mon-1") });
    pressKey(middle().getByRole("button", { name: "数学Iをパレットに戻す" }));
    expect(store().coursePrograms[0]!.subjectHours).toEqual({ s1: 0 });
    expect(store().timetable).toEqual([]);
    expect(middle().getByText("右の科目パレットからドラッグしてください")).toBeTruthy();
    fireEvent.click(palette().getByRole("button", { name: "数学Iを課程に追加" }));
    expect(store().coursePrograms[0]!.subjectHours).toEqual({ s1: 1 });
    expect(document.activeElement).toBe(palette().getByRole("button", { name: "数学Aを課程に追加" }));
    // A pointer's press on the handle does not take the subject out: it is for dragging.
    fireEvent.click(middle().getByRole("button", { name: "数学Iをパレットに戻す" }), { detail: 1 });
    expect(store().coursePrograms[0]!.subjectHours).toEqual({ s1: 1 });

    const choice = palette().getByLabelText("教科選択で追加");
    expect(within(choice).getAllByRole("option").map((option) => option.textContent)).toEqual(["理科 / 物理", "数学 / 数学A"]);
    fireEvent.change(choice, { target: { value: "s3" } });
    fireEvent.click(palette().getByRole("button", { name: "選択した科目を追加" }));
    expect(store().coursePrograms[0]!.subjectHours).toEqual({ s1: 1, s3: 1 });
  });

  it("drags a palette subject into the program and a row back to the palette", async () => {
    const { store } = await open({ subjects, coursePrograms: [general({ s1: 4 })] });
    fireEvent.dragStart(palette().getByRole("button", { name: "物理を課程に追加" }), { dataTransfer: dataTransfer() });
    const program = screen.getByRole("region", { name: "課程の科目" });
    expect(within(program).getByText("ここにドロップして追加")).toBeTruthy();
    fireEvent.dragOver(program, { dataTransfer: dataTransfer() });
    fireEvent.drop(program, { dataTransfer: dataTransfer() });
    expect(store().coursePrograms[0]!.subjectHours).toEqual({ s1: 4, s2: 1 });

    fireEvent.dragStart(middle().getByRole("button", { name: "数学Iをパレットに戻す" }), { dataTransfer: dataTransfer() });
    expect(palette().getByText("← 戻す")).toBeTruthy();
    const drop = palette().getByText("ここにドロップして削除");
    fireEvent.dragOver(drop, { dataTransfer: dataTransfer() });
    fireEvent.drop(drop, { dataTransfer: dataTransfer() });
    expect(store().coursePrograms[0]!.subjectHours).toEqual({ s1: 0, s2: 1 });
  });

  it("keeps the old name for a blank one and deletes a program after asking", async () => {
    const { store } = await open({ subjects, coursePrograms: [general({ s1: 4 }), { id: "cp-2", name: "理数科", subjectHours: {} }] });
    const name = middle().getByLabelText("課程名") as HTMLInputElement;
    fireEvent.change(name, { target: { value: "  " } });
    fireEvent.blur(name);
    expect(name.value).toBe("1年普通科");
    expect(store().coursePrograms[0]!.name).toBe("1年普通科");
    fireEvent.change(name, { target: { value: " 2年普通科" } });
    fireEvent.blur(name);
    expect(store().coursePrograms[0]!.name).toBe("2年普通科");

    fireEvent.click(middle().getByRole("button", { name: "課程を削除" }));
    const dialog = await screen.findByRole("alertdialog", { name: "「2年普通科」を消しますか？" });
    expect(within(dialog).getByText("この課程に入れた科目と週のコマ数が消えます。組んである時間割も空になります。")).toBeTruthy();
    await act(async () => fireEvent.click(within(dialog).getByRole("button", { name: "消す" })));
    expect(store().coursePrograms.map((program) => program.id)).toEqual(["cp-2"]);
    expect(programs().getByRole("button", { name: "理数科 0h" }).getAttribute("aria-pressed")).toBe("true");
  });

  it("adds preset subjects with their short names until none is left", async () => {
    const { store } = await open({ subjects: [subject("x", "体育", "保健体育")] });
    fireEvent.click(palette().getByRole("button", { name: "よく使う科目" }));
    fireEvent.click(palette().getByRole("button", { name: "保健体育 +1" }));
    fireEvent.click(palette().getByRole("button", { name: "外国語 +6" }));
    expect(store().subjects.slice(1, 3).map(({ category, name, shortName }) => [category, name, shortName])).toEqual([
      ["保健体育", "保健", "保健"],
      ["外国語", "英語コミュニケーションI", "英語コムI"],
    ]);
    expect((palette().getByRole("button", { name: "保健体育 追加済み" }) as HTMLButtonElement).disabled).toBe(true);
    expect(document.activeElement).toBe(palette().getByRole("button", { name: "よく使う科目" }));
  });

  it("makes one subject with the small form, into the palette and with a new category", async () => {
    const { store } = await open({ subjects: [subject("s1", "数学I", "数学")], coursePrograms: [general()] });
    const name = palette().getByLabelText("科目名");
    fireEvent.change(name, { target: { value: "総合実践演習" } });
    fireEvent.submit(name);
    expect(store().subjects[1]).toMatchObject({ category: "数学", name: "総合実践演習", shortName: "総合実践" });
    expect(store().coursePrograms[0]!.subjectHours).toEqual({});
    expect(document.activeElement).toBe(name);

    fireEvent.change(palette().getByLabelText("教科"), { target: { value: "\u0000new" } });
    fireEvent.change(name, { target: { value: "課題研究" } });
    expect((palette().getByRole("button", { name: "追加" }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.change(palette().getByLabelText("新しい教科名"), { target: { value: "工業" } });
    fireEvent.change(palette().getByLabelText("短縮名"), { target: { value: "課研" } });
    fireEvent.click(palette().getByRole("button", { name: "追加" }));
    expect(store().subjects[2]).toMatchObject({ category: "工業", name: "課題研究", shortName: "課研" });
    expect((palette().getByLabelText("教科") as HTMLSelectElement).value).toBe("工業");
  });

  it("pastes rows from a spreadsheet, skipping names already registered", async () => {
    const { store } = await open({ subjects });
    const opener = palette().getByRole("button", { name: "📋 貼り付けで一括追加" });
    opener.focus();
    fireEvent.click(opener);
    const dialog = screen.getByRole("dialog", { name: "📋 一括貼り付け" });
    const text = within(dialog).getByLabelText("貼り付ける内容");
    expect(document.activeElement).toBe(text);
    fireEvent.change(text, { target: { value: "数学\t数学I\t数I\n数学\n国語\t論理国語\n" } });
    expect(within(dialog).getByText("プレビュー（2件追加 / 1件スキップ（重複））")).toBeTruthy();
    expect(within(dialog).getAllByRole("row").slice(1).map((row) => row.textContent)).toEqual([
      "数学数学I数I重複",
      "教科数学数学追加",
      "国語論理国語論理国語追加",
    ]);
    fireEvent.click(within(dialog).getByRole("button", { name: "2件を追加" }));
    expect(store().subjects.slice(3).map((entry) => entry.name)).toEqual(["数学", "論理国語"]);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(opener);
  });

  it("closes the paste dialog with Escape or a press outside, adding nothing from a long paste", async () => {
    const { store } = await open({ subjects });
    fireEvent.click(palette().getByRole("button", { name: "📋 貼り付けで一括追加" }));
    const dialog = screen.getByRole("dialog");
    fireEvent.change(within(dialog).getByLabelText("貼り付ける内容"), {
      target: { value: Array.from({ length: 10_000 }, (_, at) => `教科\t科目${at}`).join("\n") },
    });
    expect(within(dialog).getByRole("alert").textContent).toContain("一度に足せるのは 500 行までです。");
    expect((within(dialog).getByRole("button", { name: "10000件を追加" }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.keyDown(dialog, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
    fireEvent.click(palette().getByRole("button", { name: "📋 貼り付けで一括追加" }));
    fireEvent.pointerDown(document.body);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(store().subjects).toHaveLength(3);
  });
});
