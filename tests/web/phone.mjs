// The page on a phone, driven through the DevTools protocol over a pipe (any node will do): a
// headless Chromium at 390x844 CSS pixels and a device pixel ratio of 3, touch only. The page
// is opened plainly, as a player opens it; every page exception and console error fails the
// run unless the allowlist below names it. What to tap is found through the page's read-only
// widget query (Module._pf_web_widget); the taps are touches, the typing is Input.insertText,
// as a phone keyboard sends it.
// The page is served from SITE on a loopback port of its own, which the script may stop (the
// phone goes offline) and start again.
//   node phone.mjs CHROMIUM PROFILE OUT SITE SCRIPT
// SCRIPT is a module exporting `run(phone)` (phone_career.mjs, phone_screens.mjs).
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { pathToFileURL } from 'node:url';
import { kPageLog, launch, sleep } from './devtools.mjs';

const [browserPath, profile, out, site, scriptPath] = process.argv.slice(2);
const lang = process.env.PF_BROWSER_LANG;

// Console errors the page may print without a fault of ours: none so far.
const kAllowed = [];

let browser = null;
const problems = [];
const fail = (why) => {
  console.error(`phone: FAILED: ${why}`);
  if (browser) browser.process.kill('SIGKILL');
  process.exit(1);
};
setTimeout(() => fail('the run took too long'), 900 * 1000).unref();

const listeners = [];
const send = (method, params = {}, sessionId = undefined) => browser.send(method, params, sessionId);

// A widget of the page's query is on the screen: drawn, and (a button) can be pressed.
const onScreen = (w) => !!(w && w.rect && w.widget.interactable !== false);

// A tab: its session, the protocol's reports of what went wrong in it, and the player's means.
class Tab {
  static async open(name) {
    const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    const tab = new Tab(name, targetId, sessionId);
    listeners.push((m) => m.sessionId === sessionId && tab.heard(m));
    await tab.send('Runtime.enable');
    await tab.send('Log.enable');
    await tab.send('Page.enable');
    await tab.phone(390, 844);
    await tab.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return tab;
  }
  constructor(name, targetId, sessionId) {
    this.name = name;
    this.targetId = targetId;
    this.sessionId = sessionId;
  }
  send(method, params = {}) { return send(method, params, this.sessionId); }
  heard(m) {
    if (this.listen) this.listen(m);
    const where = `${this.name}`;
    if (m.method === 'Runtime.exceptionThrown') {
      const d = m.params.exceptionDetails;
      problems.push(`${where}: page exception: ${d.exception ? d.exception.description : d.text}`);
    } else if (m.method === 'Runtime.consoleAPICalled' && m.params.type === 'error') {
      const text = m.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
      if (!kAllowed.some((re) => re.test(text))) problems.push(`${where}: console error: ${text}`);
    } else if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') {
      const text = m.params.entry.text + (m.params.entry.url ? ` (${m.params.entry.url})` : '');
      if (!kAllowed.some((re) => re.test(text))) problems.push(`${where}: console error: ${text}`);
    }
  }
  async phone(width, height) {
    await this.send('Emulation.setDeviceMetricsOverride',
      { width, height, deviceScaleFactor: 3, mobile: true,
        screenOrientation: width > height ? { type: 'landscapePrimary', angle: 90 } : { type: 'portraitPrimary', angle: 0 } });
  }
  async eval(expr) {
    const r = await this.send('Runtime.evaluate', { expression: expr, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expr}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }
  // A new page, not the one before it: until then its log and widgets are the old page's.
  async goneOn(how) {
    await this.eval('window.pfOldPage = true');
    await how();
    for (let i = 0; i < 300 && (await this.eval('window.pfOldPage === true').catch(() => true)); ++i)
      await sleep(50);
  }
  async go(url) { await this.goneOn(() => this.send('Page.navigate', { url })); }
  async reload() { await this.goneOn(() => this.send('Page.reload', {})); }
  log() { return this.eval(kPageLog).then((l) => l ?? ''); }
  async waitLog(re, seconds = 120, from = 0) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const l = (await this.log()).slice(from);
      const m = l.match(re);
      if (m) return m;
      if (Date.now() > until) {
        writeFileSync(`${out}/${this.name}.log`, await this.log());
        throw new Error(`${this.name}: no ${re} in ${seconds} s`);
      }
      await sleep(100);
    }
  }
  async widget(path) {
    return this.eval(`(() => { if (!window.Module || !Module._pf_web_widget) return null;
      return JSON.parse(Module.ccall('pf_web_widget', 'string', ['string'], [${JSON.stringify(path)}])); })()`);
  }
  // The widget when it is drawn (and, for a button, can be pressed), else null.
  async shown(path) {
    const w = await this.widget(path);
    return onScreen(w) ? w : null;
  }
  // Waits until the widget is shown; its box.
  async drawn(path, seconds = 60) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const w = await this.widget(path);
      if (onScreen(w)) return w;
      if (Date.now() > until) throw new Error(`${this.name}: ${path} is not on the screen: ${JSON.stringify(w)}`);
      await sleep(100);
    }
  }
  async touchAt(x, y, holdMs = 90) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await sleep(holdMs);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  async tap(path, seconds = 60) {
    const w = await this.drawn(path, seconds);
    const [x, y, wd, ht] = w.rect;
    await this.touchAt(x + wd / 2, y + ht / 2);
    await sleep(250);  // a few frames: the press is seen, the screen follows
    return w;
  }
  // A finger from one point to another in `steps` moves, then lifted.
  async drag(x0, y0, x1, y1, steps = 8, ms = 200) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: x0, y: y0 }] });
    for (let i = 1; i <= steps; ++i) {
      await sleep(ms / steps);
      await this.send('Input.dispatchTouchEvent', { type: 'touchMove',
        touchPoints: [{ x: x0 + ((x1 - x0) * i) / steps, y: y0 + ((y1 - y0) * i) / steps }] });
    }
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  // Typed as a phone keyboard types: the text inserted into whatever has the focus.
  async insertText(text) { await this.send('Input.insertText', { text }); }
  async key(key, code = key, keyCode = 13) {
    for (const type of ['rawKeyDown', 'keyUp'])
      await this.send('Input.dispatchKeyEvent', { type, key, code, windowsVirtualKeyCode: keyCode });
  }
  async shot(file) { await browser.screenshot(`${out}/${file}.png`, this.sessionId); }
  async close() { await send('Target.closeTarget', { targetId: this.targetId }); }
}

// The page's server: python's, on a port found free once and kept, so that the page's origin
// (its storage, its worker) stays the same when the server comes back.
const port = await new Promise((resolve) => {
  const probe = createServer();
  probe.listen(0, '127.0.0.1', () => { const p = probe.address().port; probe.close(() => resolve(p)); });
});
const base = `http://127.0.0.1:${port}`;
let server = null;
async function startServer() {
  server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
    { stdio: 'ignore' });
  for (let i = 0; i < 100; ++i) {
    try {
      const r = await fetch(`${base}/pixelforge.html`);
      if (r.ok) return;
    } catch { /* not up yet */ }
    await sleep(100);
  }
  fail('the page server did not start');
}
async function stopServer() {
  const gone = server;
  server = null;
  gone.kill('SIGKILL');
  await new Promise((r) => (gone.exitCode !== null || gone.signalCode !== null ? r() : gone.on('exit', r)));
}
process.on('exit', () => { if (server) server.kill('SIGKILL'); });
await startServer();

browser = await launch(browserPath, profile, {
  lang, args: ['--autoplay-policy=user-gesture-required'],
  onEvent: (m) => { for (const l of listeners) l(m); },
  onExit: () => fail('the browser ended on its own'),
});
const phone = {
  base, out, sleep, Tab, send, problems, startServer, stopServer,
  listen(fn) { listeners.push(fn); },  // every event of every session
  fail,
  check(ok, why) { if (!ok) fail(why); },
};
try {
  const script = await import(pathToFileURL(scriptPath).href);
  await script.run(phone);
} catch (err) {
  fail(err.stack || String(err));
}
if (problems.length) fail(`the page reported:\n  ${problems.join('\n  ')}`);
await browser.kill();
console.log('phone: passed');
process.exit(0);
