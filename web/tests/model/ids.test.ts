import { afterEach, describe, expect, it, vi } from "vitest";
import { newId, type IdKind } from "../../src/model";

const KINDS: IdKind[] = ["class", "subject", "teacher", "room", "assignment", "cp", "program", "group", "adjacency"];

describe("newId", () => {
  afterEach(() => vi.unstubAllGlobals());

  it.each(KINDS)("makes %s ids of the kind and a version-4 UUID", (kind) => {
    const id = newId(kind);
    expect(id).toMatch(new RegExp(`^${kind}-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$`));
  });

  it("makes a different id each time", () => {
    expect(newId("class")).not.toBe(newId("class"));
  });

  it("falls back to 8 base-36 characters without a UUID source", () => {
    vi.stubGlobal("crypto", {});
    expect(newId("teacher")).toMatch(/^teacher-[0-9a-z]{8}$/);
  });
});
