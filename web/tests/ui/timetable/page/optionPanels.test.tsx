// @vitest-environment jsdom
// The option panels on the timetable page, with solver workers that answer at once
// from a table of outcomes.

import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { SolveOutcome, SolveRequest } from "../../../../src/app/solve";
import { STALE_TEXT } from "../../../../src/app/timetable/proposals/texts";
import { OptionPanels } from "../../../../src/ui/timetable/page/proposals/OptionPanels";
import { TimetablePage } from "../../../../src/ui/timetable/page/TimetablePage";
import { gridSchool } from "../../../app/timetable/gridFixtures";
import { blocked, ok } from "../../../app/timetable/proposals/optionFixtures";
import { teacher } from "../../../helpers/storeFixtures";
import { renderView } from "../renderView";

const answers = vi.hoisted(() => ({ outcome: (_request: SolveRequest): SolveOutcome | undefined => undefined }));

vi.mock("../../../../src/app/engine/background", async () => {
  const { standInSolver: solver } = await import("../../../app/timetable/proposals/optionFixtures");
  const pooled = () => solver((request) => answers.outcome(request)!).solve;
  return {
    solverClient: Object.assign(pooled(), { findMoves: () => new Promise(() => {}) }),
    solverPool: { take: (count: number) => Array.from({ length: count }, pooled) },
    generateInBackground: () => ({ answer: new Promise(() => {}), end() {} }),
  };
});
vi.mock("../../../../src/app/engine/workerPort", () => ({ workersExist: () => true }));
vi.mock("../../../../src/app/engine/interfaceEngine", async (original) => ({
  ...(await original<object>()),
  solverAvailable: () => true,
}));
vi.mock("../../../../src/app/engine/engineStatus", () => {
  const ready = { state: "ready", error: "" };
  return { engineStatusSource: { subscribe: () => () => {}, get: () => ready, start: () => Promise.resolve(ready) } };
});

afterEach(cleanup);

const school = gridSchool();
/** A distinct timetable per seed: the stored one with lesson "hr" in another period. */
const moved = (seed: number) => ok([...school.timetable, { assignmentId: "hr", slot: { day: "thu", period: seed } }]);

async function open() {
  const view = await renderView("/timetable/", () => <TimetablePage auto={false} optionPanels={(context) => <OptionPanels {...context} />} />, school);
  return { ...view, comparison: () => screen.getByRole("region", { name: /^案を見比べる/ }) };
}

async function press(name: string | RegExp) {
  await act(async () => {
    fireEvent.click(screen.getByRole("button", { name }));
    await new Promise((resolve) => setTimeout(resolve, 0));
  });
}

describe("the option panels", () => {
  it("make three keep options of the needed amount on a complete timetable: one option in use and two duplicates", async () => {
    answers.outcome = () => ok([...school.timetable].reverse());
    const { comparison, notify } = await open();
    await press("案を3つ作る（手で直したところを残す）");
    expect(notify).toHaveBeenLastCalledWith(expect.stringMatching(/^案を 1 個作りました（\d+\.\d 秒）。比べの表で見比べて、採る案を選べます。$/));
    const panel = within(comparison());
    expect(panel.getByRole("heading", { name: "案を見比べる（1 個）" })).toBeTruthy();
    expect(panel.getByText("いまの時間割と同じ")).toBeTruthy();
    expect((panel.getByRole("button", { name: "採用中（案1）" }) as HTMLButtonElement).disabled).toBe(true);
    expect(
      panel.getByText(
        "前の案とまったく同じ時間割になったので並べなかったもの: 「残して組み直す（要る分だけ動かす）」（案1と同じ）、「残して組み直す（要る分だけ動かす）」（案1と同じ）",
      ),
    ).toBeTruthy();
  });

  it("stop at a blocked second answer, show it as the failure and keep the first option", async () => {
    answers.outcome = (request) => (request.seed === 2 ? blocked : moved(request.seed));
    const { comparison } = await open();
    await press("案を3つ作る（はじめから組む）");
    expect(within(comparison()).getByRole("heading", { name: "案を見比べる（1 個）" })).toBeTruthy();
    expect(screen.getByText("組めませんでした")).toBeTruthy();
    expect(screen.getByText(blocked.reason)).toBeTruthy();
  });

  it("turn stale after a teacher changes: the text shows, nothing can be adopted, previewed or added", async () => {
    answers.outcome = (request) => moved(request.seed);
    const { comparison, stateContainer } = await open();
    await press("案を3つ作る（はじめから組む）");
    const panel = within(comparison());
    expect((panel.getByRole("button", { name: "もう1つ作る" }) as HTMLButtonElement).disabled).toBe(false);
    act(() => stateContainer.dispatch({ type: "setTeachers", payload: [...school.teachers, teacher("t3", "上田")] }));
    expect(panel.getByText(STALE_TEXT)).toBeTruthy();
    const disabled = (name: RegExp) => panel.getAllByRole("button", { name }).map((button) => (button as HTMLButtonElement).disabled);
    expect(disabled(/^この案を採る（案\d）$/)).toEqual([true, true, true]);
    expect(disabled(/^下見する（案\d）$/)).toEqual([true, true, true]);
    expect(disabled(/^もう1つ作る$/)).toEqual([true]);
    expect(panel.queryByText("教員1人の1週間を、案ごとに比べる")).toBeNull();
  });

  it("add one at a time up to 8, then refuse more and say so; making anew asks first", async () => {
    answers.outcome = (request) => moved(request.seed);
    const { comparison, confirm } = await open();
    fireEvent.change(screen.getByRole("combobox", { name: "作る数" }), { target: { value: "5" } });
    await press("案を5つ作る（はじめから組む）");
    for (let more = 0; more < 3; more++) await press("もう1つ作る");
    const panel = within(comparison());
    expect(panel.getByRole("heading", { name: "案を見比べる（8 個）" })).toBeTruthy();
    expect((panel.getByRole("button", { name: "もう1つ作る" }) as HTMLButtonElement).disabled).toBe(true);
    expect(panel.getByText("並べられるのは 8 個までです。")).toBeTruthy();
    // The fresh seeds go on from the last: the eighth option was made with seed 8.
    expect(panel.getByText("案7と案8は 1 コマ違う")).toBeTruthy();

    await press("案を5つ作る（はじめから組む）");
    expect(confirm).toHaveBeenLastCalledWith({
      title: "案を作り直しますか？",
      body: ["いま並んでいる 8 個の案は消えます。いまの時間割は変わりません。"],
      confirmLabel: "作り直す",
    });
  });
});
