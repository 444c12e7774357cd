// A subject rule: what the subject-rules screen asks to change in one row (a subject, or
// an elective group), handed to the rule application.

export type SessionKind = "keep" | "single" | "one2" | "prefer2" | "prefer3" | "all";
export type FourAs = "2+2" | "3+1";
export type JoinKind = "keep" | "perClass" | "program" | "pairs" | "grade" | "custom";
export type MergeKind = "keep" | "perClass" | "program" | "grade";
export type SameDayKind = "keep" | "avoid" | "allow";

export interface SubjectRule {
  /** The key of the row the rule is for. */
  readonly targetKey: string;
  /** Apply to these members of the row only. */
  readonly assignmentIds?: readonly string[];
  readonly sessions?: SessionKind;
  /** How four weekly periods are split under "prefer3". */
  readonly fourAs?: FourAs;
  /** Weekly count (as text) to the session lengths wanted for lessons of that count. */
  readonly sessionsByWeekly?: Readonly<Record<string, readonly number[]>>;
  readonly join?: JoinKind;
  /** The joint classes of "custom": lists of class ids. */
  readonly joinGroups?: readonly (readonly string[])[];
  readonly merge?: MergeKind;
  /** Teachers per lesson, 1 to 4. */
  readonly teacherCount?: number;
  /** Placeholder teachers may be created where none can be taken. */
  readonly addTeachers?: boolean;
  readonly sameDay?: SameDayKind;
}

/** Where the identifiers of new lessons and new teachers come from. */
export type RuleIdSource = (kind: "assignment" | "teacher") => string;
