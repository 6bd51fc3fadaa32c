// Drives the game's page in headless Chromium through the DevTools protocol: one browser, one
// profile, and the page visited once per NAME=ARGS given (the game's options joined with '&'),
// each visit at a phone's size until the game stops at its last frame and its storage is
// saved. Writes OUT/NAME.log (the page's log) and OUT/NAME.png (the page when it stopped).
// A NAME of the form NAME@X,Y also taps the page at (X, Y) with a finger once it has drawn
// for a second and a half.
//   node --experimental-websocket drive_page.mjs CHROMIUM PROFILE OUT BASE_URL NAME=ARGS...
// PF_BROWSER_LANG (for example ru-RU) sets the browser's language, which the game follows.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';

const [browserPath, profile, out, base, ...visits] = process.argv.slice(2);
const kVisitSeconds = 180;

const browser = spawn(browserPath, [
  '--headless', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--remote-debugging-port=0', `--user-data-dir=${profile}`, '--window-size=390,844',
  '--hide-scrollbars', '--no-first-run', '--no-default-browser-check',
  ...(process.env.PF_BROWSER_LANG ? [`--lang=${process.env.PF_BROWSER_LANG}`] : []), 'about:blank',
], { stdio: ['ignore', 'ignore', 'pipe'] });
const fail = (why) => {
  console.error(`drive_page: ${why}`);
  browser.kill();
  process.exit(1);
};
setTimeout(() => fail('the browser took too long'), (visits.length + 1) * kVisitSeconds * 1000).unref();

const devtools = await new Promise((resolve) => {
  let text = '';
  browser.stderr.on('data', (d) => {
    text += d;
    const m = text.match(/DevTools listening on (ws:\/\/[^\s]+)/);
    if (m) resolve(new URL(m[1]).host);
  });
  browser.on('exit', () => fail('the browser ended before it listened'));
});
const targets = await (await fetch(`http://${devtools}/json/list`)).json();
const page = targets.find((t) => t.type === 'page');
if (!page) fail('no page to drive');

const ws = new WebSocket(page.webSocketDebuggerUrl);
await new Promise((resolve) => ws.addEventListener('open', resolve));
let next = 0;
const pending = new Map();
ws.addEventListener('message', (e) => {
  const m = JSON.parse(e.data);
  if (m.id && pending.has(m.id)) {
    pending.get(m.id)(m);
    pending.delete(m.id);
  }
});
const send = (method, params = {}) => new Promise((resolve, reject) => {
  const id = ++next;
  pending.set(id, (m) => (m.error ? reject(new Error(`${method}: ${m.error.message}`)) : resolve(m.result)));
  ws.send(JSON.stringify({ id, method, params }));
});
const evaluate = async (expr) => (await send('Runtime.evaluate', { expression: expr, returnByValue: true })).result.value;

// A phone in portrait: its viewport, and touches for input.
await send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 1, mobile: true });
await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

for (const visit of visits) {
  const cut = visit.indexOf('=');
  const [name, tap] = visit.slice(0, cut).split('@');
  const args = visit.slice(cut + 1);
  await send('Page.navigate', { url: `${base}?${args}` });
  const started = Date.now();
  let log = '', drawnAt = 0, tapped = !tap;
  for (;;) {
    await new Promise((r) => setTimeout(r, 250));
    log = (await evaluate("(document.getElementById('pf-log') || {}).textContent || ''")) ?? '';
    if (!drawnAt && log.includes('first frame')) drawnAt = Date.now();
    if (!tapped && drawnAt && Date.now() - drawnAt > 1500) {
      const [x, y] = tap.split(',').map(Number);
      await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await new Promise((r) => setTimeout(r, 120));
      await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      tapped = true;
    }
    // Done once the game stopped and the storage copy that followed has ended.
    const stopped = log.lastIndexOf('stopped at frame');
    if (stopped >= 0 && /storage: (saved|could not)/.test(log.slice(stopped))) break;
    if (Date.now() - started > kVisitSeconds * 1000) {
      writeFileSync(`${out}/${name}.log`, log);
      fail(`${name}: the game did not stop in ${kVisitSeconds} s`);
    }
  }
  writeFileSync(`${out}/${name}.log`, log);
  const shot = await send('Page.captureScreenshot', { format: 'png' });
  writeFileSync(`${out}/${name}.png`, Buffer.from(shot.data, 'base64'));
  console.log(`drive_page: ${name} done in ${((Date.now() - started) / 1000).toFixed(1)} s`);
}
ws.close();
browser.kill();
process.exit(0);
