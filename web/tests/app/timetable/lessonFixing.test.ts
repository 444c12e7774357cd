import { describe, expect, it } from "vitest";
import { toggleLessonFix } from "../../../src/app/timetable/grid/lessonFixing";
import { slotKey } from "../../../src/model";
import { slot } from "../../helpers/storeFixtures";
import { gridSchool } from "./gridFixtures";

const school = gridSchool();
const fixedOf = (assignments: ReturnType<typeof gridSchool>["assignments"], id: string) =>
  assignments.find((entry) => entry.id === id)!.fixedSlots.map(slotKey);

describe("fixing and unfixing one lesson on the grid", () => {
  it.each([
    {
      name: "a double period is fixed as a whole",
      store: school,
      lesson: "ma",
      key: "mon-2",
      fixed: { ma: ["mon-1", "mon-2"] },
      text: "「1-1 数学（月 2限）」を、続きの 2 コマをまとめて、固定しました。もう一度、自動で組んでも、このコマは動きません。",
    },
    {
      name: "unfixing one period of a double period unfixes the whole run",
      store: { ...school, assignments: school.assignments.map((entry) => (entry.id === "ma" ? { ...entry, fixedSlots: [slot("mon-1"), slot("mon-2"), slot("tue-1")] } : entry)) },
      lesson: "ma",
      key: "mon-1",
      fixed: { ma: ["tue-1"] },
      text: "「1-1 数学（月 1限）」の固定を、続きの 2 コマをまとめて、外しました。",
    },
    {
      name: "a linked lesson fixes its partner too",
      store: school,
      lesson: "art",
      key: "fri-1",
      fixed: { art: ["fri-1"], mus: ["fri-1"] },
      text: "「1-1 美術（金 1限）」を、固定しました。同時に動かす授業も、同じにしました。もう一度、自動で組んでも、このコマは動きません。",
    },
    {
      name: "a single lesson unfixes its one period",
      store: school,
      lesson: "jp",
      key: "tue-2",
      fixed: { jp: [] },
      text: "「1-1 国語（火 2限）」の固定を、外しました。",
    },
  ])("$name", ({ store: theStore, lesson, key, fixed, text }) => {
    const result = toggleLessonFix(theStore, lesson, slot(key));
    expect(result?.text).toBe(text);
    for (const [id, slots] of Object.entries(fixed)) expect(fixedOf(result!.assignments, id)).toEqual(slots);
  });

  it("adds no fixed slot twice and leaves other lessons as they were", () => {
    const fixedTwice = { ...school, assignments: school.assignments.map((entry) => (entry.id === "mus" ? { ...entry, fixedSlots: [slot("fri-1")] } : entry)) };
    const result = toggleLessonFix(fixedTwice, "art", slot("fri-1"))!;
    expect(fixedOf(result.assignments, "mus")).toEqual(["fri-1"]);
    expect(result.assignments.find((entry) => entry.id === "en")).toBe(fixedTwice.assignments.find((entry) => entry.id === "en"));
  });
});
