import { describe, expect, it } from "vitest";
import {
  fixedHitsRequest,
  planPlacement,
  withoutFixedSlots,
  type PlacementRequest,
} from "../../../src/app/timetable/grid/manualPlacement";
import { slot } from "../../helpers/storeFixtures";
import { gridSchool, placed } from "./gridFixtures";

const school = gridSchool();
const before = placed(school.timetable);
const request = (classId: string, key: string, lessonId: string | null): PlacementRequest => ({ classId, slot: slot(key), lessonId });

/** What a plan changes: cells gone and cells come, each sorted. */
function change(timetable: Parameters<typeof placed>[0]) {
  const after = placed(timetable);
  return { gone: before.filter((entry) => !after.includes(entry)), come: after.filter((entry) => !before.includes(entry)) };
}

describe("putting a lesson into a period by hand", () => {
  it.each([
    {
      name: "a double period moves whole and empties both periods of the class, a joint lesson included",
      request: request("c1", "wed-2", "ma"),
      gone: ["ma@mon-1", "ma@mon-2", "pe@wed-2"],
      come: ["ma@wed-2", "ma@wed-3"],
      text: "水 2限 / 1-1 に「数学」を入れました。続きコマは、続きごと動かしました。",
    },
    {
      name: "a linked lesson takes its partner along and clears the partner's class too",
      request: request("c1", "mon-3", "art"),
      gone: ["art@fri-1", "en@mon-3", "mus@fri-1", "sc@mon-3"],
      come: ["art@mon-3", "mus@mon-3"],
      text: "月 3限 / 1-1 に「美術」を入れました。同時に動かす授業も、一緒に動かしました。",
    },
    {
      name: "a lesson put where a linked pair sits takes out the partner in the other class as well",
      request: request("c1", "fri-1", "en"),
      gone: ["art@fri-1", "en@mon-3", "mus@fri-1"],
      come: ["en@fri-1"],
      text: "金 1限 / 1-1 に「英語」を入れました。",
    },
    {
      name: "the lesson leaves its first period that is not fixed",
      request: request("c1", "fri-6", "jp"),
      gone: ["jp@thu-1"],
      come: ["jp@fri-6"],
      text: "金 6限 / 1-1 に「国語」を入れました。",
    },
    {
      name: "a lesson with no periods yet comes in as a new cell",
      request: request("c1", "mon-3", "hr"),
      gone: ["en@mon-3"],
      come: ["hr@mon-3"],
      text: "月 3限 / 1-1 に「HR」を入れました。",
    },
    {
      name: "a lesson already in the period stays; only what shares its class there goes",
      request: request("c2", "mon-2", "sc"),
      gone: [],
      come: [],
      text: "月 2限 / 1-2 に「理科」を入れました。",
    },
  ])("$name", ({ request: asked, gone, come, text }) => {
    const plan = planPlacement(school, asked);
    if (plan.kind !== "ready") throw new Error(plan.text);
    expect(change(plan.timetable)).toEqual({ gone, come });
    expect(plan.fixedHits).toEqual([]);
    expect(plan.text).toBe(text);
  });

  it.each([
    ["the last period", "mon-6"],
    ["the last period of a shorter day", "sat-1"],
  ])("refuses a double period at %s", (_case, key) => {
    const short = { ...school, settings: { ...school.settings, periodsPerDay: { ...school.settings.periodsPerDay, sat: 1 } } };
    expect(planPlacement(short, request("c1", key, "ma"))).toEqual({
      kind: "refused",
      text: `2コマ続きの授業なので、${key === "mon-6" ? "月 6限" : "土 1限"}からは入りきりません。2コマ続けて入る時限を選んでください。`,
    });
  });

  it("empties a fixed period only after asking, and names the fixed lesson", () => {
    const plan = planPlacement(school, request("c1", "tue-2", null));
    if (plan.kind !== "ready") throw new Error(plan.text);
    expect(change(plan.timetable)).toEqual({ gone: ["jp@tue-2"], come: [] });
    expect(plan.fixedHits).toEqual([{ assignmentId: "jp", slot: slot("tue-2") }]);
    expect(plan.text).toBe("火 2限 / 1-1 を空きにしました。固定を 1 コマ外しました。");
    expect(fixedHitsRequest(school, plan.fixedHits)).toEqual({
      title: "固定のコマを動かしますか？",
      body: ["「1-1 国語」（火 2限）は、固定のコマです。", "このまま入れ替えると、そのコマの固定が外れます。固定を残すときは、やめてください。"],
      confirmLabel: "固定を外して入れ替える",
    });
  });

  it("counts a moved fixed period as a hit", () => {
    const onlyFixed = { ...school, timetable: school.timetable.filter((cell) => !(cell.assignmentId === "jp" && cell.slot.day === "thu")) };
    const plan = planPlacement(onlyFixed, request("c1", "thu-5", "jp"));
    expect(plan).toMatchObject({ kind: "ready", fixedHits: [{ assignmentId: "jp", slot: slot("tue-2") }] });
  });

  it("unfixes a hit slot on the lesson and on its link-group partners", () => {
    const fixedPair = school.assignments.map((entry) => (entry.linkGroup ? { ...entry, fixedSlots: [slot("fri-1")] } : entry));
    const released = withoutFixedSlots(fixedPair, [{ assignmentId: "art", slot: slot("fri-1") }]);
    expect(released.filter((entry) => entry.linkGroup).map((entry) => entry.fixedSlots)).toEqual([[], []]);
    expect(released.find((entry) => entry.id === "jp")).toBe(fixedPair.find((entry) => entry.id === "jp"));
  });
});
