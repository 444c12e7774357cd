import { describe, expect, it } from "vitest";
import {
  EMPTY_SUBJECT_ENTRIES,
  removeSubjectRequest,
  saveSubject,
  subjectDetails,
  subjectEntriesOf,
  subjectUse,
  type SubjectEntries,
} from "../../../src/app/setup/subjectEdits";
import type { Subject } from "../../../src/model";
import { assignment, room, store, subject } from "../../helpers/storeFixtures";

const lang: Subject = { ...subject("lang", "現代の国語", "国語"), shortName: "現国", defaultRoomId: "lib" };
const entries = (fields: Partial<SubjectEntries>): SubjectEntries => ({ ...EMPTY_SUBJECT_ENTRIES, ...fields });

describe("saving a subject", () => {
  it.each([["category"], ["name"], ["shortName"]] as const)("does nothing while the %s is blank", (blank) => {
    const full = entries({ category: "数学", name: "数学I", shortName: "数I" });
    expect(saveSubject([lang], { ...full, [blank]: "  " }, null)).toBeNull();
  });

  it("appends a new subject with the trimmed texts", () => {
    const after = saveSubject([lang], entries({ category: " 理科 ", name: " 化学 ", shortName: "化", requiresSpecialRoom: true, defaultRoomId: "lab" }), null)!;
    expect(after[0]).toBe(lang);
    expect(after[1]).toEqual({ id: expect.stringMatching(/^subject-/), category: "理科", name: "化学", shortName: "化", requiresSpecialRoom: true, defaultRoomId: "lab" });
  });

  it("replaces the five fields of the edited subject; 未設定 removes the room", () => {
    const other = subject("x");
    const after = saveSubject([lang, other], { ...subjectEntriesOf(lang), shortName: "現代文", defaultRoomId: "" }, "lang")!;
    expect(after).toEqual([{ id: "lang", category: "国語", name: "現代の国語", shortName: "現代文", requiresSpecialRoom: false }, other]);
  });
});

describe("a subject's row and deleting it", () => {
  it.each([
    ["plain", { ...lang, defaultRoomId: undefined }, "国語 · 現国"],
    ["special room and a default room", { ...lang, requiresSpecialRoom: true }, "国語 · 現国 · 特別教室 · 図書室"],
    ["a default room that was deleted", { ...lang, defaultRoomId: "gone" }, "国語 · 現国 · 不明"],
  ])("%s", (_case, record, expected) => {
    expect(subjectDetails(record, [room("lib", "図書室")])).toBe(expected);
  });

  const school = store({
    assignments: [assignment("a", { subjectId: "lang" }), assignment("b", { subjectId: "lang" }), assignment("c", { subjectId: "x" })],
    coursePrograms: [
      { id: "p1", name: "1年", subjectHours: { lang: 2 } },
      { id: "p2", name: "2年", subjectHours: { lang: 0 } },
    ],
  });

  it("counts the lessons and the programs that teach the subject", () => {
    expect(subjectUse(school, "lang")).toEqual({ lessons: 2, programs: 1 });
  });

  it.each([
    ["unused: no question", { lessons: 0, programs: 0 }, false, null],
    [
      "used by lessons and a program, with a timetable",
      { lessons: 2, programs: 1 },
      true,
      [
        "この教科を使う授業割り当てが 2 件、教育課程が 1 つあります。消しても、それらは残りますが、教科は「教科未設定」になります。授業割り当てで教科を選び直してください。",
        "組んである時間割は空になります。",
      ],
    ],
    [
      "used by a program only",
      { lessons: 0, programs: 2 },
      false,
      ["この教科を使う教育課程が 2 つあります。消しても、それらは残りますが、教科は「教科未設定」になります。授業割り当てで教科を選び直してください。"],
    ],
  ])("%s", (_case, use, hasTimetable, body) => {
    const request = removeSubjectRequest("現代の国語", use, hasTimetable);
    expect(request && request.body).toEqual(body);
    if (request) expect(request).toMatchObject({ title: "「現代の国語」を消しますか？", confirmLabel: "消す", danger: true });
  });
});
