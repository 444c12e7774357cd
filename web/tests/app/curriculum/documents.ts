// Small documents for the curriculum tests, with ids that read well in failures.

import type { CurriculumDocument, GradeColumn, SchoolType } from "../../../src/app/curriculum/types";

export const column = (id: string, grade: number, department = "", course = ""): GradeColumn => ({ id, grade, department, course });

/** Ids "id-1", "id-2", … in order of asking. */
export function sequentialIds(prefix = "id"): () => string {
  let next = 0;
  return () => `${prefix}-${++next}`;
}

export const THEN = "2026-04-01T00:00:00.000Z";
export const NOW = "2026-05-02T03:04:05.000Z";

export function document(fields: Partial<CurriculumDocument> = {}): CurriculumDocument {
  const columns = fields.gradeColumns ?? [column("c1", 1), column("c2", 2), column("c3", 3)];
  return {
    id: "doc",
    name: "2026年度 教育課程表",
    schoolType: "highschool_general" satisfies SchoolType,
    gradeCount: Math.max(...columns.map((c) => c.grade)),
    gradeColumns: columns,
    createdAt: THEN,
    updatedAt: THEN,
    rows: [],
    specialRows: [],
    jhRows: [],
    ...fields,
  };
}

/** A subject row with the given values per column id. */
export function subject(id: string, category: string, name: string, units: Record<string, number>, more = {}) {
  return { id, category, subject: name, gradeUnits: units, standardUnits: 0, completionMethod: "", educationalContent: "", ...more };
}

/**
 * A high-school table of 3 columns (stored out of table order), 国語 split by a 数学 row,
 * a one-row category, a decimal value and two special rows.
 */
export function highSchoolTable(): CurriculumDocument {
  return document({
    name: "2026年度 普通科 教育課程表",
    gradeColumns: [column("c3", 2, " 普通科 ", "理系"), column("c1", 1, "普通科"), column("c2", 2, "普通科", "文系")],
    rows: [
      subject("r1", "国語", "現代の国語", { c1: 2, c2: 0, c3: 0 }, { standardUnits: 2, completionMethod: "必修" }),
      subject("r2", "数学", "数学I", { c1: 3, c2: 0.5, c3: 0 }, { standardUnits: 3, educationalContent: "数と式" }),
      subject("r3", "国語", "論理国語", { c1: 0, c2: 2, c3: 2 }, { standardUnits: 4, completionMethod: "選択" }),
    ],
    specialRows: [
      { id: "s1", label: "総合的な探究の時間", gradeUnits: { c1: 1, c2: 1, c3: 1 } },
      { id: "s2", label: "特別活動（ホームルーム活動）", gradeUnits: { c1: 1, c2: 1, c3: 1 } },
    ],
  });
}

/** A junior-high table of 2 columns with a subject detail in one row. */
export function juniorHighTable(): CurriculumDocument {
  return document({
    name: "中学校 教育課程表",
    schoolType: "juniorhigh",
    gradeColumns: [column("j2", 2), column("j1", 1, "", "特進")],
    jhRows: [
      { id: "a", category: "国語", subject: "", gradeHours: { j1: 140, j2: 140 } },
      { id: "b", category: "国語", subject: "書写", gradeHours: { j1: 10, j2: 0 } },
      { id: "c", category: "数学", subject: "", gradeHours: { j1: 140, j2: 105 } },
    ],
  });
}
