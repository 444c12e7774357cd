// Four made-up curriculum tables in the shape the assistant answers with, for trying the
// start page without a table of one's own. None of them is a real school's.

export interface CurriculumSample {
  label: string;
  description: string;
  json: string;
}

type Units = (number | string)[];

interface SampleRow {
  category: string;
  subject: string;
  units: Units;
  groups?: string[];
  standardUnits: number;
  completionMethod: string;
}

/** A subject row; a value "ア2" puts the subject into group ア of that column. */
function row(category: string, subject: string, standardUnits: number, units: Units, method = ""): SampleRow {
  const groups = units.map((value) => (typeof value === "string" ? value.replace(/[\d.]+$/, "") : ""));
  const values = units.map((value) => (typeof value === "string" ? Number(/[\d.]+$/.exec(value)![0]) : value));
  const grouped = groups.some((group) => group !== "");
  return {
    category,
    subject,
    units: values,
    ...(grouped ? { groups } : {}),
    standardUnits,
    completionMethod: grouped ? "選択" : method,
  };
}

const special = (columns: number) => [
  { label: "総合的な探究の時間", units: Array<number>(columns).fill(1) },
  { label: "特別活動（ホームルーム活動）", units: Array<number>(columns).fill(1) },
];

const column = (grade: number, department: string, course = "", classCount?: number) => ({
  grade,
  department,
  course,
  ...(classCount === undefined ? {} : { classCount }),
});

const GENERAL = {
  name: "普通科 教育課程表",
  schoolName: "みどり台高校",
  entryYear: "",
  schoolType: "highschool_general",
  gradeColumns: [column(1, "普通科"), column(2, "普通科", "文系"), column(2, "普通科", "理系"), column(3, "普通科", "文系"), column(3, "普通科", "理系")],
  rows: [
    row("国語", "現代の国語", 2, [2, 0, 0, 0, 0], "必修"),
    row("国語", "言語文化", 2, [2, 0, 0, 0, 0], "必修"),
    row("国語", "論理国語", 4, [0, 2, 2, 2, 2]),
    row("国語", "古典探究", 4, [0, 3, 0, 3, 2]),
    row("地理歴史", "地理総合", 2, [2, 0, 0, 0, 0], "必修"),
    row("地理歴史", "歴史総合", 2, [0, 2, 2, 0, 0], "必修"),
    row("地理歴史", "日本史探究", 3, [0, "ア3", 0, "イ4", 0]),
    row("地理歴史", "世界史探究", 3, [0, "ア3", 0, "イ4", 0]),
    row("公民", "公共", 2, [0, 2, 2, 0, 0], "必修"),
    row("公民", "政治・経済", 2, [0, 0, 0, 2, 2]),
    row("数学", "数学I", 3, [3, 0, 0, 0, 0], "必修"),
    row("数学", "数学A", 2, [2, 0, 0, 0, 0]),
    row("数学", "数学II", 4, [0, 3, 4, 0, 0]),
    row("数学", "数学B", 2, [0, 0, 2, 0, 0]),
    row("数学", "数学III", 3, [0, 0, 0, 0, 6]),
    row("数学", "数学C", 2, [0, 0, 0, 2, 2]),
    row("理科", "化学基礎", 2, [2, 0, 0, 0, 0]),
    row("理科", "生物基礎", 2, [2, 0, 0, 0, 0]),
    row("理科", "物理基礎", 2, [0, 2, 2, 0, 0]),
    row("理科", "物理", 4, [0, 0, "ウ3", 0, "エ4"]),
    row("理科", "生物", 4, [0, 0, "ウ3", 0, "エ4"]),
    row("理科", "化学", 4, [0, 0, 0, 0, 3]),
    row("理科", "地学基礎", 2, [0, 0, 0, 2, 0]),
    row("保健体育", "体育", 7, [3, 2, 2, 3, 3], "必修"),
    row("保健体育", "保健", 2, [1, 1, 1, 0, 0], "必修"),
    row("芸術", "音楽I", 2, ["オ2", 0, 0, 0, 0]),
    row("芸術", "美術I", 2, ["オ2", 0, 0, 0, 0]),
    row("外国語", "英語コミュニケーションI", 3, [3, 0, 0, 0, 0], "必修"),
    row("外国語", "英語コミュニケーションII", 4, [0, 4, 4, 0, 0]),
    row("外国語", "英語コミュニケーションIII", 4, [0, 0, 0, 4, 4]),
    row("外国語", "論理・表現I", 2, [2, 0, 0, 0, 0]),
    row("外国語", "論理・表現II", 2, [0, 2, 2, 2, 0]),
    row("家庭", "家庭基礎", 2, [0, 2, 2, 0, 0], "必修"),
    row("情報", "情報I", 2, [2, 0, 0, 0, 0], "必修"),
    row("国語", "国語表現", 4, [0, 0, 0, 4, 0]),
  ],
  specialRows: special(5),
  columnTotals: [30, 30, 30, 30, 30],
  notes: ["2年・3年の地理歴史と理科は、印の同じ科目から1つを選びます。"],
};

const TECHNICAL = {
  name: "機械科・電気科 教育課程表",
  schoolName: "あおば工業高校",
  entryYear: "",
  schoolType: "highschool_vocational",
  gradeColumns: [column(1, "機械科"), column(2, "機械科"), column(3, "機械科"), column(1, "電気科"), column(2, "電気科"), column(3, "電気科")],
  rows: [
    row("国語", "現代の国語", 2, [2, 0, 0, 2, 0, 0], "必修"),
    row("国語", "言語文化", 2, [2, 0, 0, 2, 0, 0], "必修"),
    row("国語", "論理国語", 4, [0, 2, 2, 0, 2, 2]),
    row("地理歴史", "歴史総合", 2, [2, 0, 0, 2, 0, 0], "必修"),
    row("地理歴史", "地理総合", 2, [0, 2, 0, 0, 2, 0], "必修"),
    row("公民", "公共", 2, [0, 0, 2, 0, 0, 2], "必修"),
    row("数学", "数学I", 3, [3, 0, 0, 3, 0, 0], "必修"),
    row("数学", "数学II", 4, [0, 2, 2, 0, 2, 2]),
    row("理科", "物理基礎", 2, [2, 0, 0, 2, 0, 0]),
    row("理科", "化学基礎", 2, [0, 2, 0, 0, 2, 0]),
    row("保健体育", "体育", 7, [3, 2, 2, 3, 2, 2], "必修"),
    row("保健体育", "保健", 2, [1, 1, 0, 1, 1, 0], "必修"),
    row("芸術", "音楽I", 2, [2, 0, 0, 2, 0, 0]),
    row("外国語", "英語コミュニケーションI", 3, [3, 0, 0, 3, 0, 0], "必修"),
    row("外国語", "英語コミュニケーションII", 4, [0, 2, 2, 0, 2, 2]),
    row("家庭", "家庭基礎", 2, [0, 2, 0, 0, 2, 0], "必修"),
    row("工業", "工業技術基礎", 3, [3, 0, 0, 3, 0, 0], "必修"),
    row("工業", "製図", 2, [2, 2, 2, 2, 2, 2]),
    row("工業", "情報技術基礎", 2, [2, 0, 0, 2, 0, 0]),
    row("工業", "機械実習", 6, [0, 4, 4, 0, 0, 0]),
    row("工業", "機械工作", 4, [0, 2, 2, 0, 0, 0]),
    row("工業", "機械設計", 4, [0, 3, 3, 0, 0, 0]),
    row("工業", "原動機", 2, [0, 0, 3, 0, 0, 0]),
    row("工業", "電気実習", 6, [0, 0, 0, 0, 4, 4]),
    row("工業", "電気回路", 4, [0, 0, 0, 0, 3, 2]),
    row("工業", "電力技術", 4, [0, 0, 0, 0, 2, 3]),
    row("工業", "電子技術", 2, [0, 0, 0, 0, 0, 3]),
    row("工業", "課題研究", 3, [0, 0, 2, 0, 0, 2], "必修"),
  ],
  specialRows: special(6),
  columnTotals: [29, 28, 28, 29, 28, 28],
  notes: [],
};

/** One entrance year's table of a school with a general (6 classes) and a commerce (2 classes) department. */
function yearTable(entryYear: number) {
  return {
    name: `${entryYear}年度入学生 教育課程表`,
    schoolName: "さくら坂高校",
    entryYear: `${entryYear}年度入学生`,
    schoolType: "highschool_vocational",
    gradeColumns: [1, 2, 3].flatMap((grade) => [column(grade, "普通科", "", 6), column(grade, "商業科", "", 2)]),
    rows: [
      row("国語", "現代の国語", 2, [2, 2, 0, 0, 0, 0], "必修"),
      row("国語", "言語文化", 2, [2, 2, 0, 0, 0, 0], "必修"),
      row("国語", "論理国語", 4, [0, 0, 3, 2, 2, 3]),
      row("国語", "古典探究", 4, [0, 0, 3, 0, 3, 0]),
      row("理科", "物理", 4, [0, 0, 0, 0, "エ2", 0]),
      row("理科", "化学", 4, [0, 0, 0, 0, "エ2", 0]),
      row("地理歴史", "地理総合", 2, [2, 2, 0, 0, 0, 0], "必修"),
      row("地理歴史", "歴史総合", 2, [0, 0, 2, 2, 0, 0], "必修"),
      row("地理歴史", "日本史探究", 3, [0, 0, 0, 0, "ア3", 0]),
      row("地理歴史", "世界史探究", 3, [0, 0, 0, 0, "ア3", 0]),
      row("公民", "公共", 2, [0, 0, 2, 2, 0, 0], "必修"),
      row("公民", "政治・経済", 2, [0, 0, 0, 0, 2, 2]),
      row("数学", "数学I", 3, [3, 3, 0, 0, 0, 0], "必修"),
      row("数学", "数学A", 2, [2, 0, 0, 2, 0, 0]),
      row("数学", "数学II", 4, [0, 0, 4, 0, 3, 0]),
      row("数学", "数学B", 2, [0, 0, 0, 0, 2, 2]),
      row("理科", "化学基礎", 2, [2, 2, 0, 0, 0, 0]),
      row("理科", "生物基礎", 2, [2, 0, 0, 2, 0, 0]),
      row("理科", "物理基礎", 2, [0, 0, 2, 0, 0, 0]),
      row("理科", "地学基礎", 2, [0, 0, 0, 0, 2, 2]),
      row("保健体育", "体育", 7, [3, 3, 3, 3, 3, 3], "必修"),
      row("保健体育", "保健", 2, [1, 1, 1, 1, 0, 0], "必修"),
      row("芸術", "音楽I", 2, ["イ2", 2, 0, 0, 0, 0]),
      row("芸術", "美術I", 2, ["イ2", 0, 0, 0, 0, 0]),
      row("外国語", "英語コミュニケーションI", 3, [3, 3, 0, 0, 0, 0], "必修"),
      row("外国語", "英語コミュニケーションII", 4, [0, 0, 4, 3, 0, 0]),
      row("外国語", "英語コミュニケーションIII", 4, [0, 0, 0, 0, 4, 4]),
      row("外国語", "論理・表現I", 2, [2, 0, 0, 0, 0, 0]),
      row("外国語", "論理・表現II", 2, [0, 0, 2, 0, 2, 0]),
      row("家庭", "家庭基礎", 2, [0, 0, 2, 2, 0, 0], "必修"),
      row("情報", "情報I", 2, [2, 0, 0, 0, 0, 0], "必修"),
      row("商業", "ビジネス基礎", 2, [0, 2, 0, 0, 0, 0], "必修"),
      row("商業", "簿記", 2, [0, 4, 0, 0, 0, 0]),
      row("商業", "情報処理", 2, [0, 2, 0, 0, 0, 0]),
      row("商業", "財務会計I", 2, [0, 0, 0, 3, 0, 0]),
      row("商業", "マーケティング", 2, [0, 0, 0, 3, 0, 0]),
      row("商業", "ソフトウェア活用", 2, [0, 0, 0, 3, 0, 0]),
      row("商業", "課題研究", 2, [0, 0, 0, 0, 0, 4], "必修"),
      row("商業", "原価計算", 2, [0, 0, 0, 0, 0, "ウ4"]),
      row("商業", "ビジネス法規", 2, [0, 0, 0, 0, 0, "ウ4"]),
      row("商業", "総合実践", 2, [0, 0, 0, 0, 0, 4]),
    ],
    specialRows: special(6),
    columnTotals: [30, 30, 30, 30, 30, 30],
    notes: ["（6）と（2）は学級の数です。", "ア・イ・ウ・エの印の科目は、同じ印の中から1つを選びます。"],
  };
}

const JUNIOR_HIGH = {
  name: "中学校 教育課程表",
  schoolName: "ひかり中学校",
  entryYear: "",
  schoolType: "juniorhigh",
  gradeColumns: [column(1, "", "", 4), column(2, "", "", 4), column(3, "", "", 4)],
  rows: [
    ["国語", 140, 140, 105],
    ["社会", 105, 105, 140],
    ["数学", 140, 105, 140],
    ["理科", 105, 140, 140],
    ["音楽", 45, 35, 35],
    ["美術", 45, 35, 35],
    ["保健体育", 105, 105, 105],
    ["技術・家庭", 70, 70, 35],
    ["外国語", 140, 140, 140],
    ["特別の教科 道徳", 35, 35, 35],
    ["総合的な学習の時間", 50, 70, 70],
    ["特別活動", 35, 35, 35],
  ].map(([category, ...hours]) => ({ category, subject: "", hours })),
  specialRows: [],
  columnTotals: [1015, 1015, 1015],
  notes: ["授業時数は、学習指導要領の標準授業時数です。"],
};

const text = (value: unknown) => JSON.stringify(value, null, 2);

/** The four samples; the three-table one is for the entrance years of `schoolYear` and the two before it. */
export function curriculumSamples(schoolYear: number): CurriculumSample[] {
  return [
    { label: "高校・普通科", description: "2年から文系・理系に分かれる（5列）", json: text(GENERAL) },
    { label: "高校・専門学科", description: "機械科と電気科（6列）", json: text(TECHNICAL) },
    {
      label: "高校・専門学科（表3枚）",
      description: "入学年度ごとの表3枚。選択の群あり",
      json: text({ documents: [schoolYear, schoolYear - 1, schoolYear - 2].map(yearTable) }),
    },
    { label: "中学校", description: "年間の授業時数（3列）", json: text(JUNIOR_HIGH) },
  ];
}

/** The school year of a date: it begins in April. */
export function schoolYearOf(date: Date): number {
  return date.getMonth() < 3 ? date.getFullYear() - 1 : date.getFullYear();
}
