// Starts the engine in a module worker loaded from the served files, the
// way the application does, and shows the answer on the page.
const status = document.getElementById('engine');
const worker = new Worker(new URL('./worker.js', import.meta.url), { type: 'module' });
worker.onmessage = (event) => {
  const { version, error } = event.data;
  document.body.dataset.engine = error ? `error: ${error}` : String(version);
  status.textContent = error ? `エンジンを読み込めませんでした: ${error}` : `エンジンの版: ${version}`;
};
