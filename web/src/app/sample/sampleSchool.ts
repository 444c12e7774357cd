// The fictitious school of the sample data, as plain tables. Records refer to each
// other by name (rooms, subjects) or by a short key (teachers); the builder turns
// them into store records with fresh identifiers.

export const SAMPLE_SCHOOL_NAME = "サンプル高校";
export const SAMPLE_GRADES = 3;
export const CLASSES_PER_GRADE = 8;

export const SPECIAL_ROOMS = [
  "理科室",
  "第2理科室",
  "化学室",
  "生物室",
  "体育館",
  "グラウンド",
  "武道場",
  "PC室",
] as const;
export type SpecialRoom = (typeof SPECIAL_ROOMS)[number];

export interface SampleSubject {
  readonly category: string;
  readonly name: string;
  readonly shortName: string;
  readonly defaultRoom?: SpecialRoom;
}

export const INQUIRY = "総合的な探究の時間";
export const HOMEROOM_ACTIVITY = "LHR";

/** A subject needs a special room exactly when it has a default room. */
export const SUBJECTS: readonly SampleSubject[] = [
  { category: "国語", name: "現代の国語", shortName: "現国" },
  { category: "国語", name: "言語文化", shortName: "言語" },
  { category: "国語", name: "論理国語", shortName: "論国" },
  { category: "国語", name: "古典探究", shortName: "古典" },
  { category: "地歴公民", name: "地理総合", shortName: "地理" },
  { category: "地歴公民", name: "歴史総合", shortName: "歴史" },
  { category: "地歴公民", name: "日本史探究", shortName: "日史" },
  { category: "地歴公民", name: "公共", shortName: "公共" },
  { category: "地歴公民", name: "倫理", shortName: "倫理" },
  { category: "数学", name: "数学I", shortName: "数I" },
  { category: "数学", name: "数学II", shortName: "数II" },
  { category: "数学", name: "数学A", shortName: "数A" },
  { category: "数学", name: "数学B", shortName: "数B" },
  { category: "理科", name: "化学基礎", shortName: "化基", defaultRoom: "理科室" },
  { category: "理科", name: "化学", shortName: "化学", defaultRoom: "化学室" },
  { category: "理科", name: "生物", shortName: "生物", defaultRoom: "生物室" },
  { category: "保健体育", name: "体育", shortName: "体育", defaultRoom: "体育館" },
  { category: "保健体育", name: "保健", shortName: "保健" },
  { category: "芸術", name: "音楽I", shortName: "音楽" },
  { category: "外国語", name: "英語コミュニケーションI", shortName: "英I" },
  { category: "外国語", name: "英語コミュニケーションII", shortName: "英II" },
  { category: "外国語", name: "論理表現I", shortName: "論表I" },
  { category: "外国語", name: "論理表現II", shortName: "論表II" },
  { category: "家庭", name: "家庭基礎", shortName: "家庭" },
  { category: "情報", name: "情報I", shortName: "情報", defaultRoom: "PC室" },
  { category: INQUIRY, name: INQUIRY, shortName: "総合" },
  { category: "特別活動", name: HOMEROOM_ACTIVITY, shortName: "LHR" },
];

export type Duty = "教務部" | "生徒指導部" | "進路指導部" | "進学指導部" | "文化部" | "総務部" | "体育部" | "情報委員会";

export interface SampleTeacher {
  readonly key: string;
  readonly name: string;
  readonly subject: string;
  readonly duty?: Duty;
  readonly yearsOfService: number;
  /** Class label (1-1) of the class the teacher is homeroom teacher of. */
  readonly homeroom?: string;
  readonly unavailable?: { readonly day: "mon" | "fri"; readonly period: number };
}

/** In display order; which subjects each teaches follows from the grade tables. */
export const TEACHERS: readonly SampleTeacher[] = [
  { key: "K1", name: "佐藤 美咲", subject: "国語", duty: "教務部", yearsOfService: 18, homeroom: "1-1" },
  { key: "K2", name: "鈴木 健太", subject: "国語", yearsOfService: 7, unavailable: { day: "mon", period: 1 } },
  { key: "K3", name: "高橋 由美", subject: "国語", yearsOfService: 12 },
  { key: "K4", name: "田中 誠", subject: "国語", yearsOfService: 25 },
  { key: "K5", name: "伊藤 真理子", subject: "国語", duty: "教務部", yearsOfService: 21 },
  { key: "K6", name: "渡辺 大輔", subject: "国語", yearsOfService: 5, homeroom: "2-1" },
  { key: "K7", name: "山本 彩", subject: "国語", yearsOfService: 2, homeroom: "3-1" },
  { key: "C1", name: "中村 浩二", subject: "地理歴史", duty: "生徒指導部", yearsOfService: 16, homeroom: "1-2" },
  { key: "C2", name: "小林 恵", subject: "地理歴史・公民", yearsOfService: 9 },
  { key: "C3", name: "加藤 隆", subject: "日本史", yearsOfService: 23, homeroom: "3-2" },
  { key: "C4", name: "吉田 直子", subject: "地歴公民", yearsOfService: 11 },
  { key: "C5", name: "山田 翔太", subject: "公民", duty: "総務部", yearsOfService: 6 },
  { key: "C6", name: "佐々木 優子", subject: "地理歴史・公民", yearsOfService: 3, homeroom: "2-2" },
  { key: "M1", name: "山口 拓也", subject: "数学", yearsOfService: 8, homeroom: "1-3" },
  { key: "M2", name: "松本 早苗", subject: "数学", yearsOfService: 14, homeroom: "1-4" },
  { key: "M3", name: "井上 聡", subject: "数学", duty: "進路指導部", yearsOfService: 24 },
  { key: "M4", name: "木村 香織", subject: "数学", yearsOfService: 10, homeroom: "2-3" },
  { key: "M5", name: "林 陽介", subject: "数学", yearsOfService: 4, homeroom: "2-4" },
  { key: "M6", name: "斎藤 麻衣", subject: "数学", duty: "生徒指導部", yearsOfService: 19, unavailable: { day: "fri", period: 5 } },
  { key: "M7", name: "清水 亮", subject: "数学", yearsOfService: 13 },
  { key: "M8", name: "山崎 千尋", subject: "数学", yearsOfService: 6, homeroom: "3-3" },
  { key: "M9", name: "森 健一", subject: "数学", yearsOfService: 17, homeroom: "3-4" },
  { key: "S1", name: "池田 直樹", subject: "理科", yearsOfService: 3, homeroom: "1-5" },
  { key: "S2", name: "橋本 理恵", subject: "理科", yearsOfService: 5, homeroom: "1-6" },
  { key: "S3", name: "阿部 修", subject: "理科（化学）", yearsOfService: 12, homeroom: "2-5" },
  { key: "S4", name: "石川 明日香", subject: "理科（化学）", duty: "進学指導部", yearsOfService: 20 },
  { key: "S5", name: "山下 学", subject: "理科（生物）", duty: "進学指導部", yearsOfService: 15 },
  { key: "S6", name: "中島 瞳", subject: "理科（生物）", yearsOfService: 9, homeroom: "3-5" },
  { key: "S7", name: "石井 康介", subject: "理科", yearsOfService: 2 },
  { key: "P1", name: "小川 剛", subject: "保健体育", duty: "体育部", yearsOfService: 22 },
  { key: "P2", name: "前田 沙織", subject: "保健体育", yearsOfService: 11 },
  { key: "P3", name: "岡田 竜也", subject: "保健体育", duty: "体育部", yearsOfService: 8, homeroom: "2-6" },
  { key: "P4", name: "長谷川 舞", subject: "保健", yearsOfService: 4, homeroom: "2-7" },
  { key: "P5", name: "藤田 進", subject: "保健体育", yearsOfService: 14, homeroom: "2-8" },
  { key: "P6", name: "後藤 愛", subject: "保健体育", yearsOfService: 7, homeroom: "3-6" },
  { key: "P7", name: "近藤 勇気", subject: "保健体育", yearsOfService: 2 },
  { key: "A1", name: "村上 奏", subject: "音楽", duty: "文化部", yearsOfService: 18, homeroom: "1-7" },
  { key: "A2", name: "遠藤 詩織", subject: "音楽", yearsOfService: 6 },
  { key: "E1", name: "青木 恭子", subject: "英語", yearsOfService: 15, homeroom: "1-8" },
  { key: "E2", name: "坂本 俊", subject: "英語・論理表現", yearsOfService: 10 },
  { key: "E3", name: "斉藤 玲奈", subject: "英語・論理表現", yearsOfService: 3 },
  { key: "E4", name: "福田 和也", subject: "英語", duty: "総務部", yearsOfService: 25 },
  { key: "E5", name: "太田 友美", subject: "英語・論理表現", duty: "進路指導部", yearsOfService: 12 },
  { key: "E6", name: "西村 航", subject: "英語", yearsOfService: 5, homeroom: "3-7" },
  { key: "E7", name: "藤井 静香", subject: "英語", yearsOfService: 9, homeroom: "3-8" },
  { key: "E8", name: "岡本 悠真", subject: "英語", yearsOfService: 16 },
  { key: "E9", name: "松田 綾", subject: "英語・論理表現", yearsOfService: 7 },
  { key: "H1", name: "中川 裕子", subject: "家庭", yearsOfService: 20 },
  { key: "I1", name: "原田 大樹", subject: "情報", duty: "情報委員会", yearsOfService: 4 },
];

/** Consecutive classes of a grade (in class order) that share a teacher or a room. */
export type Parts<T> = readonly (readonly [classes: number, value: T])[];

export interface GradeRow {
  readonly subject: string;
  readonly weeklyPeriods: number;
  readonly avoidSameDay: boolean;
  readonly teachers: Parts<string>;
  /** Without rooms, each class's homeroom is used. */
  readonly rooms?: Parts<SpecialRoom>;
}

export interface GradeTable {
  readonly grade: number;
  readonly programName: string;
  readonly rows: readonly GradeRow[];
  /** Weekly periods of 総合的な探究の時間; it avoids the same day when above 1. */
  readonly inquiryPeriods: number;
}

const row = (
  subject: string,
  weeklyPeriods: number,
  avoidSameDay: boolean,
  teachers: Parts<string>,
  rooms?: Parts<SpecialRoom>,
): GradeRow => ({ subject, weeklyPeriods, avoidSameDay, teachers, ...(rooms === undefined ? {} : { rooms }) });

export const GRADE_TABLES: readonly GradeTable[] = [
  {
    grade: 1,
    programName: "普通科（1年）",
    inquiryPeriods: 1,
    rows: [
      row("現代の国語", 2, false, [[8, "K1"]]),
      row("言語文化", 2, false, [[6, "K3"], [2, "K4"]]),
      row("地理総合", 2, false, [[8, "C1"]]),
      row("数学I", 3, true, [[4, "M1"], [4, "M2"]]),
      row("数学A", 2, false, [[8, "M3"]]),
      row("化学基礎", 2, false, [[4, "S1"], [4, "S2"]], [[8, "理科室"]]),
      row("体育", 3, true, [[4, "P1"], [4, "P2"]], [[7, "体育館"], [1, "グラウンド"]]),
      row("保健", 1, false, [[4, "P1"], [4, "P2"]]),
      row("音楽I", 2, false, [[6, "A1"], [2, "A2"]]),
      row("英語コミュニケーションI", 3, true, [[5, "E1"], [3, "E8"]]),
      row("論理表現I", 2, false, [[6, "E2"], [2, "E3"]]),
      row("家庭基礎", 2, false, [[6, "H1"], [2, "I1"]]),
      row("情報I", 2, false, [[6, "I1"], [2, "H1"]], [[8, "PC室"]]),
    ],
  },
  {
    grade: 2,
    programName: "普通科（2年）",
    inquiryPeriods: 2,
    rows: [
      row("論理国語", 2, false, [[4, "K5"], [4, "K6"]]),
      row("古典探究", 2, false, [[8, "K2"]]),
      row("歴史総合", 2, false, [[6, "C2"], [2, "C6"]]),
      row("公共", 2, false, [[4, "C4"], [4, "C5"]]),
      row("数学II", 3, true, [[4, "M4"], [4, "M5"]]),
      row("数学B", 2, false, [[8, "M6"]]),
      row("化学", 4, true, [[3, "S3"], [4, "S4"], [1, "S7"]], [[5, "化学室"], [2, "第2理科室"], [1, "理科室"]]),
      row("体育", 3, true, [[1, "P4"], [5, "P3"], [2, "P5"]], [[6, "グラウンド"], [2, "武道場"]]),
      row("保健", 1, false, [[6, "P4"], [2, "P5"]]),
      row("英語コミュニケーションII", 4, true, [[3, "E3"], [4, "E4"], [1, "E2"]]),
      row("論理表現II", 2, false, [[8, "E5"]]),
    ],
  },
  {
    grade: 3,
    programName: "普通科（3年）",
    inquiryPeriods: 2,
    rows: [
      row("論理国語", 2, false, [[4, "K5"], [4, "K7"]]),
      row("古典探究", 3, true, [[2, "K3"], [2, "K6"], [4, "K4"]]),
      row("日本史探究", 3, true, [[5, "C3"], [3, "C4"]]),
      row("倫理", 2, false, [[2, "C2"], [4, "C5"], [2, "C6"]]),
      row("数学II", 3, true, [[4, "M7"], [4, "M8"]]),
      // The first and the third part share their teacher.
      row("数学B", 2, false, [[4, "M9"], [2, "M7"], [2, "M9"]]),
      row("生物", 4, true, [[1, "S7"], [4, "S5"], [3, "S6"]], [[5, "生物室"], [3, "第2理科室"]]),
      row("体育", 2, true, [[6, "P6"], [2, "P7"]], [[8, "武道場"]]),
      row("英語コミュニケーションII", 4, true, [[3, "E6"], [3, "E7"], [2, "E9"]]),
      row("論理表現II", 2, false, [[4, "E8"], [4, "E9"]]),
    ],
  },
];

/** Every class's LHR is on Friday period 6; class 1-1's 体育 on Wednesday period 6. */
export const LHR_SLOT = { day: "fri", period: 6 } as const;
export const FIXED_PE = { classLabel: "1-1", subject: "体育", slot: { day: "wed", period: 6 } } as const;
