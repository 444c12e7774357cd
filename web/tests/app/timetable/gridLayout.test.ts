import { describe, expect, it } from "vitest";
import { indexRecords, markedCells } from "../../../src/app/checks";
import {
  classesInGridOrder,
  conflictsByGrade,
  defaultGradeFilter,
  filterShowing,
  shownClasses,
  weekSlots,
} from "../../../src/app/timetable/grid/gridLayout";
import { nextConflict } from "../../../src/app/timetable/grid/nextConflict";
import { slotKey, type GradeClass } from "../../../src/model";
import { assignment, cells, store } from "../../helpers/storeFixtures";

const classesOf = (grades: readonly number[], perGrade: number): GradeClass[] =>
  grades.flatMap((grade) => Array.from({ length: perGrade }, (_, at) => ({ id: `g${grade}c${at + 1}`, grade, classNum: at + 1, label: `${grade}-${at + 1}` })));

/** 30 classes in 3 grades; a teacher taught twice at once in grade 3 and once in grade 1. */
function thirtyClasses() {
  const classes = classesOf([3, 1, 2], 10);
  return store({
    classes,
    assignments: [
      assignment("a1", { classIds: ["g1c1"], teacherIds: ["t"] }),
      assignment("a2", { classIds: ["g3c4"], teacherIds: ["t"] }),
      assignment("a3", { classIds: ["g3c5"], teacherIds: ["u"] }),
      assignment("a4", { classIds: ["g3c5", "g1c2"], teacherIds: ["u"] }),
    ],
    timetable: [...cells("a1", "mon-1"), ...cells("a2", "mon-1"), ...cells("a3", "tue-2"), ...cells("a4", "tue-2")],
  });
}

describe("the grid's columns and rows", () => {
  it.each([
    ["one grade, many classes", classesOf([1], 12), "all"],
    ["two grades, 8 classes", classesOf([1, 2], 4), "all"],
    ["two grades, 9 classes", [...classesOf([2], 5), ...classesOf([1], 4)], 1],
    ["30 classes in 3 grades", classesOf([3, 1, 2], 10), 1],
  ])("starts the filter with %s on %s", (_case, classes, filter) => {
    expect(defaultGradeFilter(classes)).toBe(filter);
  });

  it("orders classes by grade then number and shows all when the filtered grade is gone", () => {
    const ordered = classesInGridOrder([...classesOf([2], 2), ...classesOf([1], 2).reverse()]);
    expect(ordered.map((entry) => entry.label)).toEqual(["1-1", "1-2", "2-1", "2-2"]);
    expect(shownClasses(ordered, 2).map((entry) => entry.label)).toEqual(["2-1", "2-2"]);
    expect(shownClasses(ordered, 5)).toBe(ordered);
  });

  it("counts a conflict once for each grade its lesson's classes are in", () => {
    const school = thirtyClasses();
    const counts = conflictsByGrade(indexRecords(school), markedCells(school, school.timetable));
    expect(Object.fromEntries(counts)).toEqual({ 1: 2, 3: 3 });
  });

  it("lists every period of the days with periods, in week order", () => {
    const theStore = store();
    const settings = { ...theStore.settings, periodsPerDay: { ...theStore.settings.periodsPerDay, mon: 2, tue: 0, wed: 1, fri: 0, thu: 0 } };
    expect(weekSlots(settings).map(slotKey)).toEqual(["mon-1", "mon-2", "wed-1"]);
  });
});

describe("next conflict", () => {
  it("walks the marks in map order, wrapping round, and switches a single-grade filter to the mark's grade", () => {
    const school = thirtyClasses();
    const index = indexRecords(school);
    const marked = markedCells(school, school.timetable);
    const stops: string[] = [];
    let cursor = -1;
    let filter = defaultGradeFilter(school.classes);
    for (let step = 0; step < 5; step++) {
      const stop = nextConflict(index, marked, cursor)!;
      cursor = stop.cursor;
      filter = filterShowing(filter, stop.grade);
      stops.push(`${stop.classId}@${slotKey(stop.slot)} grade ${filter}`);
    }
    expect(stops).toEqual([
      "g1c1@mon-1 grade 1",
      "g3c4@mon-1 grade 3",
      "g3c5@tue-2 grade 3",
      "g3c5@tue-2 grade 3",
      "g1c1@mon-1 grade 1",
    ]);
    expect(filterShowing("all", 3)).toBe("all");
  });

  it("passes over marks of lessons that no longer exist", () => {
    const school = store({ classes: classesOf([1], 1), assignments: [], timetable: cells("gone", "mon-1") });
    expect(nextConflict(indexRecords(school), markedCells(school, school.timetable), -1)).toBeUndefined();
  });
});
