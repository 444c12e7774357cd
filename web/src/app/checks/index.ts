// Checks the screens compute themselves from a store and a list of cells. All pure.

export { conflictMarks, conflictKey, markedCells, DATA_INCONSISTENCY_MARK, type MarkedCell } from "./conflictMarks";
export { linkGroupIssues, linkGroupIssueText, linkGroupsOf, type LinkGroupIssue, type LinkGroupIssueKind } from "./linkGroups";
export { pulloutCheck, pulloutHitIndex, type PulloutCheck, type PulloutHit, type PulloutSummary } from "./pulloutCheck";
export { pulloutSetupIssues, type PulloutSetupIssue, type PulloutSetupIssueKind } from "./pulloutSetup";
export { pulloutCapacity, PULLOUT_SEARCH_LIMIT } from "./pulloutCapacity";
export { isPullout, pulloutsOf, effectiveSources, allowedSubjects } from "./pullouts";
export { resolveAdjacencyRules, adjacencyRuleText, groupSubjects, MAX_ADJACENCY_RULES, type ResolvedAdjacencyRule } from "./adjacencyRules";
export { adjacencyCheck, adjacencyHitIndex, type AdjacencyCheck, type AdjacencyHit, type AdjacencyRuleCount } from "./adjacencyCheck";
export { fixedPlacement, sessionText, featureCounts, type FixedPlacement, type FeatureCounts } from "./assignmentSummaries";
export { indexRecords, type RecordIndex } from "./recordIndex";
export { assignmentLabel, assignmentLabelById, pulloutLabel, classLabel, teacherName, roomName, subjectName, subjectNameList } from "./labels";
export { unitKey } from "./units";
export { indexCellsByClass, type ClassSlotIndex } from "./cellIndex";
