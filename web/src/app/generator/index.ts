// The built-in generator and verification, used when the engine module cannot be.
export { generate, DEFAULT_ATTEMPTS, type GenerationResult, type ErrorEnvelope } from "./generate";
export { verifyInput } from "./verifyInput";
export type { Violation, ViolationKind } from "./verify";
export type { Cell } from "./storeRecords";
