import { describe, expect, it } from "vitest";
import {
  classesInOrder,
  freeClassNumbers,
  settledClassLabel,
  withNewClasses,
} from "../../../src/app/setup/classNumbers";
import { classOf } from "./classOf";

describe("class numbers", () => {
  it.each([
    [[], 3, [1, 2, 3]],
    [[2], 2, [1, 3]],
    [[1, 2, 3], 3, [4, 5, 6]],
    [[1, 3], 3, [2, 4, 5]],
    [[5, 6], 4, [1, 2, 3, 4]],
    [[2, 2, 4], 3, [1, 3, 5]],
  ])("beside %j, %d new classes take %j", (used, count, numbers) => {
    expect(freeClassNumbers(used, count)).toEqual(numbers);
  });

  it("count only the grade's own classes and append labelled classes of the program", () => {
    const classes = [classOf(1, 1), classOf(2, 1), classOf(2, 2)];
    const result = withNewClasses(classes, 2, 2, "cp-1");
    expect(result.slice(0, 3)).toEqual(classes);
    expect(result.slice(3).map(({ grade, classNum, label, courseProgramId }) => [grade, classNum, label, courseProgramId])).toEqual([
      [2, 3, "2-3", "cp-1"],
      [2, 4, "2-4", "cp-1"],
    ]);
    expect(result[3]!.id).toMatch(/^class-/);
    expect("courseProgramId" in withNewClasses([], 1, 1)[0]!).toBe(false);
  });

  it("settle a cleared name to grade-number and trim others", () => {
    const entry = classOf(1, 4);
    expect(settledClassLabel(entry, "   ")).toBe("1-4");
    expect(settledClassLabel(entry, " 特進 ")).toBe("特進");
  });

  it("list classes by grade, then number", () => {
    const order = classesInOrder([classOf(2, 1), classOf(1, 10), classOf(1, 2)]).map((entry) => entry.label);
    expect(order).toEqual(["1-2", "1-10", "2-1"]);
  });
});
