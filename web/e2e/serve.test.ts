import { mkdtemp, mkdir, rm, writeFile } from "node:fs/promises";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startStaticServer } from "../scripts/serve.mjs";

let root: string;
let server: Awaited<ReturnType<typeof startStaticServer>>;

/** A raw request, so paths reach the server exactly as written. */
function get(path: string): Promise<{ status: number; type: string | undefined; body: string }> {
  const { hostname, port } = new URL(server.url);
  return new Promise((resolve, reject) => {
    const req = request({ host: hostname, port, path, method: "GET" }, (response) => {
      let body = "";
      response.setEncoding("utf8");
      response.on("data", (chunk: string) => (body += chunk));
      response.on("end", () => resolve({ status: response.statusCode ?? 0, type: response.headers["content-type"], body }));
    });
    req.on("error", reject);
    req.end();
  });
}

beforeAll(async () => {
  const parent = await mkdtemp(join(tmpdir(), "solnea-serve-"));
  root = join(parent, "dist");
  await mkdir(join(root, "engine"), { recursive: true });
  await writeFile(join(root, "index.html"), "<!doctype html>");
  await writeFile(join(root, "engine", "timetable_core.wasm"), "wasm");
  await writeFile(join(root, "app.js"), "js");
  await writeFile(join(parent, "secret.txt"), "secret");
  server = await startStaticServer({ root });
});

afterAll(async () => {
  await server?.close();
  await rm(join(root, ".."), { recursive: true, force: true });
});

describe("static server", () => {
  it("listens on the loopback address", () => {
    expect(server.url).toMatch(/^http:\/\/127\.0\.0\.1:\d+\/$/);
  });

  it.each([
    ["/", "text/html; charset=utf-8"],
    ["/index.html?x=1", "text/html; charset=utf-8"],
    ["/engine/timetable_core.wasm", "application/wasm"],
    ["/app.js", "text/javascript; charset=utf-8"],
  ])("serves %s as %s", async (path, type) => {
    const response = await get(path);
    expect([response.status, response.type]).toEqual([200, type]);
  });

  it.each(["/../secret.txt", "/%2e%2e/secret.txt", "/engine/..%2f..%2fsecret.txt", "/missing.js", "/engine", "/%E0%A4%A"])(
    "answers %s with 404",
    async (path) => {
      const response = await get(path);
      expect(response.status).toBe(404);
      expect(response.body).not.toContain("secret");
    },
  );
});
