import { describe, expect, it } from "vitest";
import { normaliseDocuments } from "../../../src/app/curriculum/normalise";
import { sequentialIds } from "./documents";

const load = (documents: unknown) => normaliseDocuments(documents, sequentialIds("new"));

describe("loading stored documents", () => {
  it("gives columns without ids legacy ids and moves values keyed by grade to them", () => {
    const [loaded] = load([
      {
        id: "d",
        name: "古い書類",
        schoolType: "highschool_general",
        gradeCount: 2,
        gradeMeta: [{ grade: 1, department: "普通科" }, { grade: 2 }],
        rows: [{ id: "r", category: "数学", subject: "数学I", gradeUnits: { "1": 3, "2": 2 }, standardUnits: 3 }],
        specialRows: [{ id: "s", label: "HR", gradeUnits: { "1": 1 } }],
      },
    ]);
    expect(loaded!.gradeColumns).toEqual([
      { id: "legacy-1-0", grade: 1, department: "普通科", course: "" },
      { id: "legacy-2-1", grade: 2, department: "", course: "" },
    ]);
    expect(loaded!.rows[0]!.gradeUnits).toEqual({ "legacy-1-0": 3, "legacy-2-1": 2 });
    expect(loaded!.specialRows[0]!.gradeUnits).toEqual({ "legacy-1-0": 1, "legacy-2-1": 0 });
    expect(loaded).not.toHaveProperty("gradeMeta");
  });

  it("prefers gradeColumns, keeps text ids and takes a value under the column id before one under its grade", () => {
    const [loaded] = load([
      {
        gradeColumns: [{ id: "a", grade: 2, course: "理系" }, { grade: 2 }],
        gradeMeta: [{ id: "ignored", grade: 5 }],
        jhRows: [{ id: "j", category: "国語", gradeHours: { a: 70, "2": 35 } }],
      },
    ]);
    expect(loaded!.gradeColumns.map((c) => c.id)).toEqual(["a", "legacy-2-1"]);
    expect(loaded!.jhRows[0]!.gradeHours).toEqual({ a: 70, "legacy-2-1": 35 });
    expect(loaded!.gradeCount).toBe(2);
  });

  it.each([
    ["gradeCount 0", 0, [1, 2, 3]],
    ["no gradeCount", undefined, [1, 2, 3]],
    ["gradeCount 4", 4, [1, 2, 3, 4]],
  ])("without columns and with %s, makes one column per grade", (_case, gradeCount, grades) => {
    const [loaded] = load([{ gradeCount, rows: [{ category: "国語", gradeUnits: { "2": 4 } }] }]);
    expect(loaded!.gradeColumns).toEqual(grades.map((grade, at) => ({ id: `new-${at + 1}`, grade, department: "", course: "" })));
    expect(loaded!.gradeCount).toBe(grades.length);
    expect(Object.values(loaded!.rows[0]!.gradeUnits)).toEqual(grades.map((grade) => (grade === 2 ? 4 : 0)));
  });

  it("repairs wrong types, keeps unknown members and the reader's fields, and drops entries that are not documents", () => {
    const loaded = load([
      null,
      "text",
      {
        id: 7,
        name: ["x"],
        schoolType: "university",
        extra: { kept: true },
        gradeColumns: [{ id: "c", grade: 1 }],
        rows: [{ id: "r", gradeUnits: { c: "3" }, gradeGroups: { c: "ア" }, note: "kept" }, "not a row"],
        entryYear: "2026年度入学生",
        columnTotals: { c: 30, d: "x" },
      },
    ]);
    expect(loaded).toHaveLength(1);
    expect(loaded[0]).toMatchObject({
      id: "new-1",
      name: "",
      schoolType: "highschool_general",
      extra: { kept: true },
      createdAt: "",
      specialRows: [],
      jhRows: [],
      entryYear: "2026年度入学生",
      columnTotals: { c: 30 },
    });
    expect(loaded[0]!.rows).toEqual([
      {
        id: "r",
        category: "",
        subject: "",
        gradeUnits: { c: 0 },
        standardUnits: 0,
        completionMethod: "",
        educationalContent: "",
        gradeGroups: { c: "ア" },
        note: "kept",
      },
    ]);
  });

  it("reads anything but a list as no documents", () => {
    expect(load({ documents: [] })).toEqual([]);
  });
});
