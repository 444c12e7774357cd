import { describe, expect, it } from "vitest";
import { indexRecords } from "../../../src/app/checks";
import { rewriteNotes } from "../../../src/app/solve/notes";
import { assignment, gradeClass, store, subject } from "../../helpers/storeFixtures";

const index = indexRecords(
  store({
    classes: [gradeClass("c1", "1-1")],
    subjects: [subject("math", "数学"), subject("mon", "月曜の科目")],
    assignments: [
      assignment("a1", { classIds: ["c1"], subjectId: "math" }),
      assignment("a10", { subjectId: "mon" }),
      assignment("x.y", { classIds: ["c1"] }),
    ],
  }),
);

describe("note rewriting", () => {
  it.each([
    ["授業の id が重なっています: a1（最後の定義だけを使いました）", "授業の id が重なっています: 「1-1 数学」（最後の定義だけを使いました）"],
    ["a10 と a1 と x.y と xzy", "「クラスなし 月曜の科目」 と 「1-1 数学」 と 「1-1 授業」 と xzy"],
    [
      "固定スロットが回の切り方に当てはまらないので外しました: link:L#（mon 3限）。続きコマの回は、続くコマをすべて固定してください",
      "固定スロットが回の切り方に当てはまらないので外しました: 組「L#」（月 3限）。続きコマの回は、続くコマをすべて固定してください",
    ],
    ["link:体育、link:a1 sun 12限", "組「体育」、組「a1」 日 12限"],
    ["mon3限 と xyz 2限 はそのまま", "mon3限 と xyz 2限 はそのまま"],
  ])("%s", (note, shown) => {
    expect(rewriteNotes([note], index)).toEqual([shown]);
  });

  it("works when the store has no assignments", () => {
    expect(rewriteNotes(["link:A（tue 1限）"], indexRecords(store()))).toEqual(["組「A」（火 1限）"]);
  });
});
