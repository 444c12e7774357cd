// The subject rules (科目ごとの決まり): the rows of the screen, the suggested rules, the
// application of a list of rules with its report, and the screen's own rules.

export type { SubjectRule, SessionKind, FourAs, JoinKind, MergeKind, SameDayKind, RuleIdSource } from "./types";
export { applyRules, type RuleApplication } from "./applyRules";
export { ruleGroups, type RuleGroup, type RuleGroupKind, type CountOf } from "./ruleGroups";
export { schoolFacts, type SchoolFacts } from "./schoolFacts";
export { sessionPattern, lengthsOfKind, fitsSessionLengths } from "./sessionPatterns";
export { isPlaceholder } from "./placeholders";
export type { RuleReport, SessionChange } from "./report";
export { reportLines, type ReportLine } from "./reportLines";
export { suggestionsFor, type Suggestion } from "./suggestions";
export { nameList } from "./nameList";
export { rowStatus, rowBeside, rowCategories, shownRows, hasRules, type RowShow } from "./rowTexts";
export { memberPicks, memberLines, memberStatus, ALL_MEMBERS, OWN_CHOICE, type MemberPick, type MemberLine } from "./memberChoice";
export {
  rulesFrom,
  choosesNothing,
  choicesAfterApplying,
  defaultPairs,
  pairNumbers,
  shapeCounts,
  rulesName,
  UNCHANGED,
  type RuleChoices,
  type SessionChoice,
} from "./ruleChoices";
export { useSubjectRules, type SubjectRuleActions } from "./useSubjectRules";
