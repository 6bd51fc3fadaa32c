// The page's screens in one language (run by phone.mjs, PF_BROWSER_LANG sets the browser's):
// the loading screen on a slow link, the start menu in that language, a text field with the
// page's input focused, a phone on its side, and the start offline. Writes OUT/LANG-*.png.
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function run(p) {
  const { check } = p;
  const lang = process.env.PF_PAGE_LANG;  // en_US, ru_RU
  const texts = JSON.parse(await (await import('node:fs/promises')).readFile(
    new URL(`../../data/Language/${lang}.json`, import.meta.url), 'utf8'));
  const t = await p.Tab.open(`screens-${lang}`);
  // A first visit on a slow link: the loading screen shows from the first byte.
  await t.send('Network.enable');
  await t.send('Network.emulateNetworkConditions',
    { offline: false, latency: 100, downloadThroughput: 1.5e6, uploadThroughput: 5e5 });
  await t.go(`${p.base}/pixelforge.html`);
  await sleep(2500);
  const loading = await t.eval("document.getElementById('pf-status') && document.getElementById('pf-status').textContent");
  check(loading === texts.WebTexts.Loading, `the loading screen says ${JSON.stringify(loading)}`);
  await t.shot(`${lang}-loading`);
  await t.send('Network.emulateNetworkConditions',
    { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await t.waitLog(/first frame/);
  await sleep(800);
  const status = await t.widget('StartMenu.statusText');
  check(status.widget.text === texts.NewGame, `the start menu is not in ${lang}: ${JSON.stringify(status)}`);
  await t.shot(`${lang}-start-menu`);

  // The name field of the start tutorial, its keyboard's input focused.
  await t.tap('StartMenu.newGameButton');
  await t.tap('Tutors.avatar[1]', 30);
  await t.tap('Tutors.NextPage_Start');
  await t.tap('Tutors.nameField');
  await t.waitLog(/typing: open/, 10);
  check(await t.eval("document.activeElement && document.activeElement.id") === 'pf-typing',
    'a tap on the name field left the page input unfocused');
  await t.insertText(lang === 'ru_RU' ? 'Вера' : 'Vera');
  await sleep(400);
  await t.shot(`${lang}-keyboard`);
  // A tap elsewhere closes it, and the field keeps what was typed.
  const field = await t.widget('Tutors.nameField');
  await t.touchAt(field.rect[0] + field.rect[2] / 2, field.rect[1] - 60);
  await t.waitLog(/typing: closed/, 10);

  // On its side.
  await t.phone(844, 390);
  await sleep(800);
  await t.shot(`${lang}-landscape`);
  await t.phone(390, 844);

  // Offline: the server gone, the page starts from its own copy.
  await t.eval('navigator.serviceWorker.ready.then(() => true)');
  await p.stopServer();
  await t.reload();
  await t.waitLog(/first frame/);
  await sleep(800);
  await t.shot(`${lang}-offline`);
  await p.startServer();
}
