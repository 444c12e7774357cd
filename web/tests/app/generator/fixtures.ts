// Small stores for the generator's and the verification's tests.

export const WEEK = { mon: 6, tue: 6, wed: 6, thu: 6, fri: 6, sat: 0, sun: 0 };

export function lesson(id: string, extra: Record<string, unknown> = {}) {
  return {
    id,
    classIds: ["c"],
    subjectId: "s",
    teacherIds: ["t"],
    roomId: "r",
    weeklyPeriods: 1,
    fixedSlots: [] as unknown[],
    avoidSameDay: false,
    ...extra,
  };
}

export function storeWith(assignments: unknown[], extra: Record<string, unknown> = {}) {
  return {
    settings: { periodsPerDay: WEEK, generationOptions: { balanceWeeklyLoad: true } },
    teachers: [{ id: "t" }],
    rooms: [{ id: "r" }],
    assignments,
    ...extra,
  };
}

export function week(periodsPerDay: Record<string, unknown>) {
  return { settings: { periodsPerDay, generationOptions: { balanceWeeklyLoad: true } } };
}
