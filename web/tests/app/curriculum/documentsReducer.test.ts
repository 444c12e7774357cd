import { describe, expect, it } from "vitest";
import {
  createCurriculumReducer,
  type CurriculumAction,
  type CurriculumState,
} from "../../../src/app/curriculum/documentsReducer";
import type { CurriculumDocument, SchoolType } from "../../../src/app/curriculum/types";
import { column, document, NOW, sequentialIds, subject, THEN } from "./documents";

function reducer() {
  return createCurriculumReducer({ now: () => NOW, newId: sequentialIds("new") });
}

const stateOf = (...documents: CurriculumDocument[]): CurriculumState => ({ documents, hydrated: true });

function run(state: CurriculumState, ...actions: CurriculumAction[]): CurriculumState {
  const reduce = reducer();
  return actions.reduce(reduce, state);
}

const only = (state: CurriculumState) => state.documents[0]!;

function create(schoolType: SchoolType, grades: number[]) {
  return only(
    run(stateOf(), {
      type: "createDocument",
      payload: { id: "d", name: "新しい書類", schoolType, gradeColumns: grades.map((grade, at) => column(`c${at + 1}`, grade)) },
    }),
  );
}

describe("creating a document from a preset", () => {
  it.each([
    ["highschool_general", 54, 2, 0],
    ["highschool_vocational", 60, 2, 0],
    ["juniorhigh", 0, 0, 12],
  ] as const)("%s has %i subject rows, %i special rows and %i junior-high rows", (kind, rows, special, junior) => {
    const created = create(kind, [1, 2, 3]);
    expect([created.rows.length, created.specialRows.length, created.jhRows.length]).toEqual([rows, special, junior]);
    expect(created).toMatchObject({ id: "d", name: "新しい書類", schoolType: kind, gradeCount: 3, createdAt: NOW, updatedAt: NOW });
  });

  it("writes the general subjects with their standard credits, 必修 where required and ASCII Roman numerals", () => {
    const created = create("highschool_vocational", [1, 2, 3]);
    const bySubject = new Map(created.rows.map((row) => [row.subject, row]));
    expect(bySubject.get("数学I")).toMatchObject({ category: "数学", standardUnits: 3, completionMethod: "必修", gradeUnits: { c1: 0, c2: 0, c3: 0 } });
    expect(bySubject.get("英語コミュニケーションIII")).toMatchObject({ standardUnits: 4, completionMethod: "" });
    expect(bySubject.get("体育")).toMatchObject({ standardUnits: 7, completionMethod: "必修" });
    expect(created.rows.filter((row) => row.completionMethod === "必修").map((row) => row.subject)).toEqual([
      "現代の国語",
      "言語文化",
      "地理総合",
      "歴史総合",
      "公共",
      "数学I",
      "体育",
      "保健",
      "英語コミュニケーションI",
      "家庭基礎",
      "情報I",
      "ビジネス基礎",
    ]);
    expect(created.rows.at(-1)).toMatchObject({ category: "商業", subject: "課題研究", standardUnits: 2 });
    expect(new Set(created.rows.map((row) => row.id)).size).toBe(60);
  });

  it("takes each column's preset value by its grade, 0 for grades past 3", () => {
    const high = create("highschool_general", [1, 2, 3, 4]);
    expect(high.gradeCount).toBe(4);
    expect(high.specialRows.map((row) => [row.label, row.gradeUnits])).toEqual([
      ["総合的な探究の時間", { c1: 0, c2: 0, c3: 0, c4: 0 }],
      ["特別活動（ホームルーム活動）", { c1: 1, c2: 1, c3: 1, c4: 0 }],
    ]);
    const junior = create("juniorhigh", [2, 3, 3]);
    expect(junior.jhRows.slice(0, 2).map((row) => [row.category, row.subject, row.gradeHours])).toEqual([
      ["国語", "", { c1: 140, c2: 105, c3: 105 }],
      ["社会", "", { c1: 105, c2: 140, c3: 140 }],
    ]);
    expect(junior.jhRows.at(-3)!.category).toBe("道徳の時間");
  });

  it("makes one column per grade 1 to 3 when none are given", () => {
    expect(create("juniorhigh", []).gradeColumns).toEqual([1, 2, 3].map((grade, at) => column(`new-${at + 1}`, grade)));
  });
});

describe("the list of documents", () => {
  const named = (id: string, name: string) => document({ id, name });

  it("replaceDocumentsByName removes every document named like an incoming one and appends them normalised", () => {
    const state = stateOf(named("a", "A"), named("b", "B"), named("a2", "A"), named("c", "C"));
    const incoming = [named("a3", "A"), { ...named("b2", "B"), gradeColumns: [] }];
    const next = run(state, { type: "replaceDocumentsByName", payload: incoming });
    expect(next.documents.map((d) => [d.id, d.name])).toEqual([["c", "C"], ["a3", "A"], ["b2", "B"]]);
    expect(next.documents[2]!.gradeColumns).toHaveLength(3);
  });

  it("importDocument appends the document normalised, without renewing its time stamp", () => {
    const legacy = { ...document({ id: "old" }), gradeColumns: [{ grade: 1 }] } as unknown as CurriculumDocument;
    const next = run(stateOf(named("a", "A")), { type: "importDocument", payload: legacy });
    expect(next.documents.map((d) => d.id)).toEqual(["a", "old"]);
    expect(next.documents[1]).toMatchObject({ gradeColumns: [column("legacy-1-0", 1)], updatedAt: THEN });
  });

  it("duplicateDocument appends a copy with new ids, its values moved to the new columns", () => {
    const original = document({
      id: "a",
      gradeColumns: [column("c1", 1), column("c2", 2)],
      rows: [subject("r", "数学", "数学I", { c1: 3, c2: 2 }, { gradeGroups: { c2: "ア" } })],
      specialRows: [{ id: "s", label: "HR", gradeUnits: { c1: 1, c2: 0 } }],
      columnTotals: { c1: 30 },
    });
    const next = run(stateOf(original), { type: "duplicateDocument", payload: { id: "a" } });
    expect(next.documents[0]).toBe(original);
    expect(next.documents[1]).toEqual({
      ...original,
      id: "new-3",
      name: "2026年度 教育課程表（コピー）",
      createdAt: NOW,
      updatedAt: NOW,
      gradeColumns: [column("new-1", 1), column("new-2", 2)],
      rows: [subject("new-4", "数学", "数学I", { "new-1": 3, "new-2": 2 }, { gradeGroups: { "new-2": "ア" } })],
      specialRows: [{ id: "new-5", label: "HR", gradeUnits: { "new-1": 1, "new-2": 0 } }],
      columnTotals: { "new-1": 30 },
    });
  });

  it("deletes and renames by id; an unknown id changes nothing", () => {
    const state = stateOf(named("a", "A"), named("b", "B"));
    expect(run(state, { type: "deleteDocument", payload: { id: "a" } }).documents.map((d) => d.id)).toEqual(["b"]);
    const renamed = run(state, { type: "renameDocument", payload: { id: "b", name: "B2" } });
    expect(renamed.documents[1]).toMatchObject({ name: "B2", updatedAt: NOW });
    expect(renamed.documents[0]).toBe(state.documents[0]);
    for (const type of ["deleteDocument", "renameDocument", "duplicateDocument"] as const) {
      expect(run(state, { type, payload: { id: "x", name: "?" } } as CurriculumAction)).toBe(state);
    }
  });

  it("hydrate normalises and marks the documents loaded; reset empties the list", () => {
    const loaded = run({ documents: [], hydrated: false }, { type: "hydrate", payload: { documents: [{ name: "x" }, 3] } });
    expect(loaded.hydrated).toBe(true);
    expect(loaded.documents.map((d) => d.name)).toEqual(["x"]);
    expect(run(loaded, { type: "reset" })).toEqual({ documents: [], hydrated: true });
  });
});

describe("columns", () => {
  const base = () =>
    document({
      gradeColumns: [column("c1", 1), column("c2", 2, "普通科")],
      rows: [subject("r", "数学", "数学I", { c1: 3, c2: 2 }, { gradeGroups: { c2: "ア" } })],
      specialRows: [{ id: "s", label: "HR", gradeUnits: { c1: 1, c2: 1 } }],
      columnTotals: { c1: 30, c2: 31 },
    });

  it.each([
    ["the payload's grade and texts", { grade: 5, department: "商業科", course: "会計" }, column("new-1", 5, "商業科", "会計"), 5],
    ["the last column's grade", undefined, column("new-1", 2), 2],
    ["a lower grade, keeping gradeCount", { grade: 1 }, column("new-1", 1), 2],
  ])("addGradeColumn takes %s and gives every row 0 for it", (_case, request, added, gradeCount) => {
    const next = only(run(stateOf(base()), { type: "addGradeColumn", payload: { docId: "doc", column: request } }));
    expect(next.gradeColumns.at(-1)).toEqual(added);
    expect(next.gradeCount).toBe(gradeCount);
    expect(next.rows[0]!.gradeUnits).toEqual({ c1: 3, c2: 2, "new-1": 0 });
    expect(next.specialRows[0]!.gradeUnits).toEqual({ c1: 1, c2: 1, "new-1": 0 });
  });

  it("addGradeColumn on a document without columns starts at grade 1", () => {
    const empty = document({ gradeColumns: [], gradeCount: 0 });
    expect(only(run(stateOf(empty), { type: "addGradeColumn", payload: { docId: "doc" } })).gradeColumns).toEqual([column("new-1", 1)]);
  });

  it("deleteGradeColumn removes the column and its values everywhere and recomputes gradeCount", () => {
    const next = only(run(stateOf(base()), { type: "deleteGradeColumn", payload: { docId: "doc", columnId: "c2" } }));
    expect(next.gradeColumns).toEqual([column("c1", 1)]);
    expect(next.gradeCount).toBe(1);
    expect(next.rows[0]).toMatchObject({ gradeUnits: { c1: 3 }, gradeGroups: {} });
    expect(next.specialRows[0]!.gradeUnits).toEqual({ c1: 1 });
    expect(next.columnTotals).toEqual({ c1: 30 });
    expect(next.updatedAt).toBe(NOW);
  });

  it("deleteGradeColumn on the only column, or an unknown one, changes nothing", () => {
    const single = stateOf(document({ gradeColumns: [column("c1", 1)] }));
    expect(run(single, { type: "deleteGradeColumn", payload: { docId: "doc", columnId: "c1" } })).toBe(single);
    const two = stateOf(base());
    expect(run(two, { type: "deleteGradeColumn", payload: { docId: "doc", columnId: "x" } })).toBe(two);
  });

  it("updateGradeColumn merges the patch and recomputes gradeCount", () => {
    const next = only(
      run(stateOf(base()), { type: "updateGradeColumn", payload: { docId: "doc", columnId: "c1", patch: { course: "理系", grade: 4 } } }),
    );
    expect(next.gradeColumns[0]).toEqual(column("c1", 4, "", "理系"));
    expect(next.gradeCount).toBe(4);
  });
});

describe("rows", () => {
  const base = () =>
    document({
      gradeColumns: [column("c1", 1), column("c2", 2)],
      rows: [subject("a", "国語", "現代の国語", { c1: 2, c2: 0 }), subject("b", "数学", "数学I", { c1: 3, c2: 0 })],
      jhRows: [{ id: "j", category: "国語", subject: "", gradeHours: { c1: 140, c2: 140 } }],
    });
  const ids = (rows: { id: string }[]) => rows.map((row) => row.id);

  it.each([
    ["right after the given row", "a", ["a", "new-1", "b"]],
    ["at the end without a row", undefined, ["a", "b", "new-1"]],
    ["at the end when the row is missing", "x", ["a", "b", "new-1"]],
  ])("addRow inserts %s", (_case, afterRowId, order) => {
    const next = only(run(stateOf(base()), { type: "addRow", payload: { docId: "doc", category: "国語", afterRowId } }));
    expect(ids(next.rows)).toEqual(order);
    expect(next.rows.find((row) => row.id === "new-1")).toEqual(subject("new-1", "国語", "", { c1: 0, c2: 0 }));
  });

  it("adds, updates and deletes special and junior-high rows like subject rows", () => {
    const next = only(
      run(
        stateOf(base()),
        { type: "addSpecialRow", payload: { docId: "doc" } },
        { type: "updateSpecialRow", payload: { docId: "doc", rowId: "new-1", patch: { label: "総合的な探究の時間" } } },
        { type: "addJHRow", payload: { docId: "doc", category: "新しい教科" } },
        { type: "addJHRow", payload: { docId: "doc", category: "国語", afterRowId: "j" } },
        { type: "updateJHRow", payload: { docId: "doc", rowId: "new-3", patch: { subject: "書写" } } },
        { type: "deleteJHRow", payload: { docId: "doc", rowId: "j" } },
        { type: "updateRow", payload: { docId: "doc", rowId: "b", patch: { gradeUnits: { c1: 4, c2: 1 }, category: "理数" } } },
        { type: "deleteRow", payload: { docId: "doc", rowId: "a" } },
      ),
    );
    expect(next.specialRows).toEqual([{ id: "new-1", label: "総合的な探究の時間", gradeUnits: { c1: 0, c2: 0 } }]);
    expect(next.jhRows.map((row) => [row.id, row.category, row.subject])).toEqual([
      ["new-3", "国語", "書写"],
      ["new-2", "新しい教科", ""],
    ]);
    expect(next.rows).toEqual([subject("b", "理数", "数学I", { c1: 4, c2: 1 })]);
  });

  it("changes nothing for an unknown row or a patch that changes nothing", () => {
    const state = stateOf(base());
    const unchanged: CurriculumAction[] = [
      { type: "updateRow", payload: { docId: "doc", rowId: "a", patch: { subject: "現代の国語", category: "国語" } } },
      { type: "updateRow", payload: { docId: "doc", rowId: "x", patch: { subject: "?" } } },
      { type: "deleteSpecialRow", payload: { docId: "doc", rowId: "a" } },
      { type: "deleteJHRow", payload: { docId: "other", rowId: "j" } },
    ];
    for (const action of unchanged) expect(run(state, action)).toBe(state);
  });
});

describe("time stamps", () => {
  it("renew updatedAt of the changed document only", () => {
    const state = stateOf(document({ id: "a" }), document({ id: "b", rows: [subject("r", "国語", "", { c1: 0, c2: 0, c3: 0 })] }));
    const actions: CurriculumAction[] = [
      { type: "addRow", payload: { docId: "b", category: "国語" } },
      { type: "updateRow", payload: { docId: "b", rowId: "r", patch: { subject: "言語文化" } } },
      { type: "addGradeColumn", payload: { docId: "b" } },
      { type: "updateGradeColumn", payload: { docId: "b", columnId: "c1", patch: { department: "普通科" } } },
      { type: "addSpecialRow", payload: { docId: "b" } },
    ];
    for (const action of actions) {
      const next = run(state, action);
      expect(next.documents[0]).toBe(state.documents[0]);
      expect(next.documents[1]!.updatedAt).toBe(NOW);
      expect(next.documents[1]!.createdAt).toBe(THEN);
    }
  });
});
