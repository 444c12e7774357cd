// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useConfirmation } from "../../../src/ui/shell/useConfirmation";
import { NOTICE_MS, useNotice } from "../../../src/ui/shell/useNotice";

describe("the notice", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("disappears 8000 ms after it was shown", () => {
    const { result } = renderHook(useNotice);
    act(() => result.current.notify("すべて消しました。"));
    act(() => vi.advanceTimersByTime(NOTICE_MS - 1));
    expect(result.current.text).toBe("すべて消しました。");
    act(() => vi.advanceTimersByTime(1));
    expect(result.current.text).toBeNull();
  });

  it("is replaced by a new text, which gets its own 8000 ms", () => {
    const { result } = renderHook(useNotice);
    act(() => result.current.notify("一つ目"));
    act(() => vi.advanceTimersByTime(5000));
    act(() => result.current.notify("二つ目"));
    expect(result.current.text).toBe("二つ目");
    act(() => vi.advanceTimersByTime(NOTICE_MS - 1));
    expect(result.current.text).toBe("二つ目");
    act(() => vi.advanceTimersByTime(1));
    expect(result.current.text).toBeNull();
  });

  it("keeps its time when the same text comes again", () => {
    const { result } = renderHook(useNotice);
    act(() => result.current.notify("同じ"));
    act(() => vi.advanceTimersByTime(5000));
    act(() => result.current.notify("同じ"));
    act(() => vi.advanceTimersByTime(NOTICE_MS - 5000));
    expect(result.current.text).toBeNull();
  });

  it("can be closed before its time", () => {
    const { result } = renderHook(useNotice);
    act(() => result.current.notify("閉じる前"));
    act(() => result.current.dismiss());
    expect(result.current.text).toBeNull();
  });
});

describe("the pending confirmation", () => {
  const request = (title: string) => ({ title, body: [], confirmLabel: "はい" });

  it("answers the caller with the user's choice", async () => {
    const { result } = renderHook(useConfirmation);
    let answer!: Promise<boolean>;
    act(() => {
      answer = result.current.confirm(request("消しますか？"));
    });
    expect(result.current.request?.title).toBe("消しますか？");
    act(() => result.current.answer(true));
    await expect(answer).resolves.toBe(true);
    expect(result.current.request).toBeNull();
  });

  it("is replaced by a new request, and the replaced one is answered no", async () => {
    const { result } = renderHook(useConfirmation);
    let first!: Promise<boolean>;
    let second!: Promise<boolean>;
    act(() => {
      first = result.current.confirm(request("一つ目"));
    });
    act(() => {
      second = result.current.confirm(request("二つ目"));
    });
    await expect(first).resolves.toBe(false);
    expect(result.current.request?.title).toBe("二つ目");
    act(() => result.current.answer(true));
    await expect(second).resolves.toBe(true);
  });
});
