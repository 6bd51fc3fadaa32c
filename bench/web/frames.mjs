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
import { readFileSync } from 'node:fs';
import { kPageLog, launch, sleep } from '../../tests/web/devtools.mjs';

const [browserPath, profile, planPath, shots] = process.argv.slice(2);
const plan = JSON.parse(readFileSync(planPath, 'utf8'));
const kVisitSeconds = 120;
const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

let browser = null;
const fail = (why) => {
  console.error(`frames: ${why}`);
  if (browser) browser.process.kill('SIGKILL');
  process.exit(1);
};

browser = await launch(browserPath, profile, { onExit: () => fail('the browser ended on its own') });
if (!browser.pageTargetId) fail('no page to drive');
const session = (await browser.send('Target.attachToTarget', { targetId: browser.pageTargetId, flatten: true })).sessionId;
const send = (method, params = {}) => browser.send(method, params, session);
const evaluate = (expr) => browser.evaluate(expr, session);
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
          const log = await evaluate(kPageLog);
          fail(`${p.label}: not ready in ${kVisitSeconds} s\n${log}`);
        }
        await sleep(100);
      }
    };
    await since(p.ready
      ? `(${kPageLog}).includes(${JSON.stringify(p.ready)})`
      : '!!window.pfBench && window.pfBench.count >= 60');
    await evaluate('window.pfBench.kept = []');
    await since(`window.pfBench.kept.length >= ${plan.frames}`);
    const kept = await evaluate(`window.pfBench.kept.slice(0, ${plan.frames})`);
    await send('Page.removeScriptToEvaluateOnNewDocument', { identifier });
    if (shots && rep === 0) {
      await browser.screenshot(`${shots}/${p.label.replace(/ /g, '_')}.png`, session);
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
await browser.kill();  // its profile folder is then the caller's to remove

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
