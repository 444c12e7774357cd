// Classes of an exchange file as store classes: numbers within each grade, and, when the
// file carries our store copy, the labels and course programs the copy knew.

import { isJsonObject, type JsonObject } from "../json";
import type { GradeClass } from "../types";
import type { ExchangeClass } from "./document";
import { member } from "./values";

/** Classes without a grade have no place in the store and are left out (`withoutGrade`). */
export function classesFromFile(fileClasses: readonly ExchangeClass[]): { classes: GradeClass[]; withoutGrade: number } {
  const graded = fileClasses.filter((entry): entry is ExchangeClass & { grade: number } => entry.grade !== null);
  const used = new Map<number, Set<number>>(); // grade → class numbers handed out
  const usedIn = (grade: number) => used.get(grade) ?? used.set(grade, new Set()).get(grade)!;
  // The file's own numbering comes first, so that "2" stays 2 even after a class without one.
  const numbers = graded.map(({ grade, code }) => {
    const stated = statedNumber(code);
    if (stated === undefined || usedIn(grade).has(stated)) return undefined;
    usedIn(grade).add(stated);
    return stated;
  });
  const classes = graded.map(({ id, grade, label }, index) => {
    let classNum = numbers[index];
    if (classNum === undefined) {
      const taken = usedIn(grade);
      for (classNum = 1; taken.has(classNum); classNum++);
      taken.add(classNum);
    }
    return { id, grade, classNum, label };
  });
  return { classes, withoutGrade: fileClasses.length - graded.length };
}

function statedNumber(code: string): number | undefined {
  const digits = code.trim();
  const value = Number(digits);
  return /^[0-9]+$/.test(digits) && value >= 1 ? value : undefined;
}

/**
 * Matches the new classes to the copy's classes (by id, then grade and number, then
 * label; each copy class once) and gives each matched class the copy's label and
 * course program. Changes `classes` in place; returns copy class id → new class id.
 */
export function takeOverClassDetails(
  classes: GradeClass[],
  copyClasses: readonly unknown[],
  copyProgramIds: ReadonlySet<unknown>,
): Map<string, string> {
  const candidates = copyClasses.filter(isJsonObject);
  const fileLabels = classes.map((entry) => entry.label);
  const passes: ((index: number, copy: JsonObject) => boolean)[] = [
    (index, copy) => member(copy, "id") === classes[index]!.id,
    (index, copy) => member(copy, "grade") === classes[index]!.grade && member(copy, "classNum") === classes[index]!.classNum,
    (index, copy) => member(copy, "label") === fileLabels[index],
  ];
  const matches = new Map<number, JsonObject>(); // new class index → copy class
  const taken = new Set<JsonObject>();
  for (const corresponds of passes) {
    classes.forEach((_, index) => {
      if (matches.has(index)) return;
      const copy = candidates.find((candidate) => !taken.has(candidate) && corresponds(index, candidate));
      if (copy === undefined) return;
      matches.set(index, copy);
      taken.add(copy);
    });
  }
  const pairs = new Map<string, string>();
  for (const [index, copy] of matches) {
    const target = classes[index]!;
    const [id, label, courseProgramId] = ["id", "label", "courseProgramId"].map((key) => member(copy, key));
    if (typeof label === "string") target.label = label;
    if (typeof courseProgramId === "string" && copyProgramIds.has(courseProgramId)) target.courseProgramId = courseProgramId;
    if (typeof id === "string") pairs.set(id, target.id);
  }
  return pairs;
}
