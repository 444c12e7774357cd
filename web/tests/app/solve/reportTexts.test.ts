import { describe, expect, it } from "vitest";
import { indexRecords } from "../../../src/app/checks";
import { eventTable } from "../../../src/app/solve/events";
import type { Issue, Unplaced } from "../../../src/app/solve/problem";
import { eventLabel, precheckText, resourceLabel, unplacedText } from "../../../src/app/solve/reportTexts";
import { assignment, gradeClass, room, store, subject, teacher } from "../../helpers/storeFixtures";

const index = indexRecords(
  store({
    classes: [gradeClass("c1", "1-1"), gradeClass("c2", "1-2")],
    subjects: [subject("math", "数学")],
    teachers: [teacher("t1", "山田")],
    rooms: [room("r1", "理科室")],
    assignments: [
      assignment("a", { classIds: ["c1"], subjectId: "math" }),
      assignment("b", { classIds: ["c1", "c2"], subjectId: "math" }),
      assignment("c", { subjectId: "x" }),
      assignment("d", { classIds: ["c2"], subjectId: "math" }),
    ],
  }),
);
const events = eventTable({
  events: [
    { id: "a", sessions: [1], members: ["a"] },
    { id: "link:L", sessions: [2], members: ["a", "b", "c"] },
    { id: "link:M", sessions: [1], members: ["a", "b", "c", "d", "zz"] },
    { id: "bare", sessions: [1] },
  ],
});

describe("report texts", () => {
  it.each([
    ["a", "1-1 数学"],
    ["link:L", "1-1 数学＋1-1・1-2 数学＋クラスなし 授業"],
    ["link:M", "1-1 数学＋1-1・1-2 数学＋クラスなし 授業 ほか2件"],
    ["bare", "授業"],
    ["d", "1-2 数学"],
  ])("event %s is labelled %s", (eventId, label) => {
    expect(eventLabel(index, events, eventId)).toBe(label);
  });

  it.each([
    ["t:t1", "教員「山田」"],
    ["t:gone", "教員「gone」"],
    ["c:c2", "クラス「1-2」"],
    ["r:r1", "教室「理科室」"],
    ["r:x", "教室「x」"],
    ["hall", "hall"],
  ])("resource %s is %s", (resourceId, label) => {
    expect(resourceLabel(index, resourceId)).toBe(label);
  });

  it.each<[Omit<Unplaced, "eventId" | "session">, string]>([
    [{ reason: "noPlace", length: 1 }, "「1-1 数学」の1コマを置けませんでした。授業を入れない時間をよけると、置ける場所がありません。"],
    [{ reason: "blockedByFixed", length: 2 }, "「1-1 数学」の2コマ続きを置けませんでした。固定のコマに、場所をふさがれています。"],
    [{ reason: "pulloutNoCover", length: 1 }, "「1-1 数学」の1コマを置けませんでした。取り出しの決まり: 対象のクラスがすべて抜けてよい科目の授業になるコマを、作れませんでした。"],
    [{ reason: "noCommonSlot", length: 1 }, "「1-1 数学」の1コマを置けませんでした。教員・クラス・教室が同時に空くコマがありません。"],
    [
      {
        reason: "resourceFull",
        length: 3,
        tightest: [
          { resourceId: "c:c1", free: 0 },
          { resourceId: "t:t1", free: 1 },
          { resourceId: "r:r1", free: 1 },
          { resourceId: "c:c2", free: 4 },
        ],
      },
      "「1-1 数学」の3コマ続きを置けませんでした。空きコマが足りない教員・クラス・教室があります。 空きが少ない: クラス「1-1」（空き 0 コマ）、教員「山田」（空き 1 コマ）、教室「理科室」（空き 1 コマ）",
    ],
  ])("unplaced %j", (fields, text) => {
    const unplaced: Unplaced = { eventId: "a", session: 0, ...fields };
    expect(unplacedText(index, events, unplaced)).toBe(text);
  });

  const issue = (kind: string, fields: Partial<Issue> = {}): Issue => ({ kind, fatal: true, ...fields });
  it.each([
    [issue("resourceOverload", { resourceId: "t:t1", need: 31, have: 30 }), "教員「山田」 は、使えるコマが 30 コマなのに、授業が 31 コマあります。"],
    [issue("resourceOverload", { resourceId: "t:t1" }), "教員「山田」 は、使えるコマが ? コマなのに、授業が ? コマあります。"],
    [issue("fixedOutOfRange", { eventId: "a", day: "mon", period: 7 }), "固定のコマ「1-1 数学」が、時限の枠の外にあります。"],
    [issue("fixedUnavailable", { eventId: "a", resourceId: "t:t1", day: "tue", period: 2 }), "固定のコマ「1-1 数学」が、教員「山田」 の授業を入れない時間に入っています（火 2限）。"],
    [issue("fixedUnavailable", { eventId: "a", resourceId: "t:t1" }), "固定のコマ「1-1 数学」が、教員「山田」 の授業を入れない時間に入っています。"],
    [issue("fixedConflict", { eventId: "a", day: "mon", period: 1 }), "固定のコマどうしが重なっています: 「1-1 数学」（月 1限）。どちらかの固定を外してください。"],
    [issue("noPlace", { eventId: "link:L" }), "「1-1 数学＋1-1・1-2 数学＋クラスなし 授業」は、授業を入れない時間をよけると、置ける場所がありません。"],
    [issue("noPlaceAfterFixed", { eventId: "a" }), "「1-1 数学」は、固定のコマを置くと、置ける場所がなくなります。"],
    [issue("pulloutNoAllowed", { eventId: "a", resourceId: "c:c2" }), "取り出し「1-1 数学」の対象のクラス「1-2」に、抜けてよい科目の授業が1つもありません。準備の「取り出し」で、抜けてよい科目を見直してください。"],
    [issue("pulloutShort", { eventId: "a", resourceId: "c:c2", need: 3, have: 2 }), "取り出し「1-1 数学」は週 3 コマですが、対象のクラス「1-2」の抜けてよい科目の授業は週 2 コマしかありません。置けるのは 2 コマまでです。"],
    [issue("pulloutFixedConflict", { eventId: "a", resourceId: "c:c2", day: "wed", period: 4 }), "固定した取り出し「1-1 数学」のコマ（水 4限）に、対象のクラス「1-2」の、抜けてよい科目でない授業が固定されています。どちらかの固定を外してください。"],
    [issue("somethingNew", { eventId: "a", resourceId: "r:r1" }), "「1-1 数学」（教室「理科室」）に、組めない理由があります。"],
    [issue("somethingNew"), "「?」に、組めない理由があります。"],
  ])("precheck issue %j", (theIssue, text) => {
    expect(precheckText(index, events, theIssue)).toBe(text);
  });
});
