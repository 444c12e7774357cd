import { describe, expect, it } from "vitest";
import {
  addRoomEdit,
  chooseExtraRoom,
  chooseMainRoom,
  mergePreview,
  mergeRoomsEdit,
  removeRoomEdit,
  renameRoomEdit,
  roomTexts,
  setLessonRooms,
  withRooms,
} from "../../../src/app/rooms";
import { roomIdsOf, type Assignment } from "../../../src/model";
import { assignment, cells, room, store } from "../../helpers/storeFixtures";
import { special, viewsSchool } from "../../helpers/viewsSchool";

const rooms = (a: Assignment | undefined) => (a ? { roomId: a.roomId, roomIds: a.roomIds } : undefined);

describe("setting the rooms of a lesson", () => {
  it.each([
    [["b"], { roomId: "b", roomIds: undefined }],
    [["b", "", "b"], { roomId: "b", roomIds: undefined }],
    [["b", "c", "b"], { roomId: "b", roomIds: ["b", "c"] }],
    [[], { roomId: "", roomIds: [] }],
  ])("%j", (ids, expected) => {
    const lesson = assignment("a", { roomId: "x", roomIds: ["x", "y"] });
    expect(rooms(withRooms(lesson, ids))).toEqual(expected);
  });

  it("changes only that lesson and keeps the rooms", () => {
    const school = viewsSchool();
    const edit = setLessonRooms(school, "math-1", ["lab"]);
    expect(edit.rooms).toEqual(school.rooms);
    expect(edit.assignments.filter((a, at) => a !== school.assignments[at]).map((a) => a.id)).toEqual(["math-1"]);
  });

  it.each([
    ["no room", ["a", "b"], "", []],
    ["a new main room keeps the rooms used with the old one", ["a", "b"], "c", ["c", "b"]],
    ["an extra room becomes the main room", ["a", "b", "c"], "b", ["b", "c"]],
  ])("choosing %s", (_name, chosen, main, expected) => {
    expect(chooseMainRoom(chosen, main)).toEqual(expected);
  });

  it("adds and takes away rooms used together", () => {
    expect(chooseExtraRoom(["a"], "b", true)).toEqual(["a", "b"]);
    expect(chooseExtraRoom(["a", "b", "c"], "b", false)).toEqual(["a", "c"]);
  });
});

describe("removing a room", () => {
  it("takes it out of every lesson; a lesson left without rooms has none, the others keep theirs", () => {
    const school = viewsSchool();
    const edit = removeRoomEdit(school, "music-room");
    expect(edit.rooms.map((r) => r.id)).toEqual(["hr", "gym", "lab"]);
    const byId = new Map(edit.assignments.map((a) => [a.id, a]));
    expect(rooms(byId.get("music-1"))).toEqual({ roomId: "", roomIds: [] });
    expect(rooms(byId.get("pe-joint"))).toEqual({ roomId: "gym", roomIds: undefined });
    expect(byId.get("math-1")).toBe(school.assignments[0]);
    expect(roomTexts.removeRoomMessage("音楽室", 2)).toBe("「音楽室」を消しました。2 件の授業から教室を外しました。");
    expect(roomTexts.removeRoomMessage("予備室", 0)).toBe("「予備室」を消しました。");
  });
});

describe("merging rooms", () => {
  function gyms() {
    return store({
      settings: { ...store().settings, periodsPerDay: { mon: 2, tue: 0, wed: 0, thu: 0, fri: 0, sat: 0, sun: 0 } },
      rooms: [special("gym1", "体育館1"), special("gym2", "体育館2"), special("gym", "体育館"), room("hr", "HR")],
      assignments: [
        assignment("p1", { roomId: "gym1", weeklyPeriods: 2 }),
        assignment("p2", { roomId: "gym2", weeklyPeriods: 1 }),
        assignment("both", { roomId: "gym1", roomIds: ["gym1", "gym", "hr"], weeklyPeriods: 1 }),
        assignment("other", { roomId: "hr", weeklyPeriods: 1 }),
      ],
      timetable: [...cells("p1", "mon-1", "mon-2"), ...cells("p2", "mon-1"), ...cells("both", "mon-2")],
    });
  }

  it("moves every lesson of the sources to the target, each room once, and deletes the emptied sources", () => {
    const school = gyms();
    const { edit, moved } = mergeRoomsEdit(school, ["gym1", "gym2"], "gym", true);
    expect(moved).toBe(3);
    expect(edit.rooms.map((r) => r.id)).toEqual(["gym", "hr"]);
    expect(edit.assignments.map(roomIdsOf)).toEqual([["gym"], ["gym"], ["gym", "hr"], ["hr"]]);
    expect(edit.assignments[3]).toBe(school.assignments[3]);
    expect(mergeRoomsEdit(school, ["gym1"], "gym", false).edit.rooms).toHaveLength(4);
  });

  it("never merges the target into itself", () => {
    const { edit, moved } = mergeRoomsEdit(gyms(), ["gym", "gym2"], "gym", true);
    expect(moved).toBe(1);
    expect(edit.rooms.map((r) => r.id)).toEqual(["gym1", "gym", "hr"]);
  });

  it("previews the overlaps and the needed periods of the target", () => {
    const school = gyms();
    const preview = mergePreview(school, ["gym1", "gym2"], "gym", true);
    // mon-1: p1 and p2 meet in 体育館; mon-2: p1 and both.
    expect([preview.moved, preview.overlapNow, preview.overlapAfter, preview.requiredAfter, preview.totalPeriods]).toEqual([
      3, 0, 2, 4, 2,
    ]);
    const texts = { sources: roomTexts.sourceNames(["体育館1", "体育館2"]), target: "体育館", hasTimetable: true, removeSources: true };
    expect(roomTexts.mergeStatus(preview, texts)).toEqual({
      text: "授業 3 件が移ります。移したあとに重なるコマ: 2 コマ（いまは 0 コマ）。移り先を使う授業は週 4 コマ／全 2 コマ。",
      warning: true,
    });
    expect(roomTexts.mergeRequest(preview, texts)).toEqual({
      title: "授業を「体育館」へ移しますか？",
      body: [
        "「体育館1」「体育館2」を使う授業 3 件を、「体育館」へ移します。",
        "移したあと、「体育館」で重なるコマは 2 コマです（いまは 0 コマ）。重なっても移せます。重なりは、表と衝突の数に出ます。",
        "「体育館」を使う授業は、合わせて週 4 コマになります（1週間は全 2 コマ）。1週間のコマ数を超えるので、重ならずには置けません。",
        "空になった「体育館1」「体育館2」は消します。",
        "移した直後なら「元に戻す」で戻せます。",
      ],
      confirmLabel: "重なり 2 コマのまま移す",
      danger: true,
    });
    expect(roomTexts.mergeMessage(preview, texts)).toBe(
      "「体育館1」「体育館2」の授業 3 件を「体育館」へ移しました。「体育館」の重なりは 2 コマです。",
    );
  });

  it("asks plainly when nothing gets worse and no timetable exists", () => {
    const school = { ...gyms(), timetable: [] };
    const preview = mergePreview(school, ["gym2"], "hr", false);
    const texts = { sources: "「体育館2」", target: "HR", hasTimetable: false, removeSources: false };
    const request = roomTexts.mergeRequest(preview, texts);
    expect(request.confirmLabel).toBe("移す");
    expect(request.danger).toBeUndefined();
    expect(request.body.slice(1)).toEqual([
      "まだ時間割が無いので、重なるコマの数は出せません。",
      "「HR」を使う授業は、合わせて週 3 コマになります（1週間は全 2 コマ）。1週間のコマ数を超えるので、重ならずには置けません。",
      "「体育館2」は、空のまま残します。",
      "移した直後なら「元に戻す」で戻せます。",
    ]);
    expect(roomTexts.mergeStatus(preview, texts).text).toBe("授業 1 件が移ります。移り先を使う授業は週 3 コマ／全 2 コマ。");
    expect(roomTexts.mergeMessage(preview, texts)).toBe("「体育館2」の授業 1 件を「HR」へ移しました。");
  });
});

describe("adding and renaming rooms", () => {
  it("adds a room with a trimmed name and a new id, and nothing for a blank name", () => {
    const school = viewsSchool();
    const edit = addRoomEdit(school, "  第2理科室 ", "special")!;
    expect(edit.rooms.at(-1)).toEqual({ id: expect.stringMatching(/^room-/), name: "第2理科室", type: "special" });
    expect(addRoomEdit(school, "  ", "normal")).toBeNull();
  });

  it("renames and retypes a room, keeping the type when none is given", () => {
    const school = viewsSchool();
    expect(renameRoomEdit(school, "hr", " 1年教室 ", "special")!.rooms[0]).toEqual({ id: "hr", name: "1年教室", type: "special" });
    expect(renameRoomEdit(school, "gym", "体育館A")!.rooms[2]).toEqual({ id: "gym", name: "体育館A", type: "special" });
    expect(renameRoomEdit(school, "gym", "")).toBeNull();
  });
});
