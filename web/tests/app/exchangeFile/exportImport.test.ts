import { describe, expect, it } from "vitest";
import { exportExchangeFile } from "../../../src/app/exchangeFile/exportExchange";
import { MAX_FILE_BYTES, readExchangeFile } from "../../../src/app/exchangeFile/readExchangeFile";
import { createInitialAppState, type AppState } from "../../../src/app/state/appState";
import { exporterLabel } from "../../../src/model/exchange";
import { loadRealEngine, requireEngine } from "../../helpers/realEngine";
import { sampleSchool } from "../../helpers/sampleSchool";
import { placeAnswering } from "../engine/placeStandIn";

const notLoaded = placeAnswering({}, { state: "failed", error: "not here" }).place;

function stateOf(fields: Partial<AppState> = {}): AppState {
  return { ...createInitialAppState(), ...sampleSchool(), hydrated: true, ...fields };
}

/** Exports the state and hands back what would have been written. */
async function exported(state: AppState, moment = new Date(2026, 3, 1, 9, 30)) {
  const saved: { name: string; text: string; type: string }[] = [];
  const name = await exportExchangeFile(
    state,
    async (fileName, contents, mediaType) => {
      saved.push({ name: fileName, text: String(contents), type: mediaType });
      return true;
    },
    moment,
  );
  return { name, file: saved[0]! };
}

const fileOf = (text: string | Uint8Array, name = "school.timetable.json") => new File([text as BlobPart], name);

describe("export", () => {
  it("writes compact JSON under the proposed name, the same for two exports of one day", async () => {
    const state = stateOf();
    const morning = await exported(state, new Date(2026, 3, 1, 8, 0));
    const evening = await exported(state, new Date(2026, 3, 1, 21, 59));
    expect(morning.name).toBe("桜ヶ丘高校-20260401.timetable.json");
    expect(evening.name).toBe(morning.name);
    expect(morning.file).toMatchObject({ name: morning.name, type: "application/json" });
    expect(morning.file.text).not.toContain("\n");
    expect(JSON.parse(morning.file.text)).toMatchObject({ exportedBy: "solnea", exportedAt: new Date(2026, 3, 1, 8, 0).toISOString() });
  });

  it("reports nothing when the file was not saved", async () => {
    expect(await exportExchangeFile(stateOf(), async () => false)).toBeNull();
  });
});

describe("reading a chosen file", () => {
  it("refuses a file over 31457280 bytes without reading it", async () => {
    const huge = { size: 40 * 1024 * 1024, arrayBuffer: () => Promise.reject(new Error("must not be read")) } as unknown as Blob;
    expect(await readExchangeFile(huge, notLoaded)).toEqual({ ok: false, errors: ["ファイルが大きすぎます（10MB を超えています）。"] });
  });

  it("says so when the file cannot be read", async () => {
    const broken = { size: 10, arrayBuffer: () => Promise.reject(new DOMException("gone", "NotReadableError")) } as unknown as Blob;
    expect(await readExchangeFile(broken, notLoaded)).toEqual({
      ok: false,
      errors: ["ファイルを開けませんでした。もう一度選び直してください。"],
    });
  });

  it("lets a 12 MB ASCII file past the byte limit, to be refused by the text limit with the same message", async () => {
    const text = " ".repeat(12 * 1024 * 1024);
    expect(text.length).toBeLessThan(MAX_FILE_BYTES);
    expect(await readExchangeFile(fileOf(text), notLoaded)).toEqual({
      ok: false,
      errors: ["ファイルが大きすぎます（10MB を超えています）。"],
    });
  });

  it("counts a byte-order mark in the text limit", async () => {
    const { file } = await exported(stateOf());
    const padded = file.text.replace(/}$/, `${" ".repeat(10485760 - file.text.length)}}`);
    expect(padded.length).toBe(10485760);
    expect((await readExchangeFile(fileOf(padded), notLoaded)).ok).toBe(true);
    expect(await readExchangeFile(fileOf(`\uFEFF${padded}`), notLoaded)).toEqual({
      ok: false,
      errors: ["ファイルが大きすぎます（10MB を超えています）。"],
    });
    expect((await readExchangeFile(fileOf(`\uFEFF${file.text}`), notLoaded)).ok).toBe(true);
  });

  it("gives back the exported store with other applications' extensions, unchanged", async () => {
    const otherExtensions = { "another-app": { colour: "blue" } };
    const state = stateOf({ otherExtensions });
    const { file } = await exported(state);
    const outcome = await readExchangeFile(fileOf(file.text), notLoaded);
    if (!outcome.ok) throw new Error(outcome.errors.join("\n"));
    expect(outcome.payload).toEqual({ store: sampleSchool(), otherExtensions });
    expect(outcome.warnings).toEqual([]);
    expect(exporterLabel(outcome.summary.exportedBy)).toBe("このアプリ（Solneaアプリ）");
    expect(outcome.summary).toMatchObject({
      schoolName: "桜ヶ丘高校",
      restoredOwnData: true,
      classes: 3,
      placedLessons: sampleSchool().timetable.length,
    });
  });

  it("returns the validator's errors for an invalid file", async () => {
    const outcome = await readExchangeFile(fileOf('{"format":"something-else"}'), notLoaded);
    expect(outcome).toEqual({ ok: false, errors: ["format が「timetable-exchange」ではありません。時間割の受け渡しファイルではないようです。"] });
  });

  it("puts the validation warnings before the mapping warnings", async () => {
    const { place } = placeAnswering({ tt_validate: { ok: true, warnings: ["検査の注意"], errors: [] } });
    const { file } = await exported(stateOf());
    const foreign = { ...JSON.parse(file.text), exportedBy: "other", extensions: {}, classes: [{ id: "x", grade: null, code: "1", label: "X" }] };
    const outcome = await readExchangeFile(fileOf(JSON.stringify(foreign)), place);
    if (!outcome.ok) throw new Error(outcome.errors.join("\n"));
    expect(outcome.warnings[0]).toBe("検査の注意");
    expect(outcome.warnings.slice(1)).toContain("学年の無いクラス 1 件を読み飛ばしました。");
    expect(outcome.summary.restoredOwnData).toBe(false);
  });
});

const engine = await loadRealEngine();

describe("reading with the engine module", () => {
  it.runIf(engine.status().state === "ready" || requireEngine)("validates through the engine and gives the same store back", async () => {
    expect(engine.status()).toEqual({ state: "ready", error: "" });
    const { file } = await exported(stateOf());
    const outcome = await readExchangeFile(fileOf(`\uFEFF${file.text}`), engine);
    expect(outcome.ok && outcome.payload.store).toEqual(sampleSchool());
    const invalid = await readExchangeFile(fileOf("[1,"), engine);
    expect(invalid).toEqual({ ok: false, errors: ["JSON として読めません。.timetable.json ファイルを選んでいるか確認してください。"] });
  });
});
