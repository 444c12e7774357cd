export { buildSampleStore, sequentialIds, type IdSource } from "./buildSampleStore";
