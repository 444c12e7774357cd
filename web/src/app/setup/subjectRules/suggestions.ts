// Rules the screen offers from the subjects' names and the elective groups' classes. They
// are never applied unasked.

import type { Store } from "../../../model";
import { applyRules } from "./applyRules";
import { ELECTIVE_JOIN, ruleGroups, type RuleGroup } from "./ruleGroups";
import { schoolFacts, type SchoolFacts } from "./schoolFacts";
import type { SessionKind, SubjectRule } from "./types";

export interface Suggestion {
  /** The row's key and the action: one suggestion per row and action. */
  readonly key: string;
  readonly rowLabel: string;
  readonly action: string;
  readonly reason: string;
  readonly rule: SubjectRule;
}

interface SessionPattern {
  readonly words: readonly string[];
  readonly kind: SessionKind;
  readonly action: string;
  readonly reason: string;
}

const SESSION_PATTERNS: readonly SessionPattern[] = [
  {
    words: ["実習", "工業技術基礎"],
    kind: "prefer3",
    action: "3コマ続きを優先",
    reason: "実習は、準備と片付けがあるので、続けて行うことが多い科目です。",
  },
  {
    words: ["製図", "課題研究", "総合実践"],
    kind: "prefer2",
    action: "2コマ続きを優先",
    reason: "作業の続く科目は、2コマ続きにすることが多い科目です。",
  },
];

export function suggestionsFor(store: Store): Suggestion[] {
  const facts = schoolFacts(store);
  return ruleGroups(facts, store.assignments).flatMap((row) => rowSuggestions(store, facts, row));
}

function rowSuggestions(store: Store, facts: SchoolFacts, row: RuleGroup): Suggestion[] {
  const suggest = (action: string, reason: string, rule: Omit<SubjectRule, "targetKey">): Suggestion => ({
    key: `${row.key}|${action}`,
    rowLabel: row.label,
    action,
    reason,
    rule: { targetKey: row.key, ...rule },
  });
  if (row.kind === "elective") {
    const programs = row.classIds.map(facts.programKey);
    const shared = new Set(programs).size < programs.length;
    return row.joinText === ELECTIVE_JOIN.perClass && shared
      ? [suggest("同じ学科でまとめる", "選択の授業は、同じ学科のクラスをまとめて開くことが多く、まとめると教員と教室が少なくて済みます。", { merge: "program" })]
      : [];
  }
  const name = row.subjectNames[0] ?? "";
  const suggestions: Suggestion[] = [];
  const pattern = SESSION_PATTERNS.find((candidate) => candidate.words.some((word) => name.includes(word)));
  if (pattern !== undefined && row.members.some((member) => member.weeklyPeriods >= 2) && changesSessions(store, row, pattern.kind)) {
    suggestions.push(suggest(pattern.action, pattern.reason, { sessions: pattern.kind }));
  }
  if (name === "体育" && row.joinText === "クラスごと" && row.classIds.length >= 2) {
    suggestions.push(
      suggest("2クラスずつ合同", "体育は、2クラス合同で行うことが多い科目です。教員の人数は、当てはめたあとに行の「教員の人数」で変えられます。", {
        join: "pairs",
      }),
    );
  }
  return suggestions;
}

/** A trial with throw-away ids: does the session kind change any split of the row? */
function changesSessions(store: Store, row: RuleGroup, kind: SessionKind): boolean {
  let count = 0;
  const trial = applyRules(store, [{ targetKey: row.key, sessions: kind }], (kind) => `${kind}-trial-${++count}`);
  return trial.report.sessionChanges.length > 0;
}
