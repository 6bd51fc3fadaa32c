// The browser pages' frame times (bench/web/frames.sh runs it): each page of PLAN visited in
// turn, REPS rounds, in headless Chromium on a phone's screen (390x844 CSS pixels, device pixel
// ratio 3) drawn by SwiftShader. Every page runs on animation frames, as a player's does, and
// every frame of its main loop is timed in the page (the whole callback: the game's frame and
// its WebGL calls); once the page says it is ready, FRAMES frames are kept. Prints, for each page, the medians over the rounds of the round's mean
// callback, its ratio to the reference page of the same round, and the median time from one
// frame's start to the next (the callback and whatever the browser does between two frames).
//   node frames.mjs CHROMIUM PROFILE PLAN.json [SHOTS]
// SHOTS: a folder for each page's screenshot at the end of its first visit (LABEL.png).
// PLAN: {"reps": N, "frames": N, "reference": LABEL, "pages": [{"label", "url",
//   "ready": text the page's log shows once it is ready (absent: after 60 frames),
//   "store": a file the page finds at /bench/store.sqlite (absent: none)}]}
import { spawn } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';

const [browserPath, profile, planPath, shots] = process.argv.slice(2);
const plan = JSON.parse(readFileSync(planPath, 'utf8'));
const kVisitSeconds = 120;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

let browser = null;
const fail = (why) => {
  console.error(`frames: ${why}`);
  if (browser) browser.kill('SIGKILL');
  process.exit(1);
};

// The DevTools protocol over a pipe: JSON messages ended by a NUL, ours on fd 3, its on fd 4.
let next = 0, session = '';
const pending = new Map();
const send = (method, params = {}) => new Promise((resolve, reject) => {
  const id = ++next;
  pending.set(id, (m) => (m.error ? reject(new Error(`${method}: ${m.error.message}`)) : resolve(m.result)));
  browser.stdio[3].write(JSON.stringify({ id, method, params, ...(session ? { sessionId: session } : {}) }) + '\0');
});
const evaluate = async (expr) => (await send('Runtime.evaluate', { expression: expr, returnByValue: true })).result.value;

browser = spawn(browserPath, [
  '--headless', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--window-size=390,844',
  '--hide-scrollbars', '--no-first-run', '--no-default-browser-check', 'about:blank',
], { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
browser.on('exit', () => fail('the browser ended on its own'));
let buffered = '';
browser.stdio[4].on('data', (d) => {
  buffered += d;
  let end;
  while ((end = buffered.indexOf('\0')) >= 0) {
    const m = JSON.parse(buffered.slice(0, end));
    buffered = buffered.slice(end + 1);
    if (m.id && pending.has(m.id)) {
      pending.get(m.id)(m);
      pending.delete(m.id);
    }
  }
});
let page = null;
for (let i = 0; i < 100 && !page; ++i) {
  page = (await send('Target.getTargets')).targetInfos.find((t) => t.type === 'page');
  if (!page) await sleep(100);
}
if (!page) fail('no page to drive');
session = (await send('Target.attachToTarget', { targetId: page.targetId, flatten: true })).sessionId;
await send('Page.enable');
await send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

// Before any script of the page: each run of the page's main loop timed (Module.preMainLoop
// and postMainLoop: the game's whole frame, its WebGL calls included), the loop kept on
// animation frames, and the store file put where the page's arguments name it
// before the game starts (Module.preRun).
const probe = (storeBase64) => `(() => {
  window.pfBench = { count: 0, kept: null, start: 0 };
  const b = window.pfBench;
  const store = ${storeBase64 ? `'${storeBase64}'` : 'null'};
  let module;
  const addStore = () => {
    const bytes = Uint8Array.from(atob(store), (c) => c.charCodeAt(0));
    module.FS_createPath('/', 'bench', true, true);
    module.FS_createDataFile('/bench', 'store.sqlite', bytes, true, true, true);
  };
  Object.defineProperty(window, 'Module', { configurable: true, get: () => module, set: (m) => {
    module = m;
    if (!m || m.pfBench) return;
    m.pfBench = true;
    m.preMainLoop = () => { b.start = performance.now(); };
    m.postMainLoop = () => {
      ++b.count;
      if (b.kept) b.kept.push([b.start, performance.now() - b.start]);
      // A scripted game turns vsync off, and its loop then runs on timers as fast as the page
      // allows, far ahead of what the GPU draws; a player's page runs on animation frames.
      // Every page is measured on animation frames (EM_TIMING_RAF), one frame each.
      if (Browser.mainLoop.timingMode !== 1) _emscripten_set_main_loop_timing(1, 1);
    };
    if (store) m.preRun = [].concat(m.preRun || [], addStore);
  } });
})();`;

const rounds = [];  // per round: {label: {callback, interval}}
for (let rep = 0; rep < plan.reps; ++rep) {
  const round = {};
  for (const p of plan.pages) {
    await send('Page.navigate', { url: 'about:blank' });
    await send('Storage.clearDataForOrigin', { origin: new URL(p.url).origin, storageTypes: 'all' });
    const store = p.store ? readFileSync(p.store).toString('base64') : null;
    const { identifier } = await send('Page.addScriptToEvaluateOnNewDocument', { source: probe(store) });
    await send('Page.navigate', { url: p.url });
    const started = Date.now();
    const since = async (test) => {
      for (;;) {
        if (await evaluate(test)) return;
        if (Date.now() - started > kVisitSeconds * 1000) {
          const log = await evaluate("(document.getElementById('pf-log') || {}).textContent || ''");
          fail(`${p.label}: not ready in ${kVisitSeconds} s\n${log}`);
        }
        await sleep(100);
      }
    };
    await since(p.ready
      ? `((document.getElementById('pf-log') || {}).textContent || '').includes(${JSON.stringify(p.ready)})`
      : '!!window.pfBench && window.pfBench.count >= 60');
    await evaluate('window.pfBench.kept = []');
    await since(`window.pfBench.kept.length >= ${plan.frames}`);
    const kept = await evaluate(`window.pfBench.kept.slice(0, ${plan.frames})`);
    await send('Page.removeScriptToEvaluateOnNewDocument', { identifier });
    if (shots && rep === 0) {
      const shot = await send('Page.captureScreenshot', { format: 'png' });
      writeFileSync(`${shots}/${p.label.replace(/ /g, '_')}.png`, Buffer.from(shot.data, 'base64'));
    }
    // The page's clock moves in steps of 0.1 ms with a jitter: the mean of many frames is
    // finer than any one of them.
    const intervals = kept.slice(1).map((k, i) => k[0] - kept[i][0]);
    const mean = kept.reduce((sum, k) => sum + k[1], 0) / kept.length;
    const sorted = kept.map((k) => k[1]).sort((a, b) => a - b);
    round[p.label] = { callback: mean, interval: median(intervals),
                       p99: sorted[Math.floor(sorted.length * 0.99)] };
    console.error(`frames: round ${rep + 1} ${p.label}: ${mean.toFixed(3)} ms a callback`);
  }
  rounds.push(round);
}
browser.removeAllListeners('exit');
const gone = new Promise((r) => browser.on('exit', r));
browser.kill('SIGKILL');
await gone;  // its profile folder is then the caller's to remove

const ref = plan.reference;
console.log(`medians of ${plan.reps} interleaved rounds, ${plan.frames} frames each, 390x844 at device pixel ratio 3, SwiftShader`);
console.log(`${'page'.padEnd(22)} ${'callback ms'.padStart(12)} ${`x ${ref}`.padStart(12)} ${'p99 ms'.padStart(8)} ${'between ms'.padStart(11)}`);
for (const p of plan.pages) {
  const cb = median(rounds.map((r) => r[p.label].callback));
  const ratio = median(rounds.map((r) => r[p.label].callback / r[ref].callback));
  const between = median(rounds.map((r) => r[p.label].interval));
  const p99 = median(rounds.map((r) => r[p.label].p99));
  console.log(`${p.label.padEnd(22)} ${cb.toFixed(3).padStart(12)} ${ratio.toFixed(2).padStart(12)} ${p99.toFixed(1).padStart(8)} ${between.toFixed(2).padStart(11)}`);
}
process.exit(0);
