export { buildSampleStore, type IdSource } from "./buildSampleStore";
export { sequentialIds } from "./sequentialIds";
