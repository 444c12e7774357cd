// Placeholder teachers (仮の教員): teachers named after their subject text with a number
// ("数学3"), made so that a lesson can be built before the real teacher is known. The
// rules take the least loaded one, or make a new one where allowed.

import type { Teacher } from "../../../model";
import type { WorkingCopy } from "./workingCopy";

export function isPlaceholder(teacher: Teacher | undefined): boolean {
  const text = teacher?.subject;
  if (teacher === undefined || typeof text !== "string" || text === "") return false;
  return teacher.name.startsWith(text) && /^[0-9]+$/.test(teacher.name.slice(text.length));
}

export interface PlaceholderRequest {
  /** The subject text the placeholder must have. */
  readonly text: string;
  readonly subjectId: string;
  readonly excluded: ReadonlySet<string>;
  readonly loads: ReadonlyMap<string, number>;
  /** The weekly periods the teacher is picked for. */
  readonly weekly: number;
  readonly create: boolean;
  /** Placeholders of any subject text may be taken. */
  readonly anyText?: boolean;
}

/**
 * The least loaded placeholder that fits (the first on ties). Where creating is allowed
 * and none fits, or taking it would load it past the cap, a new one is made: the subject
 * text and the smallest number that gives a name no teacher has.
 */
export function pickPlaceholder(copy: WorkingCopy, request: PlaceholderRequest): Teacher | undefined {
  let best: Teacher | undefined;
  for (const teacher of copy.teachers) {
    if (!isPlaceholder(teacher) || request.excluded.has(teacher.id)) continue;
    if (!request.anyText && teacher.subject !== request.text) continue;
    if (best === undefined || loadOf(request.loads, teacher) < loadOf(request.loads, best)) best = teacher;
  }
  const overloaded = best !== undefined && loadOf(request.loads, best) + request.weekly > copy.loadCap;
  if (request.create && request.text !== "" && (best === undefined || overloaded)) return createPlaceholder(copy, request);
  return best;
}

function loadOf(loads: ReadonlyMap<string, number>, teacher: Teacher): number {
  return loads.get(teacher.id) ?? 0;
}

function createPlaceholder(copy: WorkingCopy, { text, subjectId }: PlaceholderRequest): Teacher {
  const names = new Set(copy.teachers.map((teacher) => teacher.name));
  let number = 1;
  while (names.has(`${text}${number}`)) number++;
  const teacher: Teacher = {
    id: copy.ids("teacher"),
    name: `${text}${number}`,
    subject: text,
    subjectIds: subjectId === "" ? [] : [subjectId],
    unavailableSlots: [],
    maxConsecutiveLessons: 3,
  };
  copy.teachers = [...copy.teachers, teacher];
  copy.created.add(teacher.id);
  return teacher;
}
