// Drives the game's page in headless Chromium through the DevTools protocol (over a pipe, so
// that any node will do): one profile, and the page visited once per NAME=ARGS given (the
// game's options joined with '&'), each visit at a phone's size until the game stops at its
// last frame and its storage is saved. Writes OUT/NAME.log (the page's log) and OUT/NAME.png
// (the page when it stopped).
// A NAME of the form NAME@X,Y also taps the page at (X, Y) with a finger once it has drawn
// for a second and a half.
// A NAME of the form NAME~FRAME does not wait for the end: once the page has printed a report
// line of frame FRAME it is hidden, as when the player switches to another app (no more
// frames, a visibilitychange), and once the storage copy that follows has ended the
// browser is killed, as a phone's system does with a hidden browser: no pagehide, no clean
// close. The next visit starts the browser again.
//   node drive_page.mjs CHROMIUM PROFILE OUT BASE_URL NAME=ARGS...
// PF_BROWSER_LANG (for example ru-RU) sets the browser's language, which the game follows.
import { writeFileSync } from 'node:fs';
import { kPageLog, launch, sleep } from './devtools.mjs';

const [browserPath, profile, out, base, ...visits] = process.argv.slice(2);
const kVisitSeconds = 180;
const kHiddenSeconds = 20;  // a copy to storage takes well under a second
const lang = process.env.PF_BROWSER_LANG;

let browser = null;
const fail = (why) => {
  console.error(`drive_page: ${why}`);
  if (browser) browser.process.kill('SIGKILL');
  process.exit(1);
};
setTimeout(() => fail('the browser took too long'), (visits.length + 1) * kVisitSeconds * 1000).unref();

// The browser's page, attached to: every command below goes to its session.
let session = '';
const send = (method, params = {}) => browser.send(method, params, session);
const evaluate = (expr) => browser.evaluate(expr, session);

async function start() {
  browser = await launch(browserPath, profile, { lang, onExit: () => fail('the browser ended on its own') });
  if (!browser.pageTargetId) fail('no page to drive');
  session = (await browser.send('Target.attachToTarget', { targetId: browser.pageTargetId, flatten: true })).sessionId;
  // A phone in portrait: its viewport, and touches for input.
  await send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 1, mobile: true });
  await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
}

// Killed at once, as a phone's system ends a hidden browser: the page hears nothing of it.
async function kill() {
  const gone = browser;
  browser = null;
  await gone.kill();
}

const pageLog = async () => (await evaluate(kPageLog)) ?? '';

for (const visit of visits) {
  const cut = visit.indexOf('=');
  const [name, tap] = visit.slice(0, cut).split('@');
  const [file, hideFrame] = name.split('~');
  const hide = hideFrame !== undefined;
  const args = visit.slice(cut + 1);
  if (!browser) await start();
  await send('Page.navigate', { url: `${base}?${args}` });
  const started = Date.now();
  let log = '', drawnAt = 0, tapped = !tap, stoppedAt = 0, hiddenAt = -1, hiddenTime = 0;
  for (;;) {
    await sleep(hide ? 50 : 250);
    log = await pageLog();
    if (!drawnAt && log.includes('first frame')) drawnAt = Date.now();
    if (!tapped && drawnAt && Date.now() - drawnAt > 1500) {
      const [x, y] = tap.split(',').map(Number);
      await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await sleep(120);
      await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      tapped = true;
    }
    if (hide) {
      const idle = await evaluate('!!(Module.pfStorage && !Module.pfStorage.busy && !Module.pfStorage.again)');
      if (!stoppedAt && log.includes(`report ${hideFrame} `)) {
        // What the browser does when the player leaves the page: it runs no more frames of the
        // game's loop (here, with no vsync, the loop runs on timers, which a hidden page still
        // gets now and then: the loop is paused, as no animation frame comes to a hidden page)...
        await evaluate('Browser.mainLoop.pause();');
        stoppedAt = Date.now();
      } else if (stoppedAt && hiddenAt < 0 && Date.now() - stoppedAt > 500 && idle) {
        // ... and once the last frame's copy to storage is over, the page is hidden and told
        // so: whatever reaches the storage from here on is the page's own doing.
        await evaluate(`Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
                        Object.defineProperty(document, 'hidden', { value: true, configurable: true });
                        document.dispatchEvent(new Event('visibilitychange'));`);
        log = await pageLog();
        hiddenAt = log.length;
        hiddenTime = Date.now();
      } else if (hiddenAt >= 0 && idle && /storage: (saved|could not)/.test(log.slice(hiddenAt))) {
        // Killed once a copy to storage ended after the page was hidden and none is running.
        writeFileSync(`${out}/${file}.log`, log);
        await kill();
        console.log(`drive_page: ${file} hidden and killed after ${((Date.now() - started) / 1000).toFixed(1)} s`);
        break;
      } else if (hiddenAt >= 0 && Date.now() - hiddenTime > kHiddenSeconds * 1000) {
        writeFileSync(`${out}/${file}.log`, log);
        fail(`${file}: the page did not reach its storage in ${kHiddenSeconds} s once hidden`);
      }
    } else {
      // Done once the game stopped and the storage copy that followed has ended.
      const stopped = log.lastIndexOf('stopped at frame');
      if (stopped >= 0 && /storage: (saved|could not)/.test(log.slice(stopped))) break;
    }
    if (Date.now() - started > kVisitSeconds * 1000) {
      writeFileSync(`${out}/${file}.log`, log);
      fail(`${file}: the game did not ${hide ? 'save when hidden' : 'stop'} in ${kVisitSeconds} s`);
    }
  }
  if (hide) continue;
  writeFileSync(`${out}/${file}.log`, log);
  await browser.screenshot(`${out}/${file}.png`, session);
  console.log(`drive_page: ${file} done in ${((Date.now() - started) / 1000).toFixed(1)} s`);
}
if (browser) await kill();
process.exit(0);
