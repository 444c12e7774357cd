// Runs inside the application's page in test mode (see src/test_mode.hpp).
// tests/run prepends `const CONFIG = {...}`:
//   phase     "main" | "cancel" | "unusable-location": which group to run
//   wasmPath  the engine module's path in the served files
//   fixture   true when the served files are tests/fixture-dist
//   token     a value the "main" phase stores and the "cancel" phase expects
// Every check logs "ok - name" or "not ok - name: reason"; the shell checks
// the files, the PDF and the message boxes afterwards.

const testChannel = window.webkit.messageHandlers.solneaTest;
const log = (text) => testChannel.postMessage({ kind: 'log', text });
let failures = 0;

async function check(name, body) {
  try {
    await body();
    await log(`ok - ${name}`);
  } catch (error) {
    failures += 1;
    await log(`not ok - ${name}: ${error && error.message ? error.message : error}`);
  }
}

function expect(condition, what) {
  if (!condition) throw new Error(what);
}

function equal(actual, expected, what) {
  expect(Object.is(actual, expected), `${what}: expected ${JSON.stringify(expected)}, got ${JSON.stringify(actual)}`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function waitFor(what, condition, timeoutMs = 15000) {
  for (const start = Date.now(); Date.now() - start < timeoutMs; await sleep(50)) {
    if (condition()) return;
  }
  throw new Error(`timed out waiting for ${what}`);
}

async function rejection(promise) {
  try {
    const value = await promise;
    return { value };
  } catch (error) {
    return { error };
  }
}

const violations = [];
document.addEventListener('securitypolicyviolation', (event) => violations.push(event));

const invoke = (...args) => window.solneaHost.invoke(...args);
const utf8Base64 = (text) => btoa(String.fromCharCode(...new TextEncoder().encode(text)));

// ---------------------------------------------------------------------------

async function windowAndPage() {
  await check('the window is 1280 x 860', () => {
    equal(window.innerWidth, 1280, 'width');
    equal(window.innerHeight, 860, 'height');
  });
  await check('the window keeps its minimum size of 720 x 520', async () => {
    const resized = (width, height) => new Promise((resolve) => {
      addEventListener('resize', resolve, { once: true });
      testChannel.postMessage({ kind: 'resize', width, height });
    });
    await resized(300, 200);
    await waitFor('the window to settle', () => innerWidth < 1280, 5000);
    equal(innerWidth, 720, 'width');
    equal(innerHeight, 520, 'height');
    await resized(1280, 860);
    await waitFor('the window to grow back', () => innerWidth === 1280 && innerHeight === 860, 5000);
  });
  await check('the page is a secure context', () => {
    equal(window.isSecureContext, true, 'isSecureContext');
    equal(typeof crypto.randomUUID(), 'string', 'crypto.randomUUID()');
  });
  await check('the host command interface is present', () => {
    equal(typeof window.solneaHost?.invoke, 'function', 'solneaHost.invoke');
    expect(Object.isFrozen(window.solneaHost), 'the interface can be changed by the page');
  });
  await check('the page renders Japanese text', () =>
    waitFor('Japanese text', () => /[\u3040-\u30ff\u4e00-\u9fff]/.test(document.body?.innerText ?? '')));
}

const expectedPolicy = {
  'default-src': "'self'",
  'base-uri': "'self'",
  'connect-src': "'self'",
  'font-src': "'self' data:",
  'form-action': "'none'",
  'img-src': "'self' data: blob:",
  'object-src': "'none'",
  'script-src': "'self' 'wasm-unsafe-eval'",
  'style-src': "'self' 'unsafe-inline'",
  'worker-src': "'self' blob:",
};

async function servedFiles() {
  await check('every response carries the content security policy', async () => {
    for (const path of ['/', CONFIG.wasmPath, '/setup/basic']) {
      const header = (await fetch(path)).headers.get('content-security-policy') ?? '';
      const directives = Object.fromEntries(
        header.split(';').map((part) => part.trim().split(/\s+/)).map(([name, ...sources]) => [name, sources.join(' ')]),
      );
      for (const [name, sources] of Object.entries(expectedPolicy)) equal(directives[name], sources, `${path} ${name}`);
      equal(Object.keys(directives).length, Object.keys(expectedPolicy).length, `${path} number of directives`);
    }
  });
  await check('content types: html, wasm', async () => {
    equal((await fetch('/')).headers.get('content-type'), 'text/html; charset=utf-8', '/');
    equal((await fetch(CONFIG.wasmPath)).headers.get('content-type'), 'application/wasm', CONFIG.wasmPath);
  });
  await check('routes load the single page, missing files are 404', async () => {
    const index = await (await fetch('/')).text();
    for (const route of ['/setup/basic', '/timetable/', '/index.html']) {
      const response = await fetch(route);
      equal(response.status, 200, `${route} status`);
      equal(await response.text(), index, `${route} body`);
    }
    for (const missing of ['/assets/no-such-file.js', '/no-such-image.png']) {
      equal((await fetch(missing)).status, 404, `${missing} status`);
    }
  });
}

async function enginePolicy() {
  await check('the engine module loads in a worker under the policy', async () => {
    const moduleUrl = new URL(CONFIG.wasmPath, location.href).href;
    const source = `
      WebAssembly.instantiateStreaming(fetch(${JSON.stringify(moduleUrl)}), {})
        .then(({ instance }) => postMessage(instance.exports.tt_api_version()), (e) => postMessage('error: ' + e));`;
    const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
    const answer = await new Promise((resolve) => {
      worker.onmessage = (event) => resolve(event.data);
      worker.onerror = (event) => resolve(`worker error: ${event.message}`);
    });
    worker.terminate();
    equal(answer, 1, 'tt_api_version');
  });
  if (CONFIG.fixture) {
    await check("the page's own module worker loads the engine module", () =>
      waitFor('the engine version on the page', () => document.body.dataset.engine === '1').catch(() => {
        throw new Error(`page reports ${document.body.dataset.engine}`);
      }),
    );
  }
  await check('eval and Function are refused', async () => {
    for (const attempt of [() => eval('1'), () => new Function('return 1')]) {
      const { error } = await rejection((async () => attempt())());
      expect(error instanceof EvalError, `evaluated code: ${attempt}`);
    }
    await waitFor('a script-src violation', () => violations.some((v) => v.effectiveDirective === 'script-src'), 5000);
  });
  await check('network addresses are refused by the policy', async () => {
    // A refused connection also fails the fetch; the violation report shows
    // that the policy stopped it first.
    for (const address of ['http://127.0.0.1:9/', 'http://127.0.0.1:8080/']) {
      const { error } = await rejection(fetch(address));
      expect(error, `fetch to ${address} succeeded`);
      await waitFor(`a connect-src violation for ${address}`, () =>
        violations.some((v) => v.effectiveDirective === 'connect-src' && v.blockedURI.startsWith(address.slice(0, -1))),
      5000);
    }
  });
}

const invalidBase64 = ['A', 'QUJ', 'AB=C', 'QR==', 'QQ==QQ==', '====', 'QU*D', 'QUJD\n', 'QUJD '];

async function saving() {
  await check('save_file writes the decoded bytes and answers true', async () => {
    const cases = [
      ['empty.txt', ''],
      ['bytes.bin', 'AAEC/w=='],
      ['時間割.timetable.json', utf8Base64('{"name":"時間割"}')],
    ];
    for (const [defaultName, contentsBase64] of cases) {
      equal(await invoke('save_file', { defaultName, contentsBase64 }), true, defaultName);
    }
  });
  await check('save_file refuses text that is not Base64', async () => {
    for (const [index, contentsBase64] of invalidBase64.entries()) {
      const { value, error } = await rejection(invoke('save_file', { defaultName: `invalid-${index}.txt`, contentsBase64 }));
      expect(error, `${JSON.stringify(contentsBase64)} answered ${value}`);
      expect(error.message.startsWith('保存する中身を読めませんでした: ') && error.message.length > 17,
        `${JSON.stringify(contentsBase64)}: ${error.message}`);
    }
  });
  await check('save_file over a read-only file answers false', async () => {
    equal(await invoke('save_file', { defaultName: 'readonly.txt', contentsBase64: utf8Base64('new') }), false, 'answer');
  });
  await check('malformed commands fail', async () => {
    for (const call of [
      () => invoke('save_file', { defaultName: 'x.txt' }),
      () => invoke('save_file', { defaultName: 7, contentsBase64: '' }),
      () => invoke('save_file'),
      () => invoke('no_such_command', {}),
    ]) {
      const { error } = await rejection(call());
      expect(error instanceof Error && error.message, `${call} did not fail`);
    }
  });
}

async function printing() {
  await check('print_page prints the page', async () => {
    const probe = document.createElement('p');
    // No character here has a look-alike among the Kangxi radicals, which
    // PDF text extraction gives for some CJK glyphs (用 comes out as ⽤).
    probe.textContent = '時間割の印刷を確認しています';
    (document.querySelector('main') ?? document.body).append(probe);
    equal(await invoke('print_page'), null, 'answer');
  });
}

async function cancelled() {
  await check('a cancelled save dialog answers false', async () => {
    equal(await invoke('save_file', { defaultName: 'cancelled.txt', contentsBase64: 'QQ==' }), false, 'answer');
  });
  await check('a cancelled print dialog answers nothing', async () => {
    equal(await invoke('print_page'), null, 'answer');
  });
  await check('local storage survives a restart', () => {
    equal(localStorage.getItem('solnea-host-test'), CONFIG.token, 'stored value');
  });
}

async function unusableLocation() {
  await check('a location outside the file system fails', async () => {
    const { error } = await rejection(invoke('save_file', { defaultName: 'remote.txt', contentsBase64: '' }));
    expect(error && error.message.startsWith('保存先を読めませんでした: '), `answer: ${error ? error.message : 'no failure'}`);
  });
}

const phases = {
  main: async () => {
    await windowAndPage();
    await servedFiles();
    await enginePolicy();
    await saving();
    await printing();
    await check('screenshot', async () => expect(await testChannel.postMessage({ kind: 'snapshot' }), 'not written'));
    localStorage.setItem('solnea-host-test', CONFIG.token);
  },
  cancel: cancelled,
  'unusable-location': unusableLocation,
};

(async () => {
  try {
    await phases[CONFIG.phase]();
  } catch (error) {
    failures += 1;
    await log(`not ok - phase ${CONFIG.phase} stopped: ${error}`);
  }
  await testChannel.postMessage({ kind: 'done', failures });
})();
