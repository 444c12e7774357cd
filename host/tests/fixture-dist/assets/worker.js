// The engine module of this fixture is 47 bytes written by hand: no imports,
// one export `tt_api_version` (a function of no arguments) returning 1.
try {
  const { instance } = await WebAssembly.instantiateStreaming(fetch('/engine/timetable_core.wasm'), {});
  postMessage({ version: instance.exports.tt_api_version() });
} catch (error) {
  postMessage({ error: String(error) });
}
