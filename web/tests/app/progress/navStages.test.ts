import { describe, expect, it } from "vitest";
import { navStages } from "../../../src/app/progress/navStages";
import { timetableSearch } from "../../../src/ui/routes";

const notDone = { setupReady: false, buildReady: false, hydrated: true };

describe("navigation stages", () => {
  it.each([
    ["/", "はじめに"],
    ["/about", "はじめに"],
    ["/start/curriculum", "はじめに"],
    ["/setup/", "準備する"],
    ["/setup/basic", "準備する"],
    ["/curriculum/new", "準備する"],
    ["/timetable/", "組む"],
    ["/timetable", "組む"],
    ["/timetable/class", "見る・印刷する"],
    ["/timetable/teacher", "見る・印刷する"],
    ["/timetable/room", "見る・印刷する"],
  ])("on %s the active stage is %s", (path, label) => {
    expect(navStages(path, notDone).filter((stage) => stage.active).map((stage) => stage.label)).toEqual([label]);
  });

  it("go to their routes in order, with step numbers after the home link", () => {
    expect(navStages("/", notDone).map(({ label, step, to }) => [label, step, to])).toEqual([
      ["はじめに", null, "/"],
      ["準備する", 1, "/setup"],
      ["組む", 2, "/timetable"],
      ["見る・印刷する", 3, "/timetable/class"],
    ]);
  });

  it.each([
    [{ setupReady: true, buildReady: false, hydrated: true }, ["準備する"]],
    [{ setupReady: true, buildReady: false, hydrated: false }, []],
    [{ setupReady: true, buildReady: true, hydrated: true }, ["準備する", "組む"]],
    [{ setupReady: false, buildReady: true, hydrated: true }, ["組む"]],
  ])("with %o the done stages are %o", (progress, done) => {
    expect(navStages("/", progress).filter((stage) => stage.done).map((stage) => stage.label)).toEqual(done);
  });
});

describe("the timetable page's search", () => {
  it.each([
    [{ auto: true }, { auto: true }],
    [{ auto: "true" }, { auto: true }],
    [{ auto: 1 }, { auto: true }],
    [{ auto: "yes" }, {}],
    [{ auto: false }, {}],
    [{ auto: "1" }, {}],
    [{ other: "x" }, {}],
  ])("%o becomes %o", (search, expected) => {
    expect(timetableSearch(search)).toEqual(expected);
  });
});
