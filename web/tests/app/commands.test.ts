import { describe, expect, it } from "vitest";
import {
  loadSample,
  LOAD_SAMPLE_CONFIRMATION,
  resetAll,
  RESET_CONFIRMATION,
  type CommandContext,
  type ConfirmRequest,
} from "../../src/app/commands";

/** Records what the commands did, in order; the confirmation answers as told. */
function context(options: { hasData: boolean; answer: boolean }) {
  const done: string[] = [];
  const asked: ConfirmRequest[] = [];
  const value: CommandContext = {
    confirm: async (request) => {
      asked.push(request);
      return options.answer;
    },
    notify: (text) => done.push(`notify ${text}`),
    hasData: () => options.hasData,
    loadSampleData: () => done.push("loadSampleData"),
    reset: () => done.push("reset"),
    goHome: () => done.push("go /"),
    focusMain: () => done.push("focus main"),
  };
  return { value, done, asked };
}

const SAMPLE_DONE = ["loadSampleData", "notify サンプルデータを入れました。時間割も組んであります。", "focus main"];

describe("loading the sample", () => {
  it("loads at once into an empty store", async () => {
    const { value, done, asked } = context({ hasData: false, answer: false });
    expect(await loadSample(value)).toBe(true);
    expect(asked).toEqual([]);
    expect(done).toEqual(SAMPLE_DONE);
  });

  it.each([
    [true, SAMPLE_DONE],
    [false, []],
  ])("over existing data asks first; answered %s", async (answer, expected) => {
    const { value, done, asked } = context({ hasData: true, answer });
    expect(await loadSample(value)).toBe(answer);
    expect(asked).toEqual([LOAD_SAMPLE_CONFIRMATION]);
    expect(done).toEqual(expected);
  });

  it("asks with the texts of a dangerous replacement", () => {
    expect(LOAD_SAMPLE_CONFIRMATION).toEqual({
      title: "サンプルデータを入れますか？",
      body: [
        "いま入っているデータ（準備の内容と時間割）は、サンプルデータに置き換わります。",
        "残しておきたいときは、先に「ファイル」→「ファイルに書き出す」で控えを取ってください。",
      ],
      confirmLabel: "置き換えてサンプルを入れる",
      danger: true,
    });
  });
});

describe("erasing everything", () => {
  it.each([true, false])("asks even when there is no data (data present: %s)", async (hasData) => {
    const { value, done, asked } = context({ hasData, answer: true });
    expect(await resetAll(value)).toBe(true);
    expect(asked).toEqual([RESET_CONFIRMATION]);
    expect(done).toEqual(["reset", "notify すべて消しました。", "go /"]);
  });

  it("changes nothing when declined", async () => {
    const { value, done } = context({ hasData: true, answer: false });
    expect(await resetAll(value)).toBe(false);
    expect(done).toEqual([]);
  });

  it("asks with the texts of a dangerous erase", () => {
    expect(RESET_CONFIRMATION).toEqual({
      title: "すべて消しますか？",
      body: [
        "準備で入れた内容と時間割を消して、最初の状態に戻します。元には戻せません。",
        "残しておきたいときは、先に「ファイル」→「ファイルに書き出す」で控えを取ってください。",
      ],
      confirmLabel: "すべて消す",
      danger: true,
    });
  });
});
