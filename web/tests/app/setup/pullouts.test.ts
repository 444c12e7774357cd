import { describe, expect, it } from "vitest";
import { isPullout } from "../../../src/app/checks";
import {
  allowedPeriodsText,
  editPulloutDraft,
  NEW,
  newPulloutDraft,
  pulloutPreview,
  savePullout,
  sourceSubjects,
  withGatheringClass,
  type PulloutDraft,
} from "../../../src/app/setup/pulloutForm";
import { dropPulloutRule, pulloutRows, removePullout } from "../../../src/app/setup/pulloutList";
import { normaliseAssignmentList, slotKey, type Assignment, type Store } from "../../../src/model";
import { assignment, cells, room, slot, store, subject, teacher } from "../../helpers/storeFixtures";
import { classOf } from "./classOf";

/** Grade 1 with classes 1 to 3, 数学 and 英語 in each; a Saturday of 2 periods makes 32 a week. */
function school(extra: Assignment[] = [], fields: Partial<Store> = {}): Store {
  const base = store({
    classes: [classOf(1, 1), classOf(1, 2), classOf(1, 3), classOf(2, 1)],
    subjects: [subject("ma", "数学"), subject("en", "英語"), subject("jp", "国語")],
    teachers: [teacher("t1", "佐藤"), teacher("t2", "鈴木"), teacher("t3", "高橋")],
    rooms: [room("r1", "多目的室"), room("r2", "会議室")],
    assignments: [
      assignment("ma11", { classIds: ["c1-1"], subjectId: "ma", teacherIds: ["t1"], weeklyPeriods: 4 }),
      assignment("en11", { classIds: ["c1-1"], subjectId: "en", teacherIds: ["t2"], weeklyPeriods: 3 }),
      assignment("ma12", { classIds: ["c1-2"], subjectId: "ma", teacherIds: ["t1"], weeklyPeriods: 4 }),
      assignment("ma13", { classIds: ["c1-3"], subjectId: "ma", teacherIds: ["t3"], weeklyPeriods: 4 }),
      ...extra,
    ],
    ...fields,
  });
  return { ...base, settings: { ...base.settings, periodsPerDay: { ...base.settings.periodsPerDay, sat: 2 } } };
}

const draftOf = (theStore: Store, fields: Partial<PulloutDraft>): PulloutDraft => ({ ...newPulloutDraft(theStore), ...fields });

/** The store after saving, as "applyPullout" leaves it. */
function saved(theStore: Store, draft: PulloutDraft, editedId?: string): Store {
  const { message: _message, ...payload } = savePullout(theStore, draft, editedId);
  return { ...theStore, ...payload, assignments: normaliseAssignmentList(payload.assignments) };
}

describe("the pull-out editor", () => {
  it.each<[string, Partial<PulloutDraft>, string]>([
    [
      "everything missing, in order",
      { className: " ", subjectChoice: NEW, subjectName: "", weekly: "0" },
      "まだ保存できません: 集まるクラスの名前を入れてください。 科目の名前を入れてください。 週コマ数は 1 以上にしてください。 対象のクラスを1つ以上足してください。",
    ],
    ["a decimal weekly count", { className: "A", weekly: "1.5", sources: [{ classId: "c1-1", subjectIds: ["ma"] }] }, "まだ保存できません: 週コマ数は 1 以上にしてください。"],
    ["more than the week holds", { className: "A", weekly: "３３", sources: [{ classId: "c1-1", subjectIds: ["ma"] }] }, "まだ保存できません: 週コマ数は、1週間のコマ数（32）までです。"],
    [
      "a source without subjects, and one whose class is gone",
      { classChoice: "c2-1", sources: [{ classId: "c1-1", subjectIds: [] }, { classId: "gone", subjectIds: [] }] },
      "まだ保存できません: 1-1 の抜けてよい科目を、1つ以上選んでください。 消えたクラス の抜けてよい科目を、1つ以上選んでください。",
    ],
    [
      "a draft that can be saved",
      { className: "ひまわり", weekly: "３", sources: [{ classId: "c1-1", subjectIds: ["ma", "en"] }, { classId: "c1-2", subjectIds: ["ma"] }] },
      "保存する決まり: 週3コマ。置くコマでは、1-1（数学・英語）、1-2（数学） になっていること。",
    ],
  ])("preview: %s", (_case, fields, expected) => {
    const theStore = school();
    expect(pulloutPreview(theStore, draftOf(theStore, fields))).toBe(expected);
  });

  it("offers the subjects of a class's ordinary lessons with their periods, and adds up the chosen ones", () => {
    const theStore = school([
      assignment("ma11b", { classIds: ["c1-1", "c1-2"], subjectId: "ma", weeklyPeriods: 1 }),
      assignment("other", { classIds: ["c1-1"], subjectId: "jp", weeklyPeriods: 2, pulloutSources: [] }),
    ]);
    expect(sourceSubjects(theStore, "c1-1").map(({ subject: s, weekly }) => `${s.name}${weekly}`)).toEqual(["数学5", "英語3"]);
    const source = { classId: "c1-1", subjectIds: ["en"] };
    expect(allowedPeriodsText(theStore, source, 5)).toBe("選んだ科目の授業は、合わせて週3コマです。取り出しの週5コマに足りません。");
    expect(allowedPeriodsText(theStore, source, 3)).toBe("選んだ科目の授業は、合わせて週3コマです。");
    expect(allowedPeriodsText(theStore, { ...source, subjectIds: [] }, 3)).toBe("選んだ科目の授業は、合わせて週0コマです。");
    expect(withGatheringClass(draftOf(theStore, { sources: [source, { classId: "c1-2", subjectIds: [] }] }), "c1-1").sources).toEqual([
      { classId: "c1-2", subjectIds: [] },
    ]);
  });
});

describe("saving a pull-out", () => {
  it("makes a new class after the last of its grade and a subject 取り出し, used again the next time", () => {
    const start = school();
    expect(newPulloutDraft(start).subjectChoice).toBe(NEW);
    const draft = draftOf(start, { className: " ひまわり学級 ", teacherIds: ["t3", ""], roomId: "r1", sources: [{ classId: "c1-1", subjectIds: ["ma", "ma"] }] });
    const { message } = savePullout(start, draft);
    expect(message).toBe("取り出しを作りました。「2 組む」で組むと、抜けてよい科目のコマに入ります。");
    const after = saved(start, draft);
    const created = after.classes.at(-1)!;
    expect(created).toEqual({ id: expect.stringMatching(/^class-/), grade: 1, classNum: 4, label: "ひまわり学級" });
    const pulloutSubject = after.subjects.at(-1)!;
    expect(pulloutSubject).toEqual({ id: expect.stringMatching(/^subject-/), category: "特別支援", name: "取り出し", shortName: "取り出し", requiresSpecialRoom: false });
    expect(after.assignments.at(-1)).toEqual({
      id: expect.stringMatching(/^assignment-/),
      classIds: [created.id],
      subjectId: pulloutSubject.id,
      teacherIds: ["t3"],
      roomId: "r1",
      weeklyPeriods: 2,
      fixedSlots: [],
      avoidSameDay: false,
      pulloutSources: [{ classId: "c1-1", subjectIds: ["ma"] }],
    });

    expect(newPulloutDraft(after).subjectChoice).toBe(pulloutSubject.id);
    const again = saved(after, draftOf(after, { classChoice: created.id, subjectChoice: NEW, subjectName: "取り出し", sources: [{ classId: "c1-2", subjectIds: ["ma"] }] }));
    expect(again.subjects).toHaveLength(after.subjects.length);
    expect(again.assignments.at(-1)!.subjectId).toBe(pulloutSubject.id);
    const long = saved(after, draftOf(after, { classChoice: created.id, subjectChoice: NEW, subjectName: "自立活動の時間", sources: [{ classId: "c1-2", subjectIds: ["ma"] }] }));
    expect(long.subjects.at(-1)).toMatchObject({ name: "自立活動の時間", shortName: "自立活動" });
  });

  it("edits in place: the teachers beyond two kept, fixed slots and cells cut to the weekly count", () => {
    const pullout = assignment("p", {
      classIds: ["c2-1"],
      subjectId: "jp",
      teacherIds: ["t1", "t2", "t3"],
      roomId: "r1",
      roomIds: ["r1", "r2"],
      weeklyPeriods: 3,
      fixedSlots: [slot("wed-4"), slot("mon-2"), slot("fri-1")],
      pulloutSources: [{ classId: "c1-1", subjectIds: ["ma"] }],
    });
    const start = school([pullout], { timetable: [...cells("p", "tue-1", "wed-4", "thu-3"), ...cells("ma11", "tue-1")] });
    const draft = editPulloutDraft(start, pullout);
    expect(draft).toMatchObject({ classChoice: "c2-1", subjectChoice: "jp", weekly: "3", teacherIds: ["t1", "t2"], roomId: "r1", className: "" });
    const { message } = savePullout(start, { ...draft, weekly: "2" }, "p");
    expect(message).toBe("取り出しを直しました。時間割は変えていません。「2 組む」で、決まりを守っているかを確かめてください。");
    const after = saved(start, { ...draft, weekly: "2", teacherIds: ["t2", ""] }, "p");
    expect(after.assignments.map((lesson) => lesson.id)).toEqual(["ma11", "en11", "ma12", "ma13", "p"]);
    expect(after.assignments[4]).toMatchObject({ teacherIds: ["t2", "t3"], roomId: "r1", roomIds: ["r1", "r2"], weeklyPeriods: 2 });
    expect(after.assignments[4]!.fixedSlots.map(slotKey)).toEqual(["wed-4", "mon-2"]);
    // The fixed Wednesday cell stays, then the earliest other; Thursday period 3 goes.
    expect(after.timetable.map((cell) => `${cell.assignmentId}@${slotKey(cell.slot)}`)).toEqual(["p@tue-1", "p@wed-4", "ma11@tue-1"]);

    const noRoom = saved(start, { ...draft, roomId: "" }, "p").assignments[4]!;
    expect([noRoom.roomId, noRoom.roomIds]).toEqual(["", []]);
    const otherRoom = saved(start, { ...draft, roomId: "r2" }, "p").assignments[4]!;
    expect([otherRoom.roomId, otherRoom.roomIds]).toEqual(["r2", undefined]);
  });
});

describe("the pull-outs as listed", () => {
  const pullout = (fields: Partial<Assignment>) =>
    assignment("p", { classIds: ["c2-1"], subjectId: "jp", weeklyPeriods: 5, pulloutSources: [{ classId: "c1-1", subjectIds: ["ma"] }], ...fields });

  it("shows the findings under each pull-out", () => {
    const theStore = school([pullout({ teacherIds: ["t1"], roomId: "gone", fixedSlots: [slot("mon-1"), slot("mon-1")] })]);
    const [row] = pulloutRows(theStore);
    expect(row).toEqual({
      pullout: theStore.assignments[4],
      label: "2-1 国語",
      staffing: "教員: 佐藤 ／ 教室: 消えた教室 ／ 固定 1 コマ",
      sources: "対象と、抜けてよい科目: 1-1（数学）",
      issues: ["注意: 1-1 の抜けてよい科目（数学）の授業は週4コマで、取り出し「2-1 国語」の週5コマに足りません。置けるのは4コマまでです。"],
    });
  });

  it.each<[string, Assignment[], string[]]>([
    [
      "separate lessons of one teacher: nothing can be placed",
      [pullout({ weeklyPeriods: 2, pulloutSources: [{ classId: "c1-1", subjectIds: ["ma"] }, { classId: "c1-2", subjectIds: ["ma"] }] })],
      [
        "注意: 取り出し「2-1 国語」は週2コマですが、教員の重なりを考えると、置けるのは0コマまでです。対象のクラスの抜けてよい科目の授業を同じコマにそろえると、同じ教員が2か所に要るためです。抜けてよい科目を増やすか、対象のクラスを分けて、取り出しを2つにしてください。",
      ],
    ],
    [
      "one joint lesson of both classes",
      [
        assignment("joint", { classIds: ["c1-1", "c1-2"], subjectId: "jp", teacherIds: ["t2"], weeklyPeriods: 2 }),
        pullout({ weeklyPeriods: 2, pulloutSources: [{ classId: "c1-1", subjectIds: ["jp"] }, { classId: "c1-2", subjectIds: ["jp"] }] }),
      ],
      [],
    ],
  ])("teacher clash: %s", (_case, extra, issues) => {
    const theStore = school(extra);
    expect(pulloutRows(theStore).at(-1)!.issues).toEqual(issues);
  });

  it("says how the present timetable holds it", () => {
    const base = school([pullout({ weeklyPeriods: 2, pulloutSources: [{ classId: "c1-1", subjectIds: ["ma"] }] })]);
    const lines = (timetable: Store["timetable"]) => pulloutRows({ ...base, timetable }).at(-1)!.placement;
    expect(lines(cells("p", "mon-1", "tue-1"))).toEqual({
      lines: ["いまの時間割: 2 コマを置いてあります（週 2 コマ）。", "決まりを破っている所が 2 か所あります。「2 組む」で直してください。"],
      broken: true,
    });
    expect(lines([...cells("p", "mon-1"), ...cells("ma11", "mon-1")])).toEqual({
      lines: ["いまの時間割: 1 コマを置いてあります（週 2 コマ）。", "決まりは守れています。"],
      broken: false,
    });
    expect(lines(cells("ma11", "mon-1"))).toEqual({ lines: ["いまの時間割: 0 コマを置いてあります（週 2 コマ）。"], broken: false });
    expect(lines([])).toBeUndefined();
  });

  it("removes the whole lesson, or only its rule keeping its cells", () => {
    const theStore = school([pullout({})], { timetable: [...cells("p", "mon-1"), ...cells("ma11", "mon-1")] });
    const lesson = theStore.assignments[4]!;
    const whole = removePullout(theStore, lesson, "2-1 国語");
    expect(whole.message).toBe("取り出し「2-1 国語」を、授業ごと消しました。");
    expect(whole.assignments.map((entry) => entry.id)).toEqual(["ma11", "en11", "ma12", "ma13"]);
    expect(whole.timetable).toEqual(cells("ma11", "mon-1"));
    expect(whole.classes).toBe(theStore.classes);

    const ruleOnly = dropPulloutRule(theStore, lesson, "2-1 国語");
    expect(ruleOnly.message).toBe("「2-1 国語」から、取り出しの決まりを外しました。");
    expect(ruleOnly.timetable).toBe(theStore.timetable);
    expect(isPullout(ruleOnly.assignments[4]!)).toBe(false);
    expect(pulloutRows({ ...theStore, ...ruleOnly })).toEqual([]);
  });
});
