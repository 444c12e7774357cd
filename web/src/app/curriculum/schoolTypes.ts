// The three kinds of school a curriculum document is made for.

import type { CurriculumDocument, SchoolType } from "./types";

export interface SchoolTypeInfo {
  type: SchoolType;
  label: string;
  /** Shown on the new-document page. */
  description: string;
}

export const SCHOOL_TYPES: readonly SchoolTypeInfo[] = [
  {
    type: "highschool_general",
    label: "高等学校（普通科）",
    description: "国語・数学・理科など標準的な普通科の教科・科目をプリセット",
  },
  {
    type: "highschool_vocational",
    label: "高等学校（専門学科）",
    description: "普通科科目に加えて専門教科の行を追加（商業科サンプル付き）",
  },
  {
    type: "juniorhigh",
    label: "中学校",
    description: "学習指導要領の標準授業時数をプリセット（単位ではなく授業時数）",
  },
];

export function isSchoolType(value: unknown): value is SchoolType {
  return SCHOOL_TYPES.some((info) => info.type === value);
}

export function schoolTypeLabel(type: SchoolType): string {
  return SCHOOL_TYPES.find((info) => info.type === type)?.label ?? "";
}

/** Junior-high documents keep yearly teaching hours in `jhRows`; the others credits in `rows`. */
export function isJuniorHigh(document: Pick<CurriculumDocument, "schoolType">): boolean {
  return document.schoolType === "juniorhigh";
}
