import { describe, expect, it } from "vitest";
import { fixedPlacement, type FeatureCounts } from "../../../src/app/checks";
import { buildStatus } from "../../../src/app/progress/buildStatus";
import type { BuildReport } from "../../../src/app/solve";
import { buildingMessage, elapsedText } from "../../../src/app/timetable/buildOverlay";
import { appliedNotice, generatorNotice, rebuildRequest } from "../../../src/app/timetable/buildNotices";
import { readBuildMethod, writeBuildMethod, newMethodUsable } from "../../../src/app/timetable/buildMethod";
import { resultSummary, shortLessons } from "../../../src/app/timetable/buildResults";
import { planSubjectFix, subjectsInUse, withoutAnyFixedSlot } from "../../../src/app/timetable/bulkFixing";
import { consecutiveLimitText, ignoredFeatureParts } from "../../../src/app/timetable/methodNotes";
import { fixedLine, summaryLine, timetableFigures } from "../../../src/app/timetable/pageFigures";
import { proposalFigures, proposalIsStale, type Proposal } from "../../../src/app/timetable/proposal";
import { canUndo, undoPointFor } from "../../../src/app/timetable/undoPoint";
import { indexRecords } from "../../../src/app/checks";
import type { Store } from "../../../src/model";
import { assignment, cells, gradeClass, slot, store, subject, teacher } from "../../helpers/storeFixtures";

/** One class, two lessons of 2 periods; the second fixed on Monday 1. */
function smallSchool(timetable: Store["timetable"] = []): Store {
  return store({
    classes: [gradeClass("c1", "1-1")],
    subjects: [subject("s1", "数学"), subject("s2", "英語")],
    teachers: [teacher("t1")],
    assignments: [
      assignment("ma", { classIds: ["c1"], subjectId: "s1", teacherIds: ["t1"], weeklyPeriods: 2 }),
      assignment("en", { classIds: ["c1"], subjectId: "s2", weeklyPeriods: 2, fixedSlots: [slot("mon-1")] }),
    ],
    timetable,
  });
}

const figureTexts = (theStore: Store) =>
  timetableFigures(buildStatus(theStore)).map((figure) => `${figure.label} ${figure.value} ${figure.unit}${figure.state ? ` ${figure.state}` : ""}`);

describe("figures and the summary line", () => {
  it.each([
    {
      name: "no timetable yet",
      school: smallSchool(),
      figures: ["配置済み 0 ／ 全 4 コマ", "置けなかった 0 コマ", "衝突 0 件"],
      summary: "まだ組んでいません。「自動で組む」を押すと、時間割ができます。",
      fixed: "",
    },
    {
      name: "everything placed",
      school: smallSchool([...cells("ma", "mon-2", "tue-1"), ...cells("en", "mon-1", "tue-2")]),
      figures: ["配置済み 4 ／ 全 4 コマ", "置けなかった 0 コマ 問題なし", "衝突 0 件 問題なし"],
      summary: "4 コマをすべて置けました。衝突はありません。",
      fixed: "固定のコマは、すべて決めた場所にあります。",
    },
    {
      name: "one missing, one clash, the fixed one elsewhere",
      school: smallSchool([...cells("ma", "mon-2"), ...cells("en", "mon-2", "tue-2")]),
      figures: ["配置済み 3 ／ 全 4 コマ", "置けなかった 1 コマ 要確認", "衝突 2 件 要確認"],
      summary: "3 コマを置いてあります。置けなかったコマが 1 コマあります。衝突が 2 件あります。",
      fixed: "固定のうち 1 コマは、決めた場所に置かれていません。",
    },
  ])("$name", ({ school, figures, summary, fixed }) => {
    const status = buildStatus(school);
    expect(figureTexts(school)).toEqual(figures);
    expect(summaryLine(status, true)).toBe(summary);
    expect(fixedLine(status.hasTimetable, fixedPlacement(school.assignments, school.timetable))).toBe(fixed);
  });

  it("asks for the setup first when there is nothing to build, and drops the total without lessons", () => {
    const empty = store();
    expect(summaryLine(buildStatus(empty), false)).toBe("まだ組めません。先に準備を済ませてください。");
    expect(figureTexts(empty)[0]).toBe("配置済み 0 コマ");
  });
});

describe("notices after a build", () => {
  const fixed = (total: number, missing: number) =>
    ({ total, inPlace: total - missing, missing: Array.from({ length: missing }, () => ({ assignmentId: "x", slot: slot("mon-1") })) });
  it.each([
    [fixed(0, 0), 0, "時間割を組みました（720 コマを配置）。", "時間割を組みました（720 コマを配置）。"],
    [fixed(3, 0), 0, "時間割を組みました（720 コマを配置。固定の 3 コマは、決めた場所にあります）。", "時間割を組みました（720 コマを配置）。固定の 3 コマは、決めた場所にあります。"],
    [fixed(3, 2), 5, "時間割を組みました（720 コマを配置）。固定のうち 2 コマは、決めた場所に置けませんでした。", "時間割を組みました（720 コマを配置）。置けなかったコマが 5 コマあります。固定のうち 2 コマは、決めた場所に置けませんでした。"],
  ])("fixed %o, unplaced %d", (placement, unplaced, generator, applied) => {
    expect(generatorNotice(720, placement)).toBe(generator);
    expect(appliedNotice(720, unplaced, placement)).toBe(applied);
  });

  it("asks before the older method rebuilds, naming the fixed periods when there are some", () => {
    expect(rebuildRequest(0).body).toEqual(["いまの時間割は、新しく組んだ結果に置き換わります。手で入れ替えた所も組み直されます。"]);
    expect(rebuildRequest(4)).toEqual({
      title: "時間割を組み直しますか？",
      body: ["いまの時間割は、新しく組んだ結果に置き換わります。手で入れ替えた所も組み直されます。", "固定してある 4 コマは、決めた場所から動かしません。"],
      confirmLabel: "組み直す",
    });
  });
});

describe("undo and the proposal", () => {
  const current = cells("ma", "mon-1");
  const produced = cells("ma", "tue-1");

  it("offers no undo for a result applied over an empty timetable", () => {
    expect(undoPointFor([], produced, [])).toBeNull();
  });

  it("undoes only while the timetable is the one the result produced", () => {
    const undo = undoPointFor(current, produced, ["w"])!;
    expect(canUndo(produced, undo)).toBe(true);
    expect(canUndo([...produced], undo)).toBe(false);
  });

  it.each([
    ["unchanged", (school: Store) => school, false],
    ["after a hand edit", (school: Store) => ({ ...school, timetable: [...school.timetable] }), true],
    ["after the lessons changed", (school: Store) => ({ ...school, assignments: [...school.assignments] }), true],
  ])("a proposal is stale %s: %s", (_case, change, stale) => {
    const school = smallSchool(current);
    const proposal = { baseTimetable: school.timetable, baseAssignments: school.assignments } as unknown as Proposal;
    expect(proposalIsStale(change(school), proposal)).toBe(stale);
  });

  it("shows the cells a proposal changes and removes, its totals and its time", () => {
    const report = { changedCells: cells("a", "mon-1"), removedCells: cells("a", "mon-2", "mon-3"), placedPeriods: 718, requiredPeriods: 720, unplacedPeriods: 2 } as unknown as BuildReport;
    expect(proposalFigures({ report, ms: 1234 } as Proposal).map((figure) => `${figure.label} ${figure.value}`)).toEqual([
      "前と変わるコマ 1 コマ（ほかに、外れるコマ 1）",
      "置けたコマ 718 ／ 720 コマ",
      "置けなかったコマ 2 コマ",
      "計算の時間 1.2 秒",
    ]);
  });
});

describe("fixing a subject and unfixing everything", () => {
  it.each([
    ["no cells", smallSchool(), "s1", { kind: "nothing", notice: "「数学」のコマは、まだ置かれていません。" }],
    ["all fixed", smallSchool(cells("en", "mon-1")), "s2", { kind: "nothing", notice: "「英語」の置かれているコマは、すでにすべて固定です。" }],
  ])("says so when there is nothing to fix: %s", (_case, school, subjectId, plan) => {
    expect(planSubjectFix(school, school.subjects.find((entry) => entry.id === subjectId)!)).toEqual(plan);
  });

  it("fixes the placed periods not fixed yet, after asking with the counts", () => {
    const school = smallSchool([...cells("en", "mon-1", "wed-3", "wed-3")]);
    const plan = planSubjectFix(school, school.subjects[1]!);
    if (plan.kind !== "fix") throw new Error(plan.notice);
    expect(plan.request).toEqual({
      title: "「英語」のコマを固定しますか？",
      body: ["いま置かれている「英語」の 2 コマのうち、まだ固定していない 1 コマを固定します。", "固定したコマは、もう一度自動で組んでも動きません。あとから外せます。"],
      confirmLabel: "1 コマを固定する",
    });
    expect(plan.assignments[1]!.fixedSlots).toEqual([slot("mon-1"), slot("wed-3")]);
    expect(plan.assignments[0]).toBe(school.assignments[0]);
    expect(plan.notice).toBe("「英語」の 1 コマを固定しました。");
  });

  it("offers only subjects in use, and unfixing keeps lessons without fixed slots as they are", () => {
    const school = { ...smallSchool(), subjects: [...smallSchool().subjects, subject("s3", "書道")] };
    expect(subjectsInUse(school).map((entry) => entry.name)).toEqual(["数学", "英語"]);
    const unfixed = withoutAnyFixedSlot(school.assignments);
    expect(unfixed.map((entry) => entry.fixedSlots)).toEqual([[], []]);
    expect(unfixed[0]).toBe(school.assignments[0]);
  });
});

describe("build settings and method notes", () => {
  it.each([
    [[], "3コマ以上は続けない"],
    [[4, 4], "4コマ以上は続けない"],
    [[2, 5, 3], "2〜5コマ以上は続けない"],
  ])("limits consecutive lessons of teachers %o as %s", (limits, text) => {
    expect(consecutiveLimitText(limits.map((limit, at) => ({ ...teacher(`t${at}`), maxConsecutiveLessons: limit })))).toBe(text);
  });

  it("lists only the features the older method ignores that are in use", () => {
    const counts: FeatureCounts = { sessions: 2, rooms: 0, links: 4, pullouts: 1, total: 6 };
    expect(ignoredFeatureParts(counts, 3)).toEqual(["続きコマ 2 件", "同時に動かす授業 4 件", "続きの決まり 3 件", "取り出しの決まり 1 件"]);
    expect(ignoredFeatureParts({ sessions: 0, rooms: 0, links: 0, pullouts: 0, total: 0 }, 0)).toEqual([]);
  });

  it.each([
    ["old", "old"],
    ["new", "new"],
    ["something", "new"],
    [null, "new"],
  ])("reads the stored method %s as %s", (stored, method) => {
    const storage = { getItem: () => stored, setItem: () => {} };
    expect(readBuildMethod(() => storage)).toBe(method);
  });

  it("falls back to the new method when storage cannot be read or written", () => {
    const broken = () => {
      throw new Error("denied");
    };
    expect(readBuildMethod(broken)).toBe("new");
    expect(() => writeBuildMethod("old", broken)).not.toThrow();
    expect([newMethodUsable("new", "unknown"), newMethodUsable("new", "no"), newMethodUsable("old", "yes")]).toEqual([true, false, false]);
  });
});

describe("the building overlay and the result texts", () => {
  it.each([
    [0, "条件を確かめながら、置き方を探しています。", "かかった時間: 0.0秒"],
    [3999, "条件を確かめながら、置き方を探しています。", "かかった時間: 4.0秒"],
    [4000, "重ならない置き方を試しています。", "かかった時間: 4.0秒"],
    [8250, "全部のコマを置ける組み合わせを、続けて探しています。", "かかった時間: 8.3秒"],
    [60000, "全部のコマを置ける組み合わせを、続けて探しています。", "かかった時間: 60.0秒"],
  ])("after %d ms", (ms, message, elapsed) => {
    expect(buildingMessage(ms)).toBe(message);
    expect(elapsedText(ms)).toBe(elapsed);
  });

  it("sums up the new method's result and lists lessons short of periods", () => {
    const report = { unplacedPeriods: 0, precheck: ["p"], notes: ["n1", "n2"] } as unknown as BuildReport;
    expect(resultSummary(report, 2345)).toBe("新しい組み方の結果（2.3 秒・すべて置けました・知らせ 3 件）");
    expect(resultSummary({ ...report, unplacedPeriods: 4, precheck: [], notes: [] }, 900)).toBe("新しい組み方の結果（0.9 秒・置けなかった 4 コマ）");
    const school = smallSchool(cells("ma", "mon-2", "mon-2"));
    expect(shortLessons(school, indexRecords(school))).toEqual(["1-1 数学：あと 1 コマ", "1-1 英語：あと 2 コマ"]);
  });
});
