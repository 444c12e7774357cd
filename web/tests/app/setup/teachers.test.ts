import { describe, expect, it } from "vitest";
import { pastedTeachers, teacherFrom } from "../../../src/app/setup/pastedTeachers";
import {
  consecutiveLimitChoices,
  EMPTY_TEACHER_FORM,
  teacherFormOf,
  teacherFromForm,
  teacherSubjectText,
  type TeacherForm,
} from "../../../src/app/setup/teacherForm";
import type { Teacher } from "../../../src/model";
import { slot, subject, teacher } from "../../helpers/storeFixtures";

describe("pasted teacher rows", () => {
  it.each([
    ["山田 花子", { name: "山田 花子", subject: "" }],
    ["  佐藤 一郎  ", { name: "佐藤 一郎", subject: "" }],
    ["佐藤 一郎,理科", { name: "佐藤 一郎", subject: "理科" }],
    ["佐藤 一郎\t数学,x", { name: "佐藤 一郎", subject: "数学,x" }],
    ["鈴木 次郎\t 英語 \t担任", { name: "鈴木 次郎", subject: "英語" }],
    ["高橋, 国語 ,3年", { name: "高橋", subject: "国語" }],
  ])("%j reads as %o", (line, row) => {
    expect(pastedTeachers(line, []).rows).toEqual([{ ...row, duplicate: false }]);
  });

  it("skip empty lines and lines without a name; mark names already registered", () => {
    const preview = pastedTeachers("\n  \n,数学\n ,理科\n山田\r\n田中,国語\n田中", [teacher("t1", "山田")]);
    expect(preview.rows.map((row) => [row.name, row.duplicate])).toEqual([
      ["山田", true],
      ["田中", false],
      ["田中", false],
    ]);
    expect(preview.newRows).toHaveLength(2);
    expect(pastedTeachers(",数学\n\t", []).problem).toBe("氏名のある行がありません。");
  });

  it("make records with no links, no slots, the default limit, and a subject only when given", () => {
    expect(teacherFrom({ name: "田中", subject: "" })).toEqual({
      id: expect.stringMatching(/^teacher-/),
      name: "田中",
      subjectIds: [],
      unavailableSlots: [],
      maxConsecutiveLessons: 3,
    });
    expect(teacherFrom({ name: "田中", subject: "国語" }).subject).toBe("国語");
  });
});

describe("the teacher form", () => {
  const form = (fields: Partial<TeacherForm>): TeacherForm => ({ ...EMPTY_TEACHER_FORM, ...fields });

  it("adds a trimmed record with only the optional fields that were given", () => {
    const made = teacherFromForm(
      form({ name: " 山田 花子 ", subject: " 数学 ", committee: "  ", years: "5", unavailableSlots: [slot("mon-1")] }),
    );
    expect(made).toEqual({
      teacher: {
        id: expect.stringMatching(/^teacher-/),
        name: "山田 花子",
        subject: "数学",
        subjectIds: [],
        unavailableSlots: [slot("mon-1")],
        maxConsecutiveLessons: 3,
        yearsOfService: 5,
      },
    });
  });

  it("updates the edited record, removing optional fields emptied and keeping unknown members", () => {
    const editing = {
      ...teacher("t1", "山田"),
      subject: "数学",
      committee: "教務部長",
      homeroomClassId: "c1",
      yearsOfService: 3,
      note: "kept",
    } as Teacher;
    const loaded = teacherFormOf(editing);
    expect(loaded).toMatchObject({ committee: "教務部長", homeroomClassId: "c1", years: "3" });
    const made = teacherFromForm({ ...loaded, committee: "", homeroomClassId: "", years: "", maxConsecutiveLessons: 5 }, editing);
    expect(made).toEqual({
      teacher: { ...teacher("t1", "山田"), subject: "数学", maxConsecutiveLessons: 5, note: "kept" },
    });
  });

  it.each([
    [{ name: "  " }, { name: "氏名を入れてください。" }],
    [{ name: "山田", years: "0" }, { years: "1 以上の整数で入れてください。" }],
    [{ name: "山田", years: "-2" }, { years: "1 以上の整数で入れてください。" }],
    [{ name: "山田", years: "2.5" }, { years: "整数で入れてください。" }],
    [{ name: "", years: "五" }, { name: "氏名を入れてください。", years: "数字で入れてください。" }],
  ])("refuses %o with %o", (fields, problems) => {
    expect(teacherFromForm(form(fields))).toEqual({ problems });
  });

  it.each([
    [6, 3, [3, 4, 5, 6]],
    [7, 3, [3, 4, 5, 6, 7]],
    [2, 3, [3]],
    [6, 8, [3, 4, 5, 6, 8]],
    [6, 0, [0, 3, 4, 5, 6]],
  ])("with %d periods on the longest day and the limit %d offers %j", (largest, current, choices) => {
    expect(consecutiveLimitChoices(largest, current)).toEqual(choices);
  });

  it.each([
    [{ subject: " 数学 ", subjectIds: ["s1"] }, "数学"],
    [{ subject: " ", subjectIds: ["s1", "gone", "s2"] }, "数I, 不明, 物理"],
    [{}, "担当教科なし"],
  ])("shows %o in the list as %j", (fields, text) => {
    const subjects = new Map([
      ["s1", { ...subject("s1", "数学I"), shortName: "数I" }],
      ["s2", subject("s2", "物理")],
    ]);
    expect(teacherSubjectText({ ...teacher("t1"), ...fields }, subjects)).toBe(text);
  });
});
