// @vitest-environment jsdom
import { cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { classOf } from "../../app/setup/classOf";
import { ClassesPage } from "../../../src/ui/setup/classes/ClassesPage";
import { cells } from "../../helpers/storeFixtures";
import { renderSetupPage } from "./renderSetupPage";

const program = { id: "cp-1", name: "1年普通科", subjectHours: { a: 4, b: 3, c: 2 } };

const open = (state = {}) => renderSetupPage("/setup/classes", ClassesPage, state);
const bulk = () => within(screen.getByRole("region", { name: "一括追加" }));
const rows = () => within(screen.getByRole("region", { name: "登録済み学級" })).queryAllByRole("listitem");
const addClasses = (grade: string, count: string, programName?: string) => {
  fireEvent.change(bulk().getByLabelText("学年"), { target: { value: grade } });
  fireEvent.change(bulk().getByLabelText("クラス数"), { target: { value: count } });
  if (programName !== undefined) {
    const choice = bulk().getByLabelText("課程") as HTMLSelectElement;
    const option = within(choice).getByRole("option", { name: programName }) as HTMLOptionElement;
    fireEvent.change(choice, { target: { value: option.value } });
  }
  fireEvent.click(bulk().getByRole("button", { name: "追加" }));
};

describe("classes", () => {
  afterEach(cleanup);

  it("adds classes in bulk into the gaps of their grade, following the chosen program", async () => {
    const { store } = await open({ coursePrograms: [program], classes: [classOf(1, 1), classOf(1, 3)] });
    expect(screen.getByRole("region", { name: "一括追加" })).toBeTruthy();
    expect((bulk().getByLabelText("クラス数") as HTMLInputElement).value).toBe("3");
    addClasses("1", "3", "1年普通科");
    expect(store().classes.map((entry) => [entry.label, entry.courseProgramId])).toEqual([
      ["1-1", undefined],
      ["1-3", undefined],
      ["1-2", "cp-1"],
      ["1-4", "cp-1"],
      ["1-5", "cp-1"],
    ]);
    expect(rows().map((row) => row.querySelector(".setup-row-title")?.textContent)).toEqual(["1-1", "1-2", "1-3", "1-4", "1-5"]);
    expect(rows()[1]!.textContent).toContain("1学年 2組");
    expect(rows()[1]!.textContent).toContain("9コマ / 課程表で管理");
    expect(rows()[0]!.textContent).toContain("課程未設定");
  });

  it.each([
    ["", "", 1, 1],
    ["0", "0", 1, 1],
    ["5", "20", 3, 12],
  ])("reads grade %j and count %j as grade %d with %d classes", async (grade, count, expectedGrade, expectedCount) => {
    const { store } = await open();
    addClasses(grade, count);
    expect(store().classes).toHaveLength(expectedCount);
    expect(new Set(store().classes.map((entry) => entry.grade))).toEqual(new Set([expectedGrade]));
  });

  it("refuses a count it cannot read and keeps the store", async () => {
    const { store } = await open();
    const before = store().classes;
    addClasses("1", "2.5");
    expect(screen.getByRole("alert").textContent).toBe("整数で入れてください。");
    expect(store().classes).toBe(before);
    expect(document.activeElement).toBe(bulk().getByLabelText("クラス数"));
  });

  it("renames as typed, restores grade-number for a cleared name, and empties the timetable", async () => {
    const { store } = await open({ classes: [classOf(2, 4)], timetable: cells("a1", "mon-1") });
    const name = within(rows()[0]!).getByLabelText("クラス名");
    fireEvent.change(name, { target: { value: " 特進 " } });
    expect(store().classes[0]!.label).toBe(" 特進 ");
    expect(store().timetable).toEqual([]);
    fireEvent.blur(name);
    expect(store().classes[0]!.label).toBe("特進");
    fireEvent.change(name, { target: { value: "  " } });
    fireEvent.blur(name);
    expect(store().classes[0]!.label).toBe("2-4");
  });

  it("attaches a program and removes it again with 未設定", async () => {
    const { store } = await open({ classes: [classOf(1, 1)], coursePrograms: [program] });
    const choice = within(rows()[0]!).getByLabelText("課程");
    fireEvent.change(choice, { target: { value: "cp-1" } });
    expect(store().classes[0]!.courseProgramId).toBe("cp-1");
    fireEvent.change(choice, { target: { value: "" } });
    expect("courseProgramId" in store().classes[0]!).toBe(false);
  });

  it("deletes at once, leaving lessons alone, with the focus on the next row", async () => {
    const lesson = { id: "a1", classIds: ["c1-1"], subjectId: "s", teacherIds: [], roomId: "", weeklyPeriods: 1, fixedSlots: [], avoidSameDay: false };
    const { store } = await open({ classes: [classOf(1, 1), classOf(1, 2)], assignments: [lesson] });
    expect(within(rows()[0]!).queryByLabelText("課程")).toBeNull();
    fireEvent.click(within(rows()[0]!).getByRole("button", { name: "1-1を削除" }));
    expect(store().classes.map((entry) => entry.id)).toEqual(["c1-2"]);
    expect(store().assignments).toEqual([lesson]);
    expect(document.activeElement).toBe(within(rows()[0]!).getByRole("button", { name: "1-2を削除" }));
    fireEvent.click(within(rows()[0]!).getByRole("button", { name: "1-2を削除" }));
    expect(screen.getByText("まだ学級がありません。")).toBeTruthy();
    expect(document.activeElement).toBe(screen.getByRole("heading", { name: "登録済み学級" }));
  });
});
