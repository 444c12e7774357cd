// @vitest-environment jsdom
import { cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { GradeClass } from "../../../src/model";
import { AssignmentsPage } from "../../../src/ui/setup/assignments/AssignmentsPage";
import { assignment, gradeClass, subject, teacher } from "../../helpers/storeFixtures";
import { renderSetupPage } from "./renderSetupPage";

const open = (state = {}) => renderSetupPage("/setup/assignments", AssignmentsPage, state);
const classes: GradeClass[] = [{ ...gradeClass("c1", "1-1"), courseProgramId: "p" }, gradeClass("c2", "1-2"), gradeClass("c3", "1-3")];
const school = {
  classes,
  subjects: [subject("bio", "生物", "理科"), subject("phys", "物理", "理科")],
  teachers: [teacher("t1", "山田")],
  coursePrograms: [{ id: "p", name: "普通科", subjectHours: {} }],
  assignments: [
    assignment("bio", { classIds: ["c1", "c2"], subjectId: "bio", weeklyPeriods: 2, linkGroup: "選択A", teacherIds: ["t1"] }),
    assignment("phys", { classIds: ["c1", "c2"], subjectId: "phys", weeklyPeriods: 3, linkGroup: "選択A", teacherIds: ["t1"] }),
    assignment("other", { classIds: ["c3"], subjectId: "phys" }),
  ],
};
const pickClass = (label: string) =>
  fireEvent.click(within(screen.getByRole("region", { name: "学級" })).getByRole("button", { name: label }));

describe("lesson assignments", () => {
  afterEach(cleanup);

  it("asks for subjects and classes first", async () => {
    await open({ classes });
    expect(screen.getByText("先に教科と学級を登録してください。")).toBeTruthy();
    expect(screen.getByRole("link", { name: "教科を登録 →" }).getAttribute("href")).toBe("/setup/curriculum");
    expect(screen.queryByRole("tablist")).toBeNull();
  });

  it("says which link groups cannot be placed, and opens an edited lesson's details with its partners", async () => {
    await open(school);
    const check = screen.getByRole("region", { name: "同時に動かす授業に、そろっていない所があります" });
    expect([...check.querySelectorAll("li")].map((li) => li.textContent)).toEqual([
      "同時に動かす授業（「1-1・1-2 生物」、「1-1・1-2 物理」）の週コマ数がそろっていません。同じコマに置くので、週コマ数を同じにしてください。",
      "同時に動かす授業（「1-1・1-2 生物」、「1-1・1-2 物理」）に、同じ教員（教員「山田」）が入っています。同じコマに2つの授業は教えられません。",
    ]);

    fireEvent.click(screen.getByRole("button", { name: "生物を編集" }));
    const editor = within(screen.getByRole("region", { name: "授業を編集" }));
    expect(editor.getByText("いま: 同時に動かす授業1件")).toBeTruthy();
    const partners = editor.getByRole("group", { name: /^同時に動かす授業/ });
    expect(within(partners).getAllByRole("checkbox").map((box) => [box.parentElement!.textContent, (box as HTMLInputElement).checked])).toEqual([
      ["1-1・1-2 物理（週 3 コマ・山田）", true],
    ]);
    expect(editor.getAllByRole("alert").map((alert) => alert.textContent)).toEqual([
      "「1-1・1-2 物理」は週 3 コマです。この授業（週 2 コマ）と同じにしてください。",
      "「1-1・1-2 物理」と、担当（山田）が同じです。同じコマに2つの授業は教えられません。",
    ]);
    fireEvent.click(editor.getByLabelText("ほかのクラスの授業も出す"));
    expect(within(partners).getAllByRole("checkbox")).toHaveLength(2);

    // 1-2 is one of the lesson's classes: the editor stays; 1-3 is not: it closes.
    pickClass("1-2");
    expect(screen.getByRole("region", { name: "授業を編集" })).toBeTruthy();
    pickClass("1-3");
    expect(screen.queryByRole("region", { name: "授業を編集" })).toBeNull();
  });

  it("says when a teacher has no lessons and a class's program has no subjects", async () => {
    await open({ ...school, teachers: [teacher("t1", "山田"), teacher("t2", "佐藤")] });
    fireEvent.click(screen.getByRole("tab", { name: "教員別" }));
    expect(screen.getByText("担当合計").parentElement!.textContent).toBe("担当合計5コマ");
    fireEvent.click(within(screen.getByRole("region", { name: "教員" })).getByRole("button", { name: "佐藤" }));
    expect(screen.getByText("この教員に紐づく授業はまだ登録されていません。")).toBeTruthy();

    fireEvent.click(screen.getByRole("tab", { name: "クイック割り当て" }));
    expect(screen.getByText("カリキュラムに科目が設定されていません。")).toBeTruthy();
    pickClass("1-2");
    expect(screen.getByText("このクラスにはカリキュラムが設定されていません。")).toBeTruthy();
  });
});
