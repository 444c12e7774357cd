// Writes the sample school to engine/bench/data/sample-store.json, where the
// engine's benchmarks and tests read it. Identifiers are sequential
// (teacher-001, …) instead of random, so the file is the same on every run.
// Run: npm run sample-store (from web/).

import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { buildSampleStore, sequentialIds } from "../src/app/sample";

const target = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../engine/bench/data/sample-store.json");
mkdirSync(path.dirname(target), { recursive: true });
writeFileSync(target, `${JSON.stringify(buildSampleStore(sequentialIds()), null, 2)}\n`);
console.log(`wrote ${target}`);
