// @vitest-environment jsdom
import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { EngineStatusLine } from "../../../src/app/home/EngineStatusLine";

describe("EngineStatusLine", () => {
  afterEach(cleanup);

  it.each([
    ["not-loaded", "計算エンジン: 読み込み中…"],
    ["ready", "計算エンジン: 準備完了"],
    ["failed", "計算エンジンを読み込めませんでした"],
  ] as const)("announces the state %s as %s", (state, text) => {
    render(<EngineStatusLine state={state} />);
    expect(screen.getByRole("status").textContent).toBe(text);
  });
});
