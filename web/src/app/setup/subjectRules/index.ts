// The subject rules (科目ごとの決まり): the rows of the screen, the suggested rules, the
// application of a list of rules with its report, and the screen's own rules.

export type { SubjectRule } from "./types";
export { applyRules, type RuleApplication } from "./applyRules";
export { ruleGroups, type RuleGroup } from "./ruleGroups";
export { schoolFacts, type SchoolFacts } from "./schoolFacts";
export { sessionPattern, lengthsOfKind, fitsSessionLengths } from "./sessionPatterns";
export type { RuleReport } from "./report";
export { reportLines } from "./reportLines";
export { suggestionsFor, type Suggestion } from "./suggestions";
export { nameList } from "./nameList";
export { rowStatus, rowBeside, rowCategories, shownRows, type RowShow } from "./rowTexts";
export { memberPicks, memberLines, memberStatus, ALL_MEMBERS, OWN_CHOICE } from "./memberChoice";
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
} from "./ruleChoices";
export { useSubjectRules, type SubjectRuleActions } from "./useSubjectRules";
