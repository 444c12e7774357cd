// The rows a new document starts with, per kind of school. Preset values are given for
// grades 1 to 3; a column of any other grade starts at 0.

import { defaultColumns, highestGrade } from "./columns";
import type { ColumnValues, CurriculumDocument, EditContext, GradeColumn, SchoolType } from "./types";

type GradeValues = readonly [number, number, number];

/** Subject, standard credits, and whether the method is 必修. */
type PresetSubject = readonly [string, number, boolean?];

const REQUIRED = true;

const GENERAL_SUBJECTS: readonly (readonly [string, readonly PresetSubject[]])[] = [
  ["国語", [["現代の国語", 2, REQUIRED], ["言語文化", 2, REQUIRED], ["論理国語", 4], ["文学国語", 4], ["国語表現", 4], ["古典探究", 4]]],
  ["地理歴史", [["地理総合", 2, REQUIRED], ["地理探究", 3], ["歴史総合", 2, REQUIRED], ["日本史探究", 3], ["世界史探究", 3]]],
  ["公民", [["公共", 2, REQUIRED], ["倫理", 2], ["政治・経済", 2]]],
  ["数学", [["数学I", 3, REQUIRED], ["数学II", 4], ["数学III", 3], ["数学A", 2], ["数学B", 2], ["数学C", 2]]],
  [
    "理科",
    [
      ["科学と人間生活", 2],
      ["物理基礎", 2],
      ["物理", 4],
      ["化学基礎", 2],
      ["化学", 4],
      ["生物基礎", 2],
      ["生物", 4],
      ["地学基礎", 2],
      ["地学", 4],
    ],
  ],
  ["保健体育", [["体育", 7, REQUIRED], ["保健", 2, REQUIRED]]],
  [
    "芸術",
    [
      ["音楽I", 2],
      ["音楽II", 2],
      ["音楽III", 2],
      ["美術I", 2],
      ["美術II", 2],
      ["美術III", 2],
      ["工芸I", 2],
      ["工芸II", 2],
      ["書道I", 2],
      ["書道II", 2],
      ["書道III", 2],
    ],
  ],
  [
    "外国語",
    [
      ["英語コミュニケーションI", 3, REQUIRED],
      ["英語コミュニケーションII", 4],
      ["英語コミュニケーションIII", 4],
      ["論理・表現I", 2],
      ["論理・表現II", 2],
      ["論理・表現III", 2],
    ],
  ],
  ["家庭", [["家庭基礎", 2, REQUIRED], ["家庭総合", 4]]],
  ["情報", [["情報I", 2, REQUIRED], ["情報II", 2]]],
  ["理数", [["理数探究基礎", 1], ["理数探究", 2]]],
];

const COMMERCE_SUBJECTS: readonly (readonly [string, readonly PresetSubject[]])[] = [
  [
    "商業",
    [
      ["ビジネス基礎", 2, REQUIRED],
      ["簿記", 2],
      ["情報処理", 2],
      ["マーケティング", 2],
      ["ビジネス・コミュニケーション", 2],
      ["課題研究", 2],
    ],
  ],
];

const SPECIAL_ROWS: readonly (readonly [string, GradeValues])[] = [
  ["総合的な探究の時間", [0, 0, 0]],
  ["特別活動（ホームルーム活動）", [1, 1, 1]],
];

const JUNIOR_HIGH_HOURS: readonly (readonly [string, GradeValues])[] = [
  ["国語", [140, 140, 105]],
  ["社会", [105, 105, 140]],
  ["数学", [140, 105, 140]],
  ["理科", [105, 140, 140]],
  ["音楽", [45, 35, 35]],
  ["美術", [45, 35, 35]],
  ["保健体育", [105, 105, 105]],
  ["技術・家庭", [70, 70, 35]],
  ["外国語", [140, 140, 140]],
  ["道徳の時間", [35, 35, 35]],
  ["総合的な学習の時間", [50, 70, 70]],
  ["特別活動", [35, 35, 35]],
];

const NO_VALUES: GradeValues = [0, 0, 0];

/** What the new-document page asks for. */
export interface NewDocumentRequest {
  id: string;
  name: string;
  schoolType: SchoolType;
  /** None given: one column for each of grades 1 to 3. */
  gradeColumns: GradeColumn[];
}

/** A new document with the preset rows of its kind; both time stamps are now. */
export function presetDocument(request: NewDocumentRequest, context: EditContext): CurriculumDocument {
  const columns = request.gradeColumns.length > 0 ? request.gradeColumns : defaultColumns(3, context.newId);
  const valuesOf = (preset: GradeValues): ColumnValues =>
    Object.fromEntries(columns.map((column) => [column.id, preset[column.grade - 1] ?? 0]));
  const juniorHigh = request.schoolType === "juniorhigh";
  const subjects = juniorHigh
    ? []
    : request.schoolType === "highschool_vocational"
      ? [...GENERAL_SUBJECTS, ...COMMERCE_SUBJECTS]
      : GENERAL_SUBJECTS;
  return {
    id: request.id,
    name: request.name,
    schoolType: request.schoolType,
    gradeCount: highestGrade(columns),
    gradeColumns: columns,
    createdAt: context.now,
    updatedAt: context.now,
    rows: subjects.flatMap(([category, list]) =>
      list.map(([subject, standardUnits, required]) => ({
        id: context.newId(),
        category,
        subject,
        gradeUnits: valuesOf(NO_VALUES),
        standardUnits,
        completionMethod: required ? "必修" : "",
        educationalContent: "",
      })),
    ),
    specialRows: juniorHigh
      ? []
      : SPECIAL_ROWS.map(([label, values]) => ({ id: context.newId(), label, gradeUnits: valuesOf(values) })),
    jhRows: juniorHigh
      ? JUNIOR_HIGH_HOURS.map(([category, hours]) => ({ id: context.newId(), category, subject: "", gradeHours: valuesOf(hours) }))
      : [],
  };
}
