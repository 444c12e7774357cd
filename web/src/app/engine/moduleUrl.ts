// The engine module lies beside index.html, whatever folder or scheme the files are
// served from. Workers are told this address, since their own lies elsewhere.

const ENGINE_MODULE_PATH = "engine/timetable_core.wasm";

export function engineModuleUrl(): string {
  // Outside a page (Node) the relative path stands; loading from it fails cleanly.
  return typeof document === "undefined" ? ENGINE_MODULE_PATH : new URL(ENGINE_MODULE_PATH, document.baseURI).href;
}
