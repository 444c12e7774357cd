// @vitest-environment jsdom
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { Store } from "../../../src/model";
import { PulloutPage } from "../../../src/ui/setup/pullout/PulloutPage";
import { classOf } from "../../app/setup/classOf";
import { assignment, cells, store as storeOf, subject, teacher } from "../../helpers/storeFixtures";
import { renderSetupPage } from "./renderSetupPage";

const notice = () => document.querySelector(".notice span")?.textContent;
const editor = (name: string) => within(screen.getByRole("form", { name }));
const flush = () => act(async () => {});

function school(): Partial<Store> {
  return storeOf({
    classes: [classOf(1, 1), classOf(1, 2)],
    subjects: [subject("ma", "数学"), subject("en", "英語")],
    teachers: [teacher("t1", "佐藤"), teacher("t2", "鈴木")],
    assignments: [
      assignment("ma11", { classIds: ["c1-1"], subjectId: "ma", teacherIds: ["t1"], weeklyPeriods: 3 }),
      assignment("en11", { classIds: ["c1-1"], subjectId: "en", teacherIds: ["t2"], weeklyPeriods: 2 }),
      assignment("ma12", { classIds: ["c1-2"], subjectId: "ma", teacherIds: ["t2"], weeklyPeriods: 3 }),
    ],
    timetable: [...cells("ma11", "mon-1"), ...cells("ma12", "mon-1")],
  });
}

describe("the pull-out screen", () => {
  afterEach(cleanup);

  it("creates a pull-out with a new class, edits it, and takes its rule away", async () => {
    const { store } = await renderSetupPage("/setup/pullout", PulloutPage, school());
    expect(screen.getByText("まだ取り出しがありません。下の「取り出しを作る」から足してください。")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "取り出しを作る" }));
    const create = editor("取り出しを作る");
    expect(document.activeElement).toBe(create.getByLabelText("集まるクラス（特別支援学級など）"));
    const save = () => create.getByRole("button", { name: "この取り出しを作る" });
    expect(create.getByText(/^まだ保存できません: 集まるクラスの名前を入れてください。 対象のクラスを1つ以上足してください。$/)).toBeTruthy();
    expect(save().hasAttribute("disabled")).toBe(true);

    fireEvent.change(create.getByLabelText("新しいクラスの名前"), { target: { value: "ひまわり学級" } });
    for (const label of ["1-1", "1-2"]) {
      fireEvent.change(create.getByLabelText("対象のクラスを足す"), { target: { value: `c${label}` } });
      fireEvent.click(create.getByRole("button", { name: "このクラスを対象に足す" }));
    }
    // The new source's first subject has the focus.
    expect(document.activeElement).toBe(within(create.getByRole("group", { name: "1-2" })).getByRole("checkbox", { name: "数学（週3コマ）" }));
    fireEvent.click(within(create.getByRole("group", { name: "1-1" })).getByRole("checkbox", { name: "数学（週3コマ）" }));
    fireEvent.click(within(create.getByRole("group", { name: "1-2" })).getByRole("checkbox", { name: "数学（週3コマ）" }));
    expect(create.getByText("保存する決まり: 週2コマ。置くコマでは、1-1（数学）、1-2（数学） になっていること。")).toBeTruthy();
    fireEvent.click(save());
    expect(notice()).toBe("取り出しを作りました。「2 組む」で組むと、抜けてよい科目のコマに入ります。");
    expect(store().classes.at(-1)).toMatchObject({ grade: 1, classNum: 3, label: "ひまわり学級" });
    expect(store().subjects.at(-1)).toMatchObject({ name: "取り出し", category: "特別支援" });
    expect(store().timetable).toHaveLength(2);

    // 数学 of 1-1 and of 1-2 have different teachers, enough periods: nothing to say.
    const item = within(screen.getByRole("region", { name: "取り出し（1 件）" }).querySelector("li")!);
    expect(item.getByText("対象と、抜けてよい科目: 1-1（数学）、1-2（数学）")).toBeTruthy();
    expect(item.queryAllByText(/^注意: /)).toEqual([]);
    expect(item.getByText("いまの時間割: 0 コマを置いてあります（週 2 コマ）。")).toBeTruthy();

    fireEvent.click(item.getByRole("button", { name: "直す" }));
    const edit = editor("取り出しを直す");
    fireEvent.change(edit.getByLabelText("週コマ数"), { target: { value: "4" } });
    expect(within(edit.getByRole("group", { name: "1-1" }).parentElement!).getByText("選んだ科目の授業は、合わせて週3コマです。取り出しの週4コマに足りません。")).toBeTruthy();
    fireEvent.click(edit.getByRole("button", { name: "この内容で直す" }));
    expect(notice()).toBe("取り出しを直しました。時間割は変えていません。「2 組む」で、決まりを守っているかを確かめてください。");
    expect(item.getAllByText(/^注意: /).map((line) => line.textContent)).toEqual([
      "注意: 1-1 の抜けてよい科目（数学）の授業は週3コマで、取り出し「ひまわり学級 取り出し」の週4コマに足りません。置けるのは3コマまでです。",
      "注意: 1-2 の抜けてよい科目（数学）の授業は週3コマで、取り出し「ひまわり学級 取り出し」の週4コマに足りません。置けるのは3コマまでです。",
    ]);

    fireEvent.click(item.getByRole("button", { name: "決まりを外す" }));
    const question = await screen.findByRole("alertdialog", { name: "「ひまわり学級 取り出し」を、取り出しでなくしますか" });
    fireEvent.click(within(question).getByRole("button", { name: "決まりを外す" }));
    await flush();
    expect(notice()).toBe("「ひまわり学級 取り出し」から、取り出しの決まりを外しました。");
    expect(store().assignments.at(-1)!.pulloutSources).toBeUndefined();
    expect(screen.getByText("まだ取り出しがありません。下の「取り出しを作る」から足してください。")).toBeTruthy();
  });
});
