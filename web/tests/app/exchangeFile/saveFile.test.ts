// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import type { SolneaHost } from "../../../src/app/exchangeFile/host";
import { saveFile, toBase64 } from "../../../src/app/exchangeFile/saveFile";

function host(answer: () => Promise<unknown>) {
  const invoke = vi.fn<SolneaHost["invoke"]>(answer);
  return { invoke };
}

describe("saving a file through the host", () => {
  afterEach(() => vi.restoreAllMocks());

  it("sends the name and the bytes in standard Base64", async () => {
    const desktop = host(async () => true);
    expect(await saveFile("南高校-20260401.timetable.json", "{\"name\":\"南\"}", "application/json", desktop)).toBe(true);
    expect(desktop.invoke).toHaveBeenCalledWith("save_file", {
      defaultName: "南高校-20260401.timetable.json",
      contentsBase64: Buffer.from("{\"name\":\"南\"}").toString("base64"),
    });
  });

  it.each([
    ["the user cancelled", async () => false],
    ["the answer is not true", async () => "true"],
  ])("counts as not saved when %s", async (_, answer) => {
    expect(await saveFile("a.json", "{}", "application/json", host(answer))).toBe(false);
  });

  it("logs a failed call and counts it as not saved", async () => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    const failing = host(async () => {
      throw new Error("保存する中身を読めませんでした: invalid");
    });
    expect(await saveFile("a.json", "{}", "application/json", failing)).toBe(false);
    expect(logged.mock.calls[0]?.[0]).toBe("ファイルを保存できませんでした。");
  });

  it.each([0, 1, 2, 3, 32767, 32768, 32769, 100_000])("encodes %i bytes as one Base64 text", (length) => {
    const bytes = Uint8Array.from({ length }, (_, index) => (index * 131 + 7) % 256);
    expect(toBase64(bytes)).toBe(Buffer.from(bytes).toString("base64"));
  });
});

describe("saving a file without a host", () => {
  afterEach(() => {
    vi.restoreAllMocks();
    vi.useRealTimers();
  });

  it("offers a download under the file name, then releases the bytes after 1000 ms", async () => {
    vi.useFakeTimers();
    const created: Blob[] = [];
    URL.createObjectURL = vi.fn((blob: Blob) => {
      created.push(blob);
      return "blob:saved";
    });
    URL.revokeObjectURL = vi.fn();
    const clicked: { download: string; href: string; attached: boolean }[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
      clicked.push({ download: this.download, href: this.href, attached: this.isConnected });
    });
    expect(await saveFile("南高校.timetable.json", "{}", "application/json", undefined)).toBe(true);
    expect(clicked).toEqual([{ download: "南高校.timetable.json", href: "blob:saved", attached: true }]);
    expect(document.querySelector("a")).toBeNull();
    expect(created[0]?.type).toBe("application/json");
    expect(created[0]?.size).toBe(2);
    vi.advanceTimersByTime(999);
    expect(URL.revokeObjectURL).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(URL.revokeObjectURL).toHaveBeenCalledWith("blob:saved");
  });
});
