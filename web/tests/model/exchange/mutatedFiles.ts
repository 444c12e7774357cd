// Seeded random damage to valid exchange files, for comparing validators on many more
// files than one would write by hand. Each file gets a few changes at random places:
// members removed, values replaced by values of other types or near the limits, list
// entries repeated or removed.

const REPLACEMENTS: unknown[] = [
  null, true, 0, -1, 1, 1.5, 2, 7, 1e21, -0, "", "mon", "holiday", "t1", "c1", "r1", "s1", "lesson-1", [], {}, ["t1"], [1],
];

/** A small deterministic generator (mulberry32). */
function randomSource(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

type Container = Record<string, unknown> | unknown[];

/** Every object and list inside `value`, the value itself first. */
function containers(value: unknown, found: Container[] = []): Container[] {
  if (typeof value !== "object" || value === null) return found;
  found.push(value as Container);
  for (const child of Object.values(value)) containers(child, found);
  return found;
}

function damage(file: unknown, random: () => number): void {
  const pick = <T>(list: readonly T[]): T => list[Math.floor(random() * list.length)]!;
  const target = pick(containers(file));
  const action = random();
  if (Array.isArray(target)) {
    if (target.length === 0) return;
    const index = Math.floor(random() * target.length);
    if (action < 0.3) target.splice(index, 1);
    else if (action < 0.6) target.splice(index, 0, structuredClone(target[index]));
    else target[index] = structuredClone(pick(REPLACEMENTS));
    return;
  }
  const keys = Object.keys(target);
  if (keys.length === 0) return;
  const key = pick(keys);
  if (action < 0.35) delete target[key];
  else target[key] = structuredClone(pick(REPLACEMENTS));
}

export function mutatedFiles(sources: readonly unknown[], count: number, seed: number): { name: string; text: string }[] {
  const random = randomSource(seed);
  return Array.from({ length: count }, (_, i) => {
    const file = structuredClone(sources[i % sources.length]);
    const changes = 1 + Math.floor(random() * 4);
    for (let n = 0; n < changes; n++) damage(file, random);
    return { name: `mutation ${i + 1} of seed ${seed}`, text: JSON.stringify(file) };
  });
}
