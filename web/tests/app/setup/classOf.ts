// A class of a grade with its number, labelled grade-number as the setup screens make it.

import type { GradeClass } from "../../../src/model";

export function classOf(grade: number, classNum: number, fields: Partial<GradeClass> = {}): GradeClass {
  return { id: `c${grade}-${classNum}`, grade, classNum, label: `${grade}-${classNum}`, ...fields };
}
