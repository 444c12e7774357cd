// @vitest-environment jsdom
import { cleanup, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { HomePage } from "../../../src/ui/home/HomePage";
import { createDefaultStore, type Store } from "../../../src/model";
import { renderShell } from "../../helpers/renderShell";
import { assignment, cells, gradeClass, room, subject, teacher } from "../../helpers/storeFixtures";

const stageStates = () => [...document.querySelectorAll(".stage")].map((stage) => stage.querySelector(".stage-state")?.textContent);

describe("the home page", () => {
  afterEach(cleanup);

  it.each([
    ["before the stored data is read", { hydrated: false, classes: [gradeClass("c1")] }],
    ["without data", {}],
  ])("is the start page %s", async (_, state) => {
    await renderShell({ state, pages: { "/": HomePage } });
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("時間割を、自動で組む");
    const choices = screen.getByRole("region", { name: "どこから始めますか" });
    expect(within(choices).getAllByRole("heading", { level: 3 }).map((heading) => heading.textContent)).toEqual([
      "サンプルで試す",
      "自分の学校のデータを入れる",
      "教育課程表から始める",
      "ファイルから続きを開く",
    ]);
    expect(screen.getByText("入れたデータは、このパソコンの中だけに保存され、外へは送られません。")).toBeTruthy();
    expect(screen.getByRole("link", { name: "このアプリについて" }).getAttribute("href")).toContain("/about");
  });

  it("shows how far the work is once there is data", async () => {
    const state: Partial<Store> = {
      settings: { ...createDefaultStore().settings, schoolName: "" },
      classes: [gradeClass("c1")],
      teachers: [teacher("t1")],
    };
    await renderShell({ state, pages: { "/": HomePage } });
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("学校名が未設定");
    const next = screen.getByRole("region", { name: "次にすること" });
    expect(within(next).getByText("準備は 6 項目のうち 2 項目が済んでいます。")).toBeTruthy();
    expect(within(next).getByRole("link").textContent).toBe("「基本設定」を入れる");
    expect(stageStates()).toEqual(["6項目のうち 2項目が済み", "まだ組んでいません", "時間割を組むと見られます"]);
    const rows = [...document.querySelectorAll(".stage-step")].map((row) => row.textContent);
    expect(rows).toEqual(["基本設定まだ", "教育課程表まだ", "✓学級1件", "教室まだ", "✓教員1件", "授業割り当てまだ"]);
    expect(screen.getByRole("button", { name: "ファイルに書き出す" })).toBeTruthy();
  });

  it("says what to repair when the timetable has problems", async () => {
    const state: Partial<Store> = {
      classes: [gradeClass("c1")],
      subjects: [subject("s1")],
      coursePrograms: [{ id: "cp", name: "普通科", subjectHours: {} }],
      rooms: [room("r1")],
      teachers: [teacher("t1", "t1", ["mon-1"])],
      assignments: [assignment("a1", { classIds: ["c1"], teacherIds: ["t1"], weeklyPeriods: 3 })],
      timetable: cells("a1", "mon-1", "tue-1"),
    };
    await renderShell({ state, pages: { "/": HomePage } });
    expect(stageStates()).toEqual(["済み", "直す所があります", "見られます"]);
    expect([...document.querySelectorAll(".figure")].map((figure) => figure.textContent)).toEqual([
      "配置済み2 コマ",
      "置けなかった1 コマ",
      "衝突1 件",
    ]);
    expect(screen.getByText("衝突が 1 件、置けなかったコマが 1 コマあります。")).toBeTruthy();
    expect(screen.getByRole("link", { name: "時間割を直す" })).toBeTruthy();
  });
});
