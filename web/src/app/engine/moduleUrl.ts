// The engine module lies beside index.html, whatever folder or scheme the files are
// served from. Workers are told this address, since their own lies elsewhere.

export function engineModuleUrl(): string {
  return new URL("engine/timetable_core.wasm", document.baseURI).href;
}
