import { describe, expect, it } from "vitest";
import {
  FILES_MESSAGE,
  fixRequest,
  NO_TABLES,
  NOTHING_PASTED,
  readCurriculumAnswer,
  TRAILING_COMMA,
  type AnswerReading,
} from "../../../src/app/curriculum/curriculumAnswer";
import { CURRICULUM_PROMPT, SAMPLE_ANSWER } from "../../../src/app/curriculum/curriculumPrompt";
import { curriculumSamples } from "../../../src/app/curriculum/curriculumSamples";
import { NOW, sequentialIds } from "./documents";

const read = (input: string | string[]) => readCurriculumAnswer(input, { now: NOW, newId: sequentialIds() });

function tables(reading: AnswerReading) {
  if (!reading.ok) throw new Error(reading.errors.join("\n"));
  return reading.tables;
}
function errors(reading: AnswerReading) {
  if (reading.ok) throw new Error("read without errors");
  return reading.errors;
}

const table = (fields: Record<string, unknown> = {}) =>
  JSON.stringify({
    name: "普通科",
    schoolType: "highschool_general",
    gradeColumns: [{ grade: 1 }, { grade: 2 }],
    rows: [{ category: "国語", subject: "現代の国語", units: [2, 0] }],
    ...fields,
  });

const CUT = table().slice(0, table().indexOf('"units"'));
const BRACKETS = "JSON の終わりのかっこ（ } や ] ）が足りません（開くかっこ 6 個に対して、閉じるかっこ 3 個）。AI の返事が途中で切れていないか確かめてください。";

describe("readCurriculumAnswer: finding the JSON in an answer", () => {
  it("reads the prompt's sample answer with its groups, class counts, totals and notes", () => {
    const reading = read(SAMPLE_ANSWER);
    expect(reading).toMatchObject({ ok: true, warnings: [] });
    const [sample] = tables(reading);
    const { document } = sample!;
    expect(sample!.warnings).toEqual([]);
    expect(document.name).toBe("2026年度入学生 商業科 教育課程表");
    expect(document.entryYear).toBe("2026年度入学生");
    expect(document.gradeCount).toBe(3);
    const [c1, c2, c3] = document.gradeColumns.map((column) => column.id);
    expect(Object.values(sample!.classCounts)).toEqual([2, 2, 2]);
    expect(document.columnTotals).toEqual({ [c1!]: 9, [c2!]: 9, [c3!]: 7 });
    expect(document.rows.filter((row) => row.gradeGroups).map((row) => [row.subject, row.gradeGroups])).toEqual([
      ["数学A", { [c2!]: "ア" }],
      ["論理・表現I", { [c2!]: "ア" }],
      ["音楽I", { [c1!]: "選択A" }],
      ["書道I", { [c1!]: "選択A" }],
    ]);
    expect(sample!.notes).toHaveLength(3);
  });

  it("opens the prompt with its two sentences and gives its sections in order", () => {
    expect(CURRICULUM_PROMPT.startsWith("添付した教育課程表（PDF または写真。1枚でも、何枚でも）を読み取り、下の「出力の形」どおりの JSON にしてください。\nこの JSON は、時間割を作るアプリにそのまま貼り付けて使います。")).toBe(true);
    const headings = CURRICULUM_PROMPT.split("\n").filter((line) => line.startsWith("## "));
    expect(headings).toEqual([
      "## いちばん大事な決まり",
      "## 表が複数あるとき",
      "## 出力の形（表1枚ぶん）",
      "## それぞれの項目",
      "## 選択の群（その中から1科目を選ぶ、科目のまとまり）",
      "## 中学校のとき",
      "## 表の中の数の読み方",
      "## 見本",
      "## 出力する前に確かめること",
    ]);
  });

  it.each(curriculumSamples(2026).map((sample) => [sample.label, sample] as const))("reads the sample %s without warnings", (_, sample) => {
    const reading = read(sample.json);
    expect(reading.ok && reading.warnings).toEqual([]);
    expect(tables(reading).flatMap((each) => each.warnings)).toEqual([]);
  });

  it.each([
    ["a fenced block after an introduction", `はい、読み取りました。\n\n\`\`\`json\n${table()}\n\`\`\`\n以上です。`],
    ["entities and line-end backslashes", `${table().replace(/ /g, "&nbsp;").replace(/,/g, ",\\  \n")}\\ `],
    ["a byte-order mark", `\uFEFF${table()}`],
    ["a list of tables", `[${table()}]`],
  ])("reads %s as if only the JSON were pasted", (_, text) => {
    const [only] = tables(read(text));
    expect(only!.document.rows[0]!.subject).toBe("現代の国語");
  });

  it("reads a trailing comma with its warning, once", () => {
    const reading = read(table().replace("[2, 0]", "[2, 0, ]").replace("}]", "},]").replace('"units":[2,0]', '"units":[2,0,]'));
    expect(reading).toMatchObject({ ok: true, warnings: [TRAILING_COMMA] });
  });

  it.each([
    ["blank text", ["  ", "\n"], NOTHING_PASTED],
    ["no brace", "ごめんなさい、読めませんでした。", "JSON が見つかりません。AI の返事のうち、{ で始まり } で終わる部分を貼ってください。"],
    ["an answer cut off in its first table", CUT, BRACKETS],
    ["an answer cut off in its second table", `${table()}\n${CUT}`, `1 つ目の JSON のあとが、途中で切れています。${BRACKETS}`],
    ["full-width quotes", "{“name”: 1}", "JSON の中に、全角の引用符（“ ”）があります。半角の \" に直してください。"],
    ["a missing comma", '{"name": "a" "rows": []}', "JSON の書き方に誤りがあります（かっこ・カンマ・引用符のどれかが合っていません）。"],
    ["an empty wrapper", '{"documents": []}', NO_TABLES],
  ])("fails on %s", (_, text, message) => {
    expect(errors(read(text))).toEqual([message]);
  });

  it.each([
    ["a list of file links", '{"files": [{"name": "curriculum.json", "url": "sandbox:/mnt/data/curriculum.json"}]}'],
    ["a zip link", '{"download": "https://example.com/all.ZIP?x=1"}'],
    ["a sandbox path without JSON", "こちらからダウンロードできます: sandbox:/mnt/data/tables.json"],
    ["a file count", '{"fileCount": 3, "files": []}'],
  ])("fails with the files message and mark on %s", (_, text) => {
    expect(read(text)).toEqual({ ok: false, errors: [FILES_MESSAGE], files: true });
  });
});

describe("readCurriculumAnswer: several tables", () => {
  it("gives the wrapper's school name to its tables and numbers equal names", () => {
    const wrapper = `{"schoolName": "県立高校", "documents": [${table()}, ${table({ schoolName: "市立高校" })}, ${table()}]}`;
    const read3 = tables(read(wrapper));
    expect(read3.map((each) => [each.document.name, each.schoolName])).toEqual([
      ["普通科", "県立高校"],
      ["普通科（2）", "市立高校"],
      ["普通科（3）", "県立高校"],
    ]);
    expect(read3[1]!.warnings).toEqual(["同じ名前の表が2枚あったので、「普通科（2）」としました。"]);
  });

  it("reads tables spread over several pasted answers, keeping only the tables", () => {
    const reading = read([`${table({ name: "A" })}\n続きです`, `{"note": "x"} ${table({ name: "B" })}`]);
    expect(tables(reading).map((each) => each.document.name)).toEqual(["A", "B"]);
  });

  it("prefixes every message with the table's place and name", () => {
    const reading = read(`[${table({ name: "A", schoolType: "highschool" })}, ${table({ name: " B ", rows: [] })}, ${table({ name: "" })}]`);
    expect(errors(reading)).toEqual([
      "1 枚目（A）: 学校の種類（schoolType）が読めません。highschool_general（高校・普通科）、highschool_vocational（高校・専門学科）、juniorhigh（中学校）のどれかにしてください。",
      "2 枚目（B）: 科目の行（rows）が1つもありません。教科・科目の行を入れてください。",
    ]);
  });
});

describe("readCurriculumAnswer: one table", () => {
  const units = (list: unknown[], fields: Record<string, unknown> = {}) => {
    const [only] = tables(read(table({ rows: [{ category: "数学", subject: "数学A", units: list, ...fields }] })));
    const [c1, c2] = only!.document.gradeColumns.map((column) => column.id);
    const row = only!.document.rows[0]!;
    return { values: [row.gradeUnits[c1!], row.gradeUnits[c2!]], groups: row.gradeGroups && [row.gradeGroups[c1!], row.gradeGroups[c2!]], warnings: only!.warnings };
  };

  it.each([
    [["２", "１．５"], [2, 1.5], undefined],
    [["ア2", "選択A 3"], [2, 3], ["ア", "選択A"]],
    [["ア0", "-1"], [0, -1], undefined],
    [["", null], [0, 0], undefined],
  ])("reads the units %j as %j with groups %j", (list, values, groups) => {
    expect(units(list)).toMatchObject({ values, groups, warnings: [] });
  });

  it.each([
    [[2], {}, "「数学A」（rows の 1 番目）の units: 数が1つしかありません（列は2つ）。足りない所は 0 として読みました。"],
    [[2, 2, 2], {}, "「数学A」（rows の 1 番目）の units: 数が3つあります（列は2つ）。余った分は読んでいません。"],
    [[2, "(2)"], {}, "「数学A」（rows の 1 番目）の units: 数でないもの（\"(2)\"）があります。0 として読みました。"],
    [[2, 2], { groups: "ア" }, "「数学A」（rows の 1 番目）の groups: 群の名前の並び（[\"\", \"ア\", \"\"] の形）になっていません。群は読んでいません。"],
    [[2, 2], { groups: ["イ"] }, "「数学A」（rows の 1 番目）の groups: 群の名前が1つあります（列は2つ）。units と同じ数だけ並べてください。左から合う所まで読みました。"],
  ])("warns on the units %j with %j", (list, fields, warning) => {
    expect(units(list, fields).warnings).toEqual([warning]);
  });

  it("lets groups replace a mark only where the value is above 0", () => {
    expect(units(["ア2", 0], { groups: ["イ", "ウ"] }).groups).toEqual(["イ", undefined]);
  });

  it("reads junior-high hours, where a group mark is not a number", () => {
    const text = table({
      schoolType: "juniorhigh",
      rows: [{ category: "国語", subject: "", hours: [140, "ア2"] }, { category: "数学", units: ["１０５", 0] }],
    });
    const [only] = tables(read(text));
    expect(only!.document.jhRows.map((row) => Object.values(row.gradeHours))).toEqual([[140, 0], [105, 0]]);
    expect(only!.document.rows).toEqual([]);
    expect(only!.warnings).toEqual(["「国語」（rows の 1 番目）の hours: 数でないもの（\"ア2\"）があります。0 として読みました。"]);
  });

  it.each([
    [{ name: "" }, "書類の名前（name）が無かったので、「教育課程表」としました。後で直せます。"],
    [{ columnTotals: [30] }, "列ごとの合計（columnTotals）の数が1つあります（列は2つ）。左から合う所まで読みました。"],
    [{ columnTotals: "30" }, "列ごとの合計（columnTotals）が、[30, 30, 30] の形になっていません。検算には使っていません。"],
    [{ specialRows: [{ label: "総合的な探究の時間" }] }, "「総合的な探究の時間」（specialRows の 1 番目）の units: 数の並び（[2, 0, 0] の形）がありません。すべて 0 として読みました。"],
  ])("warns on %j", (fields, warning) => {
    expect(tables(read(table(fields)))[0]!.warnings).toEqual([warning]);
  });

  it.each([
    [{ gradeColumns: [] }, "列の一覧（gradeColumns）がありません。学年・学科・コースの列を1つ以上入れてください。"],
    [{ gradeColumns: [1] }, 'gradeColumns の 1 番目が、{ "grade": 1, "department": "", "course": "" } の形になっていません。'],
    [{ gradeColumns: [{ grade: 1 }, { grade: 1.5 }] }, "gradeColumns の 2 番目の学年（grade）が、1 以上の整数になっていません。"],
    [{ rows: {} }, "科目の行（rows）が、[ ] で囲んだ一覧になっていません。"],
    [{ rows: [{ subject: "a", units: [1, 1] }, "b"] }, "rows の 2 番目が、{ } の形になっていません。"],
    [{ specialRows: [3] }, "specialRows の 1 番目が、{ } の形になっていません。"],
  ])("fails on %j", (fields, error) => {
    expect(errors(read(table(fields)))).toEqual([error]);
  });

  it("keeps class counts from 0 to 30, entrance years given as numbers and the notes", () => {
    const [only] = tables(
      read(table({ gradeColumns: [{ grade: 1, classCount: 31 }, { grade: 2, classCount: "４" }], entryYear: 2025, notes: " 1つ " })),
    );
    expect(Object.values(only!.classCounts)).toEqual([4]);
    expect(only!.entryYearText).toBe("2025");
    expect(only!.notes).toEqual(["1つ"]);
  });

  it("writes the fix request one error a line", () => {
    expect(fixRequest(["a", "b"])).toBe("次のエラーを直して、JSON だけをもう一度出力してください:\n- a\n- b");
  });
});

/** A small seeded generator, so that a failing case can be found again. */
function random(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let mixed = Math.imul(state ^ (state >>> 15), 1 | state);
    mixed ^= mixed + Math.imul(mixed ^ (mixed >>> 7), 61 | mixed);
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 4294967296;
  };
}

describe("readCurriculumAnswer on damaged answers", () => {
  it("gives documents or Japanese errors for thousands of random mutations, never an exception", () => {
    const next = random(20260401);
    const pick = <T,>(list: readonly T[]) => list[Math.floor(next() * list.length)]!;
    const sources = [SAMPLE_ANSWER, ...curriculumSamples(2026).map((sample) => sample.json)];
    const junk = ["{", "}", "[", "]", ",", '"', "“", "ア", "```", "\\", "null", "sandbox:/", " ", "\n", "{]", "-"];
    const mutations: ((text: string) => string)[] = [
      (text) => text.slice(0, Math.floor(next() * text.length)),
      (text) => text + text.slice(Math.floor(next() * text.length)),
      (text) => {
        const at = Math.floor(next() * text.length);
        return text.slice(0, at) + pick(junk) + text.slice(at);
      },
      (text) => text.replace(/[{}[\]]/, (bracket) => ({ "{": "[", "[": "{", "}": "]", "]": "}" })[bracket]!),
      (text) => text.replace(/\d/g, (digit) => (next() < 0.3 ? String.fromCharCode(digit.charCodeAt(0) + 0xfee0) : digit)),
      (text) => {
        const at = Math.floor(next() * text.length);
        return text.slice(0, at) + text.slice(at + 1 + Math.floor(next() * 20));
      },
    ];
    let succeeded = 0;
    for (let round = 0; round < 3000; round++) {
      let text = pick(sources);
      const steps = 1 + Math.floor(next() * 3);
      for (let step = 0; step < steps; step++) text = pick(mutations)(text);
      const reading = read(text);
      if (reading.ok) {
        succeeded++;
        expect(reading.tables.length, text).toBeGreaterThan(0);
        for (const each of reading.tables) expect(each.document.gradeColumns.length).toBeGreaterThan(0);
      } else {
        expect(reading.errors.length, text).toBeGreaterThan(0);
        for (const error of reading.errors) expect(error, text).toMatch(/[ぁ-んァ-ヶ一-龠]/);
      }
    }
    // Both outcomes occur, so the mutations neither break everything nor nothing.
    expect(succeeded).toBeGreaterThan(100);
    expect(succeeded).toBeLessThan(2900);
    // A hang shows as this limit; on a busy machine the rounds take several seconds.
  }, 60_000);
});
