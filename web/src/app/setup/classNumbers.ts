// Classes made in bulk for one grade: each new class takes the lowest free number from
// its own position upwards, so gaps left by deleted classes are filled first.

import { newId, type GradeClass } from "../../model";

/** The numbers of `count` new classes beside the numbers already used. */
export function freeClassNumbers(used: Iterable<number>, count: number): number[] {
  const taken = new Set(used);
  const numbers: number[] = [];
  for (let k = 1; k <= count; k++) {
    let number = k;
    while (taken.has(number)) number++;
    taken.add(number);
    numbers.push(number);
  }
  return numbers;
}

/** "1-4": grade, hyphen, class number. */
export function defaultClassLabel(grade: number, classNum: number): string {
  return `${grade}-${classNum}`;
}

/** The class list with `count` new classes of the grade appended, following the program when one is given. */
export function withNewClasses(
  classes: readonly GradeClass[],
  grade: number,
  count: number,
  courseProgramId?: string,
): GradeClass[] {
  const used = classes.filter((entry) => entry.grade === grade).map((entry) => entry.classNum);
  const added = freeClassNumbers(used, count).map(
    (classNum): GradeClass => ({
      id: newId("class"),
      grade,
      classNum,
      label: defaultClassLabel(grade, classNum),
      ...(courseProgramId !== undefined && { courseProgramId }),
    }),
  );
  return [...classes, ...added];
}

/** The label a class keeps when its name field is left: the trimmed text, or grade-number when blank. */
export function settledClassLabel(entry: GradeClass, text: string): string {
  return text.trim() || defaultClassLabel(entry.grade, entry.classNum);
}

/** Classes by grade, then by class number. */
export function classesInOrder(classes: readonly GradeClass[]): GradeClass[] {
  return [...classes].sort((a, b) => a.grade - b.grade || a.classNum - b.classNum);
}
