export type Instantiated = { ok: true; exports: WebAssembly.Exports } | { ok: false; error: string };

export declare function instantiateEngine(bytes: BufferSource): Promise<Instantiated>;
