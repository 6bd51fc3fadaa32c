// The page's screens in one language (run by phone.mjs, PF_BROWSER_LANG sets the browser's):
// the loading screen on a slow link, the start menu in that language, a text field with the
// page's input focused, a phone on its side, and the start offline. Writes OUT/LANG-*.png.
import { sleep, until } from './devtools.mjs';

export async function run(p) {
  const { check } = p;
  const lang = process.env.PF_PAGE_LANG;  // en_US, ru_RU
  const texts = JSON.parse(await (await import('node:fs/promises')).readFile(
    new URL(`../../data/Language/${lang}.json`, import.meta.url), 'utf8'));
  const t = await p.Tab.open(`screens-${lang}`);
  // A first visit on a slow link: the loading screen shows from the first byte. The data file
  // is held back a while, as a slow link would, for the loading screen's picture.
  const held = [];
  t.listen = (m) => { if (m.method === 'Fetch.requestPaused') held.push(m.params.requestId); };
  await t.send('Fetch.enable', { patterns: [{ urlPattern: '*pixelforge.data*' }] });
  await t.go(`${p.base}/pixelforge.html`);
  await until('the data file asked for', 30, async () => held.length > 0);
  await sleep(600);
  const loading = await t.eval("document.getElementById('pf-status') && document.getElementById('pf-status').textContent");
  check(loading === texts.WebTexts.Loading, `the loading screen says ${JSON.stringify(loading)}`);
  const bar = await t.eval("parseFloat(document.querySelector('#pf-bar div').style.width)");
  check(bar > 10 && bar < 90, `the loading bar stands at ${bar}% with the data file still to come`);
  await t.shot(`${lang}-loading`);
  for (const requestId of held) await t.send('Fetch.continueRequest', { requestId });
  await t.send('Fetch.disable');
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
