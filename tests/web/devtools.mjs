// A headless Chromium driven through the DevTools protocol over a pipe (so that any node will
// do), shared by the page's tests (phone.mjs, drive_page.mjs) and the frame benchmark
// (bench/web/frames.mjs): the browser at a phone's window size, drawn by SwiftShader, and the
// protocol's messages: JSON ended by a NUL, ours on fd 3, the browser's on fd 4.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Asks `step` every `everyMs` until it gives something (which is returned); past `seconds`,
// runs `onTimeout` (a screenshot, say) and throws.
export async function until(what, seconds, step, { everyMs = 100, onTimeout } = {}) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const done = await step();
    if (done) return done;
    if (Date.now() > end) {
      if (onTimeout) await onTimeout();
      throw new Error(`${what}: not within ${seconds} s`);
    }
    await sleep(everyMs);
  }
}

// What the page's log (#pf-log) holds so far, as an expression for Runtime.evaluate.
export const kPageLog = "(document.getElementById('pf-log') || {}).textContent || ''";

// Starts the browser with PROFILE as its profile folder and waits until it has a page; returns
// the browser's means. `lang` (for example ru-RU) sets the browser's language, `args` adds
// switches, `onEvent` hears every event of every session, `onExit` the browser ending on its
// own (not through kill()).
export async function launch(browserPath, profile, { lang, args = [], onEvent, onExit } = {}) {
  const browser = spawn(browserPath, [
    '--headless', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--window-size=390,844',
    '--hide-scrollbars', '--no-first-run', '--no-default-browser-check', ...args,
    // Headless, the page's navigator.languages follows --accept-lang, not --lang alone.
    ...(lang ? [`--lang=${lang}`, `--accept-lang=${lang}`] : []), 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
  if (onExit) browser.on('exit', onExit);

  let next = 0;
  const pending = new Map();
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
      } else if (m.method && onEvent) {
        onEvent(m);
      }
    }
  });

  const send = (method, params = {}, sessionId = undefined) => new Promise((resolve, reject) => {
    const id = ++next;
    pending.set(id, (m) => (m.error ? reject(new Error(`${method}: ${m.error.message}`)) : resolve(m.result)));
    browser.stdio[3].write(JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) }) + '\0');
  });

  let page = null;
  for (let i = 0; i < 100 && !page; ++i) {
    page = (await send('Target.getTargets')).targetInfos.find((t) => t.type === 'page');
    if (!page) await sleep(100);
  }

  return {
    process: browser,
    send,
    // The page the browser opened with (about:blank), if it had one in ten seconds.
    pageTargetId: page ? page.targetId : null,
    // An expression's value in the session's page.
    evaluate: async (expr, sessionId = undefined) =>
      (await send('Runtime.evaluate', { expression: expr, returnByValue: true }, sessionId)).result.value,
    // The session's page as it is now, written to FILE as a PNG.
    screenshot: async (file, sessionId = undefined) => {
      const shot = await send('Page.captureScreenshot', { format: 'png' }, sessionId);
      writeFileSync(file, Buffer.from(shot.data, 'base64'));
    },
    // Killed at once, as a phone's system ends a hidden browser: the page hears nothing of it.
    // Resolves once it is gone (its profile folder is then the caller's to remove).
    kill: async () => {
      browser.removeAllListeners('exit');
      browser.kill('SIGKILL');
      if (browser.exitCode === null && browser.signalCode === null)
        await new Promise((r) => browser.on('exit', r));
    },
  };
}
