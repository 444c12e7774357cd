// @vitest-environment jsdom
import { cleanup, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { defaultSettings } from "../../../src/model";
import { TeachersPage } from "../../../src/ui/setup/teachers/TeachersPage";
import { assignment, cells, gradeClass, slot, subject, teacher } from "../../helpers/storeFixtures";
import { renderSetupPage } from "./renderSetupPage";

const open = (state = {}) => renderSetupPage("/setup/teachers", TeachersPage, state);
const form = () => within(screen.getByRole("region", { name: /^教員を(追加|編集)$/ }));
const list = () => within(screen.getByRole("region", { name: "登録済み教員" }));
/** The row's own button, which loads the teacher into the form. */
const row = (name: string) => list().getByRole("button", { name: new RegExp(`^${name}(?!を削除)`) });
const fill = (label: string, value: string) => fireEvent.change(form().getByLabelText(label), { target: { value } });

describe("teachers", () => {
  afterEach(cleanup);

  it("adds a teacher with subject, links, homeroom, duty, years, limit and unavailable periods", async () => {
    const settings = { ...defaultSettings(), periodsPerDay: { ...defaultSettings().periodsPerDay, tue: 7 } };
    const { store } = await open({
      settings,
      subjects: [{ ...subject("s1", "数学I", "数学"), shortName: "数I" }],
      classes: [gradeClass("c1", "1-1")],
      timetable: cells("a1", "mon-1"),
    });
    expect(list().getByText("まだ教員がありません。")).toBeTruthy();
    fill("氏名", " 山田 花子 ");
    fill("教科", "数学");
    fireEvent.click(form().getByLabelText("数学 / 数学I"));
    fill("担任クラス（任意）", "c1");
    fill("分掌（任意）", "教務部長");
    fill("年次（任意）", "5");
    const limits = form().getByLabelText("同一授業の連続上限");
    expect(within(limits).getAllByRole("option").map((option) => option.textContent)).toEqual(
      [3, 4, 5, 6, 7].map((limit) => `${limit}コマ以上連続にしない`),
    );
    fireEvent.change(limits, { target: { value: "4" } });
    fireEvent.click(form().getByRole("button", { name: "月曜1限" }));
    fireEvent.click(form().getByRole("button", { name: "火曜7限" }));
    fireEvent.click(form().getByRole("button", { name: "追加" }));

    expect(store().teachers).toEqual([
      {
        id: expect.stringMatching(/^teacher-/),
        name: "山田 花子",
        subject: "数学",
        subjectIds: ["s1"],
        unavailableSlots: [slot("mon-1"), slot("tue-7")],
        maxConsecutiveLessons: 4,
        homeroomClassId: "c1",
        committee: "教務部長",
        yearsOfService: 5,
      },
    ]);
    expect(store().timetable).toEqual([]);
    expect((form().getByLabelText("氏名") as HTMLInputElement).value).toBe("");
    expect(document.activeElement).toBe(form().getByLabelText("氏名"));
    const row = list().getAllByRole("listitem")[0]!;
    expect(row.textContent).toContain("連続上限: 4コマ以上禁止");
    expect([...row.querySelectorAll(".setup-chip")].map((chip) => chip.textContent)).toEqual(["月1", "火7"]);
  });

  it("refuses a blank name or a bad year count with a message and keeps the store", async () => {
    const { store } = await open();
    fill("氏名", "   ");
    fireEvent.click(form().getByRole("button", { name: "追加" }));
    expect(screen.getByRole("alert").textContent).toBe("氏名を入れてください。");
    expect(document.activeElement).toBe(form().getByLabelText("氏名"));
    fill("氏名", "田中");
    fill("年次（任意）", "-1");
    fireEvent.submit(form().getByLabelText("氏名"));
    expect(screen.getByRole("alert").textContent).toBe("1 以上の整数で入れてください。");
    expect(store().teachers).toEqual([]);
  });

  it("edits a teacher from the list, removing a duty emptied, and cancels back to adding", async () => {
    const editing = { ...teacher("t1", "山田"), subject: "数学", committee: "教務部長" };
    const { store } = await open({ teachers: [editing, teacher("t2", "佐藤")] });
    fireEvent.click(row("山田"));
    expect(screen.getByRole("heading", { name: "教員を編集" })).toBeTruthy();
    expect(row("山田").getAttribute("aria-pressed")).toBe("true");
    expect(document.activeElement).toBe(form().getByLabelText("氏名"));
    fill("分掌（任意）", "");
    fireEvent.click(form().getByRole("button", { name: "更新" }));
    expect(store().teachers[0]).toEqual({ ...teacher("t1", "山田"), subject: "数学" });
    expect(screen.getByRole("heading", { name: "教員を追加" })).toBeTruthy();

    fireEvent.click(row("佐藤"));
    fireEvent.click(form().getByRole("button", { name: "キャンセル" }));
    expect((form().getByLabelText("氏名") as HTMLInputElement).value).toBe("");
    expect(form().queryByRole("button", { name: "キャンセル" })).toBeNull();
  });

  it("shows each teacher's subject line and deletes a teacher nothing uses at once, leaving edit mode", async () => {
    const subjects = [{ ...subject("s1", "数学I"), shortName: "数I" }];
    const { store } = await open({
      subjects,
      teachers: [{ ...teacher("t1", "山田"), subjectIds: ["s1", "gone"] }, teacher("t2", "佐藤")],
    });
    expect(list().getAllByRole("listitem").map((row) => row.querySelector(".setup-row-detail")?.textContent)).toEqual([
      "数I, 不明",
      "担当教科なし",
    ]);
    fireEvent.click(row("山田"));
    fireEvent.click(list().getByRole("button", { name: "山田を削除" }));
    await waitFor(() => expect(store().teachers.map((entry) => entry.id)).toEqual(["t2"]));
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(screen.getByRole("heading", { name: "教員を追加" })).toBeTruthy();
    expect(document.activeElement).toBe(list().getByRole("button", { name: "佐藤を削除" }));
  });

  it("asks before deleting a teacher whom lessons name or while a timetable is placed", async () => {
    const lesson = assignment("a1", { teacherIds: ["t1"] });
    const { store } = await open({ teachers: [teacher("t1", "山田"), teacher("t2", "佐藤")], assignments: [lesson], timetable: cells("a1", "mon-1") });
    fireEvent.click(list().getByRole("button", { name: "山田を削除" }));
    const question = await screen.findByRole("alertdialog", { name: "「山田」を消しますか？" });
    expect(question.textContent).toContain("この教員が受け持つ授業割り当てが 1 件あります。");
    expect(question.textContent).toContain("組んである時間割は空になります。");
    fireEvent.click(within(question).getByRole("button", { name: "やめる" }));
    await waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
    expect(store().teachers).toHaveLength(2);
    expect(store().timetable).toHaveLength(1);

    fireEvent.click(list().getByRole("button", { name: "山田を削除" }));
    fireEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "消す" }));
    await waitFor(() => expect(store().teachers.map((entry) => entry.id)).toEqual(["t2"]));
    expect(store().timetable).toEqual([]);
    expect(store().assignments[0]?.teacherIds).toEqual(["t1"]);
  });

  it("adds the new names of a pasted list, marking those already registered", async () => {
    const { store } = await open({ teachers: [teacher("t1", "山田")] });
    fireEvent.click(screen.getByText("まとめて貼り付けて足す"));
    const paste = screen.getByLabelText("名前リストをペースト");
    fireEvent.change(paste, { target: { value: "山田\n佐藤,理科\n\n鈴木\t数学,x" } });
    expect(screen.getByText("プレビュー (3件、うち新規 2件)")).toBeTruthy();
    expect(screen.getByText("重複").closest("tr")?.className).toBe("paste-duplicate");
    fireEvent.click(screen.getByRole("button", { name: "2名を追加する" }));
    expect(store().teachers.map((entry) => [entry.name, entry.subject])).toEqual([
      ["山田", undefined],
      ["佐藤", "理科"],
      ["鈴木", "数学,x"],
    ]);
    expect((paste as HTMLTextAreaElement).value).toBe("");
    expect(document.activeElement).toBe(paste);

    fireEvent.change(paste, { target: { value: "佐藤" } });
    expect((screen.getByRole("button", { name: "追加できる教員がいません" }) as HTMLButtonElement).disabled).toBe(true);
  });

  it("refuses an over-long paste and one without names, keeping the store", async () => {
    const { store } = await open();
    fireEvent.click(screen.getByText("まとめて貼り付けて足す"));
    const paste = screen.getByLabelText("名前リストをペースト");
    fireEvent.change(paste, { target: { value: Array.from({ length: 10_000 }, (_, at) => `教員${at}`).join("\n") } });
    expect(screen.getByRole("alert").textContent).toContain("貼り付けた内容は 10000 行あります。");
    expect((screen.getByRole("button", { name: "10000名を追加する" }) as HTMLButtonElement).disabled).toBe(true);
    expect(screen.queryAllByRole("row")).toEqual([]);
    fireEvent.change(paste, { target: { value: ",数学\n,理科" } });
    expect(screen.getByRole("alert").textContent).toBe("氏名のある行がありません。");
    expect(store().teachers).toEqual([]);
  });
});
