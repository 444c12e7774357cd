import { describe, expect, it } from "vitest";
import { indexRecords } from "../../../src/app/checks";
import { adjacencyEntries } from "../../../src/app/solve/adjacencyEntries";
import type { Problem } from "../../../src/app/solve/problem";
import { pulloutEntries } from "../../../src/app/solve/pulloutEntries";
import type { Assignment, Store, StoreAdjacencyRule } from "../../../src/model";
import { assignment, gradeClass, store, subject } from "../../helpers/storeFixtures";

const classes = ["c1", "c2", "c3"].map((id) => gradeClass(id));
const subjects = [subject("math", "数学"), subject("eng", "英語"), subject("art", "美術"), subject("jp", "日本語")];

function schoolWith(assignments: Assignment[], rules: StoreAdjacencyRule[] = []): Store {
  const subjectGroups = [
    { id: "gMath", name: "数", subjectIds: ["math"] },
    { id: "gLang", name: "語", subjectIds: ["eng", "jp"] },
    { id: "gArt", name: "芸", subjectIds: ["art"] },
  ];
  return store({ classes, subjects, assignments, settings: { ...store().settings, subjectGroups, adjacencyRules: rules } });
}

/** One event per assignment, except the listed linked events. */
function problemOf(school: Store, linked: Record<string, string[]> = {}): Problem {
  const inLinks = new Set(Object.values(linked).flat());
  const single = school.assignments.filter((entry) => !inLinks.has(entry.id)).map((entry) => ({ id: entry.id, sessions: [1], members: [entry.id] }));
  const links = Object.entries(linked).map(([id, members]) => ({ id, sessions: [1], members }));
  return { days: [], events: [...single, ...links] };
}

describe("adjacency entries", () => {
  it("names the events holding each group's subjects and leaves out rules with an empty side", () => {
    const school = schoolWith(
      [
        assignment("m1", { classIds: ["c1"], subjectId: "math" }),
        assignment("e1", { classIds: ["c1"], subjectId: "eng" }),
        assignment("x", { classIds: ["c2"], subjectId: "art" }),
        assignment("j2", { classIds: ["c2"], subjectId: "jp" }),
      ],
      [
        { id: "r1", kind: "avoid", firstGroupId: "gMath", secondGroupId: "gLang", ordered: false },
        { id: "r2", kind: "prefer", firstGroupId: "gArt", secondGroupId: "gMath", ordered: true },
        { id: "r3", kind: "prefer", firstGroupId: "gArt", secondGroupId: "gLang", ordered: true },
      ],
    );
    // The art lesson is linked with the math lesson, so the linked event counts for both groups.
    const problem = problemOf(school, { "link:L": ["m1", "x"] });
    expect(adjacencyEntries(problem, school, indexRecords(school))).toEqual([
      { kind: "avoid", first: ["link:L"], second: ["e1", "j2"], ordered: false },
      { kind: "prefer", first: ["link:L"], second: ["link:L"], ordered: true },
      { kind: "prefer", first: ["link:L"], second: ["e1", "j2"], ordered: true },
    ]);
    expect(adjacencyEntries(problemOf(school), schoolWith(school.assignments), indexRecords(school))).toEqual([]);
  });
});

describe("pull-out entries", () => {
  it("lists per source class the other events its students may miss", () => {
    const school = schoolWith([
      assignment("p1", { classIds: ["c1"], subjectId: "jp", linkGroup: "P", pulloutSources: [
        { classId: "c2", subjectIds: ["math", "eng"] },
        { classId: "c3", subjectIds: ["math"] },
        { classId: "gone", subjectIds: ["math"] },
      ] }),
      assignment("p2", { classIds: ["c3"], subjectId: "jp", linkGroup: "P", pulloutSources: [{ classId: "c2", subjectIds: ["math", "art"] }] }),
      assignment("m2", { classIds: ["c2"], subjectId: "math" }),
      assignment("e2", { classIds: ["c2"], subjectId: "eng" }),
      assignment("j23", { classIds: ["c2", "c3"], subjectId: "math" }),
      assignment("a2", { classIds: ["c2"], subjectId: "art" }),
      assignment("lone", { subjectId: "jp", pulloutSources: [{ classId: "c1", subjectIds: ["math"] }] }),
      assignment("notInProblem", { subjectId: "jp", pulloutSources: [{ classId: "c2", subjectIds: ["math"] }] }),
    ]);
    const problem = problemOf(school, { "link:P": ["p1", "p2"] });
    const withoutLast: Problem = { ...problem, events: problem.events.filter((event) => event.id !== "notInProblem") };
    // c3 is a class of the linked event itself; c2's two sources narrow to math.
    expect(pulloutEntries(withoutLast, school, indexRecords(school))).toEqual([
      { event: "link:P", sources: [{ resource: "c:c2", allowed: ["m2", "j23"] }] },
      { event: "lone", sources: [{ resource: "c:c1", allowed: [] }] },
    ]);
  });
});
