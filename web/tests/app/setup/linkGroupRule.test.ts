import { describe, expect, it } from "vitest";
import { applyLinkPartners, linkPartnersOf, newLinkGroupName } from "../../../src/app/setup/linkGroupRule";
import { normaliseAssignmentList, type Assignment } from "../../../src/model";
import { assignment } from "../../helpers/storeFixtures";

/** Lessons "a", "b", … with the given groups ("" for none). */
function lessons(groups: Record<string, string>): Assignment[] {
  return Object.entries(groups).map(([id, group]) => assignment(id, group ? { linkGroup: group } : {}));
}

/** Groups after saving and the action's normalisation, as "id:group" ("id:-" for none). */
function groupsAfter(list: Assignment[], id: string, partners: string[]): string {
  return normaliseAssignmentList(applyLinkPartners(list, id, partners))
    .map((a) => `${a.id}:${a.linkGroup ?? "-"}`)
    .join(" ");
}

describe("the link-group rule on saving", () => {
  it.each([
    ["partners B and C, none grouped: all three in 組1", { a: "", b: "", c: "", d: "" }, "a", ["b", "c"], "a:組1 b:組1 c:組1 d:-"],
    ["組1 taken elsewhere: the next free number", { x: "組1", y: "組1", z: "組3", a: "", b: "" }, "a", ["b"], "x:組1 y:組1 z:- a:組2 b:組2"],
    ["the lesson keeps its own group's name", { a: "選択A", b: "", c: "組7" }, "a", ["b"], "a:選択A b:選択A c:-"],
    ["else the first grouped partner's name, in list order", { c: "G2", b: "G1", a: "" }, "a", ["b", "c"], "c:G2 b:G2 a:G2"],
    ["a partner's whole group joins", { a: "", b: "G", e: "G", f: "" }, "a", ["b"], "a:G b:G e:G f:-"],
    ["two groups merge into the lesson's", { a: "A", x: "A", b: "B", y: "B" }, "a", ["x", "b"], "a:A x:A b:A y:A"],
    // The unticked member leaves even though the partner kept is in the same group.
    ["a former member not chosen again leaves", { a: "G", b: "G", c: "G", d: "" }, "a", ["b", "d"], "a:G b:G c:- d:G"],
    ["former members leave when only new partners are chosen", { a: "G", b: "G", c: "" }, "a", ["c"], "a:G b:- c:G"],
    ["a partner's group joins whole while unticked former members leave", { a: "G", b: "G", x: "H", y: "H" }, "a", ["x"], "a:G b:- x:G y:G"],
    ["no partners: the lesson leaves, the rest keep theirs", { a: "G", b: "G", c: "G" }, "a", [], "a:- b:G c:G"],
    ["no partners and one member left: that one loses it too", { a: "G", b: "G", c: "H", d: "H" }, "a", [], "a:- b:- c:H d:H"],
    ["the lesson itself is never its own partner", { a: "", b: "" }, "a", ["a"], "a:- b:-"],
    ["an unknown partner is ignored", { a: "G", b: "G" }, "a", ["gone"], "a:- b:-"],
  ])("%s", (_case, groups, id, partners, expected) => {
    expect(groupsAfter(lessons(groups), id, partners)).toBe(expected);
  });

  it("leaves lessons it does not change as they were", () => {
    const list = lessons({ a: "", b: "", c: "K", d: "K" });
    const after = applyLinkPartners(list, "a", ["b"]);
    expect(after[2]).toBe(list[2]);
    expect(after[3]).toBe(list[3]);
  });
});

describe("link partners and names", () => {
  it("lists the other members of the lesson's group in list order", () => {
    const list = lessons({ b: "G", a: "G", c: "H", d: "G" });
    expect(linkPartnersOf(list, "a").map((a) => a.id)).toEqual(["b", "d"]);
    expect(linkPartnersOf(list, "c")).toEqual([]);
    expect(linkPartnersOf(lessons({ a: "" }), "a")).toEqual([]);
  });

  it("numbers new groups from 1, skipping names in use", () => {
    expect(newLinkGroupName([])).toBe("組1");
    expect(newLinkGroupName(lessons({ a: "組1", b: "組2", c: "組4" }))).toBe("組3");
  });
});
