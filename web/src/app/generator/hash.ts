// The generator's one source of pseudo-randomness: a polynomial string hash over
// UTF-16 code units, kept as (hash, power) pairs so that hashes of joined texts
// are combined arithmetically, and the MurmurHash3 mixer. All arithmetic is modulo
// 2^32 (Math.imul and >>> 0), so the values equal those of the engine's generator.

export interface Hash {
  /** h(s): x = x × 31 + unit over the UTF-16 units of s, unsigned. */
  readonly value: number;
  /** 31^(number of UTF-16 units of s), unsigned. */
  readonly power: number;
}

const EMPTY_HASH: Hash = { value: 0, power: 1 };

/** The hash of `a` followed by `b`. */
export function joinHash(a: Hash, b: Hash): Hash {
  return {
    value: (Math.imul(a.value, b.power) + b.value) >>> 0,
    power: Math.imul(a.power, b.power) >>> 0,
  };
}

export function hashText(text: string): Hash {
  let value = 0;
  let power = 1;
  for (let i = 0; i < text.length; i++) {
    value = (Math.imul(value, 31) + text.charCodeAt(i)) >>> 0;
    power = Math.imul(power, 31) >>> 0;
  }
  return { value, power };
}

/** The hash of the texts one after the other. */
export function hashJoined(...parts: readonly (Hash | string)[]): Hash {
  return parts.reduce<Hash>((sum, part) => joinHash(sum, typeof part === "string" ? hashText(part) : part), EMPTY_HASH);
}

/** The 32-bit finaliser of MurmurHash3. */
export function mix(x: number): number {
  x ^= x >>> 16;
  x = Math.imul(x, 0x85ebca6b);
  x ^= x >>> 13;
  x = Math.imul(x, 0xc2b2ae35);
  x ^= x >>> 16;
  return x >>> 0;
}
