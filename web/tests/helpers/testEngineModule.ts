// A hand-assembled WebAssembly module that speaks the engine's calling protocol, for
// testing the loader and the protocol without the real engine:
//   _initialize sets the version, as a reactor module sets up its runtime there;
//   tt_api_version → `version` once initialised; tt_alloc → a fixed buffer at 1024;
//   tt_validate(ptr, len): the result is the input itself;
//   tt_generate(ptr, len, attempts): the result is the first `attempts` bytes of the input;
//   tt_solve: traps.

const I32 = 0x7f;
const FUNCTIONS = [
  { name: "_initialize", type: 4, body: (version: number) => [0x41, ...signedLeb(version), 0x24, 2] },
  { name: "tt_api_version", type: 0, body: () => [0x23, 2] },
  { name: "tt_alloc", type: 1, body: () => [0x41, ...signedLeb(1024)] },
  { name: "tt_result_ptr", type: 0, body: () => [0x23, 0] },
  { name: "tt_result_len", type: 0, body: () => [0x23, 1] },
  { name: "tt_validate", type: 2, body: () => [0x20, 0, 0x24, 0, 0x20, 1, 0x24, 1] },
  { name: "tt_generate", type: 3, body: () => [0x20, 0, 0x24, 0, 0x20, 2, 0x24, 1] },
  { name: "tt_solve", type: 2, body: () => [0x00] },
] as const;

export type TestExport = (typeof FUNCTIONS)[number]["name"] | "memory";

export function testEngineModule(options: { version?: number; omit?: TestExport[] } = {}): Uint8Array<ArrayBuffer> {
  const { version = 1, omit = [] } = options;
  const types = [
    [0x60, 0, 1, I32], // () -> i32
    [0x60, 1, I32, 1, I32], // (i32) -> i32
    [0x60, 2, I32, I32, 0], // (i32, i32) -> ()
    [0x60, 3, I32, I32, I32, 0], // (i32, i32, i32) -> ()
    [0x60, 0, 0], // () -> ()
  ];
  const exports = FUNCTIONS.flatMap(({ name }, index) => (omit.includes(name) ? [] : [exportEntry(name, 0, index)]));
  if (!omit.includes("memory")) exports.push(exportEntry("memory", 2, 0));
  const bodies = FUNCTIONS.map(({ body }) => {
    const code = [0, ...body(version), 0x0b]; // no locals, instructions, end
    return [...unsignedLeb(code.length), ...code];
  });
  const mutableI32 = (value: number) => [I32, 1, 0x41, ...signedLeb(value), 0x0b];
  // Without _initialize the version is there from the start.
  const initialVersion = omit.includes("_initialize") ? version : 0;
  return new Uint8Array([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
    ...section(1, vector(types)),
    ...section(3, vector(FUNCTIONS.map(({ type }) => [type]))),
    ...section(5, vector([[0x00, 1]])), // one page, no maximum
    ...section(6, vector([mutableI32(0), mutableI32(0), mutableI32(initialVersion)])), // result address, length; version
    ...section(7, vector(exports)),
    ...section(10, vector(bodies)),
  ]);
}

function exportEntry(name: string, kind: number, index: number): number[] {
  const bytes = [...new TextEncoder().encode(name)];
  return [...unsignedLeb(bytes.length), ...bytes, kind, index];
}

function section(id: number, content: number[]): number[] {
  return [id, ...unsignedLeb(content.length), ...content];
}

function vector(items: readonly (readonly number[])[]): number[] {
  return [...unsignedLeb(items.length), ...items.flat()];
}

function unsignedLeb(value: number): number[] {
  const bytes: number[] = [];
  do {
    let byte = value & 0x7f;
    value >>>= 7;
    if (value !== 0) byte |= 0x80;
    bytes.push(byte);
  } while (value !== 0);
  return bytes;
}

function signedLeb(value: number): number[] {
  const bytes: number[] = [];
  for (;;) {
    const byte = value & 0x7f;
    value >>= 7;
    const done = (value === 0 && (byte & 0x40) === 0) || (value === -1 && (byte & 0x40) !== 0);
    bytes.push(done ? byte : byte | 0x80);
    if (done) return bytes;
  }
}
