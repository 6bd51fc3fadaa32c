// A career played by touch alone on a phone (run by phone.mjs): the start tutorial with the
// name typed as a phone keyboard types it, a contract, a game's concept with its title typed
// the same way, the first stage's setup, paused. Then, on that same career: a reload in the
// middle of the paused stage setup finds the stage where it was; a second tab says the career
// is open elsewhere; the server gone, a reload starts the game from the page's own copy.
// Writes OUT/phone-*.png and prints the first-frame times.
import { readFileSync } from 'node:fs';
import { sleep, until as waitUntil } from './devtools.mjs';

const texts = JSON.parse(readFileSync(new URL('../../data/Language/en_US.json', import.meta.url), 'utf8'));

// Taps the first of `paths` on the screen; its name, or null when none is.
async function tapFirst(t, paths) {
  for (const p of paths) {
    if (await t.shown(p)) {
      try {
        await t.tap(p, 2);
      } catch {
        return null;  // gone in the meantime (the screen moved on)
      }
      return p;
    }
  }
  return null;
}

// Taps a text field and types `text` into the page's input, as a phone keyboard does; Enter
// closes it. The field must then hold the text.
async function typeInto(t, path, text, check) {
  const before = (await t.log()).length;
  await t.tap(path);
  await t.waitLog(/typing: open/, 10, before);
  await t.insertText(text);
  await sleep(300);
  const w = await t.widget(path);
  check(w.widget.text === text, `${path} holds ${JSON.stringify(w.widget.text)} after typing ${text}`);
  return async () => {
    await t.key('Enter');
    await t.waitLog(/typing: closed/, 10, before);
  };
}

let g_tab = null;  // shot when a step does not come
const until = (what, seconds, step) => waitUntil(what, seconds, step,
  { everyMs: 400, onTimeout: () => g_tab && g_tab.shot('phone-failed') });

// What the game puts over the screen now and then (news, the tutorial's next page, an offer):
// closed or gone through, as a player would.
// The game screen's buttons a finger uses most: the top bar's and the bottom bar's.
const kTapTargets = ['MessageLog.openButton', 'MenuManager.statsOpenButton', 'PlayerStats.restButton',
  'MenuManager.pauseButton', 'MenuManager.jobsButton', 'MenuManager.znanieButton', 'MenuManager.shopButton',
  'MenuManager.achivmentButton', 'MenuManager.creatButton', 'MenuManager.studioBarButton'];

const kInterruptions = ['PushSent.closeButton', 'PushSent.reviewClose', 'PushSent.buyNo',
  'PushSent.creditDecline', 'Tutors.NextPage_Creat'];

// The concept: the title typed, then the genre, the theme, the platform and the engine, each
// from its own page of the overview, then on to the start.
export async function makeConcept(t, check) {
  const done = { title: false, genre: false, theme: false, platform: false, engine: false };
  const themes = Array.from({ length: 42 }, (_, i) => `ConceptGame.TematicksTransformArray[${i}].button`);
  await until('the concept', 240, async () => {
    if (await tapFirst(t, kInterruptions)) return false;
    if (!done.title && await t.shown('ConceptGame.GameNameTE')) {
      const close = await typeInto(t, 'ConceptGame.GameNameTE', 'Star Path', check);
      await close();
      done.title = true;
      // A long press on a locked size shows why it is locked; the finger lifted, the tip goes
      // (looked at in the two screenshots).
      const locked = await t.widget('ConceptGame.GameSizeB[1]');
      if (locked && locked.rect) {
        const [lx, ly, lw, lh] = locked.rect;
        await t.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: lx + lw / 2, y: ly + lh / 2 }] });
        await sleep(1000);
        await t.shot('phone-long-press');
        await t.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await sleep(1200);
        await t.shot('phone-lifted');
      }
      return false;
    }
    if (await t.shown('MiniIndi.sliders[0]')) return true;  // made: the first stage's setup
    if (await tapFirst(t, ['ConceptGame.startButton'])) return false;
    if (await tapFirst(t, ['ConceptGame.zhanarButtons[0]'])) return !(done.genre = true) && false;
    if (await tapFirst(t, themes)) return !(done.theme = true) && false;
    if (await tapFirst(t, ['ConceptGame.PoolBlockPlatform[0].button'])) return !(done.platform = true) && false;
    if (await tapFirst(t, ['ConceptGame.PoolBlockEngien[0].button'])) return !(done.engine = true) && false;
    const pages = [['genre', 1], ['theme', 2], ['platform', 3], ['engine', 4]];
    for (const [what, page] of pages)
      if (!done[what] && await tapFirst(t, [`ConceptGame.pageButtons[${page}]`])) return false;
    if (await tapFirst(t, ['ConceptGame.nextButton'])) return false;
    // Not open yet (or closed by a reload): the creation button, once the contract is done.
    const lock = await t.widget('MenuManager.creatLock');
    if (lock && !lock.widget.visible) await tapFirst(t, ['MenuManager.creatButton']);
    return false;
  });
  check(done.title, 'the concept was made without its title');
}

export async function run(p) {
  const { check } = p;
  const url = `${p.base}/pixelforge.html`;
  const t = await p.Tab.open('phone');
  g_tab = t;
  await t.go(url);
  const first = Number((await t.waitLog(/first frame: (\d+) ms/))[1]);
  const canvas = await t.eval("[document.getElementById('canvas').width, document.getElementById('canvas').height]");
  check(canvas[0] === 390 * 3 && canvas[1] === 844 * 3, `the canvas is ${canvas} pixels, not the screen's 1170x2532`);
  await sleep(800);
  await t.shot('phone-start-menu');

  // The start tutorial: an avatar, then the name, typed.
  await t.tap('StartMenu.newGameButton');
  await t.tap('Tutors.avatar[2]', 30);
  await t.tap('Tutors.NextPage_Start');
  // The sound runs once a finger has lifted (the browser allows it from then on).
  await t.waitLog(/audio: running/, 10);
  const closeName = await typeInto(t, 'Tutors.nameField', 'Webster', check);
  await t.shot('phone-typing');
  await closeName();
  await until('the start tutorial', 60, async () => !(await tapFirst(t, ['Tutors.NextPage_Start'])));
  // The welcome message can be closed after a few seconds.
  await until('the game screen', 30, async () => {
    await tapFirst(t, ['PushSent.closeButton']);
    return t.shown('MenuManager.jobsButton');
  });

  // On the smallest phone every button of the game screen takes a finger: 44 CSS pixels.
  await t.phone(360, 640);
  await sleep(1200);
  for (const path of kTapTargets) {
    const w = await t.widget(path);
    check(w && w.rect, `${path} is not on the game screen at 360x640`);
    check(w.rect[2] >= 44 && w.rect[3] >= 44,
      `${path} takes taps in ${w.rect[2]}x${w.rect[3]} CSS pixels at 360x640, less than 44x44`);
  }
  // On its side, the phone is asked to be turned upright.
  await t.phone(844, 390);
  await sleep(800);
  check(await t.eval("getComputedStyle(document.getElementById('pf-turn')).display") === 'flex',
    'no "turn your phone" card on a phone on its side');
  await t.shot('phone-landscape');
  await t.phone(390, 844);
  await sleep(800);

  // The jobs panel's list: a finger that starts on a button and moves scrolls the list, keeps
  // going once lifted, and presses nothing.
  await t.tap('MenuManager.jobsButton');
  const before = await t.drawn('Frilance.JobSelectButton[1]');
  const [bx, by, bw, bh] = before.rect;
  const yOf = async () => (await t.widget('Frilance.JobSelectButton[1]')).rect[1];
  // A finger held still before it lifts leaves no fling: how far the list scrolls at all.
  const slowly = async (dy, x0 = bx + bw / 2, y0 = by + bh / 2) => {
    await t.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: x0, y: y0 }] });
    for (let i = 1; i <= 10; ++i) {
      await sleep(30);
      await t.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: x0, y: y0 + (dy * i) / 10 }] });
    }
    await sleep(400);
    await t.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await sleep(500);
  };
  await slowly(-400);
  let end = await yOf();
  if (end > by - 10) {
    // Not moved: either the offers fit on the screen, or the button kept the drag. A drag from
    // a card's text, off every button, tells which.
    await slowly(-400, 60, by - 40);
    const offButton = await yOf();
    check(offButton > by - 10, `a drag scrolls the list from a card's text (${offButton}) but not from a button (${end})`);
    console.log('phone: the offers fit on the screen: no scrolling to see');
    end = by;
  }
  check((await t.widget('Frilance.JobSelectButton[0]')).widget.visible, 'the drag took a contract');
  await slowly(400);
  check(Math.abs((await yOf()) - by) < 2, 'the list did not scroll back to its top');
  if (by - end > 60) {
    // A quick flick of 25 pixels: the list goes on once the finger has lifted.
    await t.drag(bx + bw / 2, by + bh / 2, bx + bw / 2, by + bh / 2 - 25, 10, 160);
    await sleep(60);
    const lifted = await yOf();
    await sleep(900);
    const settled = await yOf();
    check(settled < lifted - 2, `the list stopped dead when the finger lifted: ${settled} after ${lifted}`);
    await slowly(400);
  } else {
    console.log(`phone: the offers scroll only ${by - end} CSS pixels: no room to see a fling`);
  }

  // A contract from the jobs panel.
  await t.tap('Frilance.JobSelectButton[0]');
  await until('the jobs panel closing on the contract taken', 10,
    async () => !(await t.widget('Frilance.JobSelectButton[0]')).rect);

  // The concept once the contract is done: the creation button unlocks.
  await makeConcept(t, check);

  // The first stage: its setup, a slider moved by a finger, then on to the work.
  await until('the stage setup', 60, async () => {
    await tapFirst(t, kInterruptions);
    return t.shown('MiniIndi.sliders[0]');
  });
  const slider = await t.widget('MiniIndi.sliders[0]');
  const firstCost = (await t.widget('MiniIndi.MoneyTEStage')).widget.text;
  console.log(`phone: the stage: ${JSON.stringify(await t.widget('MiniIndi.InfStage'))}`);
  const [sx, sy, sw, sh] = slider.rect;
  await t.drag(sx + sw - 8, sy + sh / 2, sx + sw * 0.4, sy + sh / 2, 10, 400);
  await sleep(300);
  const moved = await t.widget('MiniIndi.sliders[0]');
  check(moved.widget.value < slider.widget.value,
    `a finger along the slider left it at ${moved.widget.value} (from ${slider.widget.value})`);
  await t.tap('MiniIndi.nextButton');
  // The next stage's setup, and the game paused in the middle of it.
  await until('the second stage', 120, async () => {
    await tapFirst(t, kInterruptions);
    return !(await t.shown('MiniIndi.sliders[0]'));
  });
  await until('the second stage', 120, async () => {
    await tapFirst(t, kInterruptions);
    return t.shown('MiniIndi.sliders[0]');
  });
  await tapFirst(t, ['MenuManager.pauseButton']);
  await sleep(500);
  // The stage's title and its cost (the next stage costs more than the first).
  const stageOf = async () => [(await t.widget('MiniIndi.InfStage')).widget.text,
    (await t.widget('MiniIndi.MoneyTEStage')).widget.text];
  const stage = await stageOf();
  console.log(`phone: the stage paused: ${JSON.stringify(stage)}, the first cost ${JSON.stringify(firstCost)}`);
  await t.shot('phone-stage');

  // Reloaded in the middle of it: the stage is where it was.
  await t.reload();
  const later = Number((await t.waitLog(/first frame: (\d+) ms/))[1]);
  await t.tap('StartMenu.continueButton');
  const again = await until('the stage after the reload', 30, async () => {
    await tapFirst(t, ['PushSent.closeButton']);
    return t.shown('MiniIndi.sliders[0]');
  });
  const stageAgain = await stageOf();
  check(JSON.stringify(stageAgain) === JSON.stringify(stage),
    `the stage after the reload is ${JSON.stringify(stageAgain)}, not ${JSON.stringify(stage)}`);
  check(again.rect, 'no stage setup after the reload');

  // A second tab on the same career: it says so.
  const second = await p.Tab.open('second-tab');
  await second.go(url);
  await second.waitLog(/the career is held by another tab/);
  await second.waitLog(/first frame/);
  await sleep(800);
  const notice = await second.widget('StartMenu.problemText');
  check(notice && notice.widget.visible && notice.widget.text.includes(texts.WebTexts.Elsewhere),
    `the second tab does not say the career is open elsewhere: ${JSON.stringify(notice)}`);
  await second.shot('phone-second-tab');
  // The career as a file, from the settings: a download, and a file picker for the way back.
  const seen = [];
  p.listen((m) => { if (m.method) seen.push(m); });
  await p.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: p.out, eventsEnabled: true });
  await second.send('Page.setInterceptFileChooserDialog', { enabled: true });
  await second.tap('StartMenu.problemClose');
  await second.tap('StartMenu.settingsButton');
  await second.tap('StartMenu.exportButton');
  await until('the career downloaded', 20, async () => seen.some((m) => m.method === 'Browser.downloadProgress' && m.params.state === 'completed'));
  const begun = seen.find((m) => m.method === 'Browser.downloadWillBegin');
  check(begun && /^pixelforge-career-.*\.json$/.test(begun.params.suggestedFilename), `no career file downloaded: ${JSON.stringify(begun)}`);
  const file = JSON.parse(readFileSync(`${p.out}/${begun.params.suggestedFilename}`, 'utf8'));
  check(file.namePlayer === 'Webster', `the downloaded career is ${JSON.stringify(file.namePlayer)}'s`);
  await second.tap('StartMenu.problemClose');  // the notice that says it was written
  await second.tap('StartMenu.importButton');
  await until('the file picker', 10, async () => seen.some((m) => m.method === 'Page.fileChooserOpened'));
  await second.close();

  // Installable: the browser finds nothing missing.
  const installable = await t.send('Page.getInstallabilityErrors');
  check(installable.installabilityErrors.length === 0,
    `not installable: ${JSON.stringify(installable.installabilityErrors)}`);

  // Offline: the server gone, the page starts from its own copy and the career goes on.
  await t.eval('navigator.serviceWorker.ready.then(() => true)');
  await p.stopServer();
  await t.reload();
  const offline = Number((await t.waitLog(/first frame: (\d+) ms/))[1]);
  await sleep(800);
  await t.shot('phone-offline');
  await t.tap('StartMenu.continueButton');
  await until('the game offline', 30, async () => {
    await tapFirst(t, kInterruptions);
    return t.shown('MiniIndi.sliders[0]');
  });
  await p.startServer();
  console.log(`phone: first frame at ${first} ms on a first visit, ${later} ms on a later one, ${offline} ms offline`);
}
