import { describe, expect, it } from "vitest";
import { hashJoined, hashText, joinHash, mix } from "../../../src/app/generator/hash";
import { sharedFixture } from "../../helpers/sharedFixtures";

/** Vectors the engine's hash is tested against too. */
const vectors = sharedFixture<{
  hash: { text: string; value: number; power: number }[];
  mix: { input: number; output: number }[];
}>("hash-vectors.json");

/** The same hash with exact integers, as an independent check of the 32-bit arithmetic. */
function bigHash(text: string): { value: number; power: number } {
  let value = 0n;
  let power = 1n;
  for (const unit of Array.from({ length: text.length }, (_, i) => BigInt(text.charCodeAt(i)))) {
    value = (value * 31n + unit) % 2n ** 32n;
    power = (power * 31n) % 2n ** 32n;
  }
  return { value: Number(value), power: Number(power) };
}

describe("the generator's string hash", () => {
  it.each(vectors.hash)("hashes $text as the engine does", ({ text, value, power }) => {
    expect(hashText(text)).toEqual({ value, power });
  });

  it.each(["mon:3", "0:direct:1:授業🍙", "a".repeat(40), "教員・授業12\uFFFF"])(
    "agrees with exact arithmetic modulo 2^32 on %j",
    (text) => {
      expect(hashText(text)).toEqual(bigHash(text));
    },
  );

  it("counts a character outside the basic plane as its two UTF-16 units", () => {
    // 🍙 is U+1F359, the units 0xD83C 0xDF59: hashing the one code point would give 0x1F359 and 31.
    expect(hashText("🍙")).toEqual({ value: 0xd83c * 31 + 0xdf59, power: 31 * 31 });
  });

  it("joins hashes as the hash of the joined text", () => {
    expect(joinHash(hashText("3:quorvel:1:"), hashText("教員🍙"))).toEqual(hashText("3:quorvel:1:教員🍙"));
    expect(hashJoined(hashText("0:"), "a12", ":direct-pick")).toEqual(hashText("0:a12:direct-pick"));
  });
});

describe("the mixer", () => {
  /** MurmurHash3's finaliser with exact integers. */
  function bigMix(x: number): number {
    let v = BigInt(x);
    const m = 2n ** 32n;
    v ^= v >> 16n;
    v = (v * 0x85ebca6bn) % m;
    v ^= v >> 13n;
    v = (v * 0xc2b2ae35n) % m;
    v ^= v >> 16n;
    return Number(v);
  }

  it.each(vectors.mix)("mixes $input as the engine does", ({ input, output }) => {
    expect(mix(input)).toBe(output);
  });

  it.each([0, 1, 97, 0x7fffffff, 0x80000000, 0xffffffff, 3105])("mixes %i as unsigned 32-bit arithmetic does", (x) => {
    expect(mix(x)).toBe(bigMix(x));
    expect(mix(x)).toBeGreaterThanOrEqual(0);
  });
});
