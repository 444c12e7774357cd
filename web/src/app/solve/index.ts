// The solve pipeline of the solver worker, usable wherever an engine can be called.

export { runSolvePipeline, SOLVE_TEXTS, REJECTION_DETAIL_LIMIT, type CallSolver, type SolverOperation } from "./pipeline";
export { improveStepsFor } from "./options";
export { SCORE_ITEM_LABELS } from "./report";
export * from "./types";
