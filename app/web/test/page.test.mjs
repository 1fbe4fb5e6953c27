// The game in a phone's browser: it loads without a console error, a new player walks from the
// main screen to level 1 and wins it through its lesson by touch, a reload keeps the stars and
// the next level, the kitchen looks as it does on the desktop, and the page stays within its
// size and start-up budget. Every target on the way takes a fingertip, two thumbs play at
// once, and the phone keeps the game: a repeat visit fetches nothing, it plays offline, and a
// new version comes in the background for the next start.
//   COUNTER_RUSH_SITE    the built page (build/web/site)
//   COUNTER_RUSH_BINARY  the desktop game, for its headless screenshot of the same kitchen
//   COUNTER_RUSH_DATA    its data folder
//   COUNTER_RUSH_SHOTS   where the screenshots are kept (optional)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { Fingers, launch, phonePage, Player, serve } from './browser.mjs';
import { DesktopPlayer, openDesktop } from './desktop.mjs';
import { desktopShot, difference, notBlank, seamAtViewEdges } from './pictures.mjs';
import { playLevel, walkToLevel } from './kitchen.mjs';

const site = process.env.COUNTER_RUSH_SITE;
const shots = process.env.COUNTER_RUSH_SHOTS || '';
const kBudgetBytes = 600 * 1024;
const kFirstFrameMs = 2000;
// Game time runs this many times faster than real time in the walk.
const kSpeed = 4;
const kButtons = 'LevelSelect/LevelList/Content/LevelButtons/';
const kPanels = 'ScreenPanels/';

let server, browser;
before(async () => {
  assert.ok(site, 'COUNTER_RUSH_SITE names the built page');
  server = await serve(site);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

function keep(name, png) {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  writeFileSync(`${shots}/${name}.png`, png);
}

// What the server sent since `from`, in bytes as sent.
const sent = (from) => server.requests.slice(from).reduce((a, r) => a + r.bytes, 0);

// The service worker holds this version and runs the page, and the sounds are kept.
async function keptForOffline(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
    const sounds = await caches.open('counter-rush-sounds-' + kSoundsVersion);
    while (!(await sounds.match('clips.json'))) await new Promise((r) => setTimeout(r, 100));
  });
}

test('a new player wins level 1 by touch, and a reload keeps its stars and the next level', async () => {
  const { page, errors } = await phonePage(browser);
  const player = new Player(page);
  const from = server.requests.length;
  await player.open(`${server.url}?speed=${kSpeed}`);
  const stats = await page.evaluate(() => window.counterRush.stats);
  await keptForOffline(page);  // the sound worker's generator too
  const bytes = sent(from);
  console.log(`transfer ${(bytes / 1024).toFixed(0)} KiB compressed, first frame ${stats.firstFrame.toFixed(0)} ms`);
  assert.ok(bytes <= kBudgetBytes, `the page sends ${bytes} bytes`);
  assert.ok(stats.firstFrame <= kFirstFrameMs, `first frame after ${stats.firstFrame} ms`);
  assert.equal(stats.firstFrameWaitedForArt, false, 'the first frame waited for the later art');

  // Each stop of the walk: every target takes a fingertip.
  const stop = async (name) => {
    keep(name, await page.screenshot());
    assert.deepEqual(await player.smallTargets(), [], 'targets smaller than a fingertip on ' + name);
  };
  await player.arriveAt('MainScene');
  await stop('main-screen');
  await player.touch('Canvas/PlayButton');
  await player.arriveAt('WorldScene');
  await stop('world-map');
  await player.touch('Canvas/TableButtons/Table1Button');
  await player.arriveAt('LevelScene');
  await stop('level-select');
  await player.touch(kButtons + 'Level1');
  await player.arriveAt('FoodTruck');
  assert.equal((await player.fields('Table_Manager', 'Table_Manager')).Current_Level, 1);

  let kitchen = null, lessonSmall = null;
  await playLevel(player, { onLesson: async () => {
    kitchen = await page.screenshot();
    lessonSmall = await player.smallTargets();
  } });
  assert.deepEqual(lessonSmall, [], 'targets smaller than a fingertip in the kitchen');
  assert.equal((await page.evaluate(() => window.counterRush.stats)).awake, true, 'the screen stays on in a level');
  assert.ok(await player.shown('Panels/LevelComplete'), 'the level was lost');
  await page.waitForTimeout(500);
  await stop('level-won');
  keep('kitchen', kitchen);
  const sound = await page.evaluate(() => window.counterRush.sound());
  console.log('sound: ' + JSON.stringify(sound));
  assert.equal(sound.state, 'running', 'the first touch started the sound');
  assert.ok(sound.clips >= 19 && sound.started > 0, 'the generated clips play');
  const stars = await player.pref('Level_Rating1');
  assert.ok(stars >= 1, 'the won level has its stars');
  assert.equal(await player.pref('Level_Locking'), 2, 'the next level is open');

  // The kitchen mid-lesson is a real picture, laid out as the desktop lays out the same moment.
  const view = await page.evaluate(() => window.counterRush.view());
  assert.ok(await notBlank(page, kitchen, view), 'the kitchen screenshot is blank');
  const desktop = await desktopShot();
  keep('kitchen-desktop', desktop);
  const off = await difference(page, kitchen, view, desktop);
  console.log(`kitchen differs from the desktop's by ${off.toFixed(1)} of 255 on average`);
  assert.ok(off < 20, `the kitchen differs from the desktop's by ${off}`);

  await page.reload();
  await page.evaluate(() => window.counterRush.ready);
  assert.equal(await player.pref('Level_Rating1'), stars);
  assert.equal(await player.pref('Level_Locking'), 2);
  await player.arriveAt('MainScene');
  await player.touch('Canvas/PlayButton');
  await player.arriveAt('WorldScene');
  await player.touch('Canvas/TableButtons/Table1Button');
  await player.arriveAt('LevelScene');
  keep('level-select-after-reload', await page.screenshot());
  const fill = (await player.fields(kButtons + 'Level1/Stars/Fill', 'Image')).fillAmount;
  assert.ok(Math.abs(fill - stars / 3) < 1e-5, `level 1 shows ${fill} of its stars`);
  assert.equal(await player.shown(kButtons + 'Level2/Lock'), false, 'level 2 stays open');
  assert.equal(await player.shown(kButtons + 'Level3/Lock'), true, 'level 3 stays locked');

  assert.deepEqual(errors, []);
});

// The settings panel's Export and Import, opened by touch; resolves when `shownPath` shows.
async function openTransferPanel(player, button, shownPath) {
  await player.touch(kPanels + 'SettingsButton');
  await player.page.waitForTimeout(700);  // its two seconds of game time to pop in
  await player.touch(kPanels + 'SettingsLayer/SettingsPanel/TransferRow/' + button);
  await player.until(() => player.shown(shownPath), 5, shownPath);
  await player.page.waitForTimeout(300);
}
const keysOf = (answer) => JSON.parse(answer.file).keys;
const summaryLine = (s) => new RegExp(`${s.coins} coins, ${s.gems} gems, XP level ${s.xpLevel}`);

test('progress played on the desktop goes to the page by a typed code, grows by a level there, and comes back whole', async () => {
  const desktop = openDesktop();
  const { page, errors } = await phonePage(browser);
  try {
    // A new player's progress made on the desktop game, headless: levels 1 and 2 won by taps.
    const hand = new DesktopPlayer(desktop, kSpeed);
    await desktop.ask({ cmd: 'load', scene: 'MainScene' });
    await hand.arriveAt('MainScene');
    for (const level of [1, 2]) {
      await walkToLevel(hand, level);
      await playLevel(hand);
      assert.ok(await hand.shown('Panels/LevelComplete'), `level ${level} was lost on the desktop`);
      assert.ok((await hand.pref('Level_Rating' + level)) >= 1, `won level ${level} has its stars on the desktop`);
      assert.equal(await hand.pref('Level_Locking'), level + 1, 'the next level is open on the desktop');
      await desktop.ask({ cmd: 'load', scene: 'MainScene' });
      await hand.arriveAt('MainScene');
    }
    const exported = await desktop.ask({ cmd: 'export' });
    const made = keysOf(exported);
    assert.ok(made.totalCoins.int > 0 && made.Level_Rating2.int >= 1, JSON.stringify(made));

    // In the page, by touch: settings, Import, the code typed into the browser's prompt.
    const player = new Player(page);
    await player.open(`${server.url}?speed=${kSpeed}`);
    await player.arriveAt('MainScene');
    const importing = kPanels + 'ImportPanelLayer/ImportPanel/';
    await openTransferPanel(player, 'ImportButton', importing + 'Choices/PasteButton');
    keep('import-panel', await page.screenshot());
    page.once('dialog', (dialog) => dialog.accept(exported.code));
    await player.touch(importing + 'Choices/PasteButton');
    await player.until(() => player.shown(importing + 'Question/ReplaceButton'), 5, 'the question');
    const summary = (await player.fields(importing + 'Question/Summary', 'Text')).text;
    assert.match(summary, summaryLine(exported.summary));
    keep('import-question', await page.screenshot());
    await player.touch(importing + 'Question/ReplaceButton');
    await player.arriveAt('MainScene');
    assert.deepEqual(keysOf(await player.ask({ cmd: 'export' })), made, 'the page holds every key the desktop had');

    // One more level, played by touch in the page.
    await walkToLevel(player, 1);
    await playLevel(player);
    assert.ok(await player.shown('Panels/LevelComplete'), 'the level was lost');
    assert.equal(await player.pref('Level_Locking'), 3);

    // Back to the desktop: the code as the export panel shows it, typed into the desktop game.
    await player.ask({ cmd: 'load', scene: 'MainScene' });
    await player.arriveAt('MainScene');
    await openTransferPanel(player, 'ExportButton', kPanels + 'ExportPanelLayer/ExportPanel/CopyButton');
    keep('export-panel', await page.screenshot());
    const shown = (await player.fields(kPanels + 'ExportPanelLayer/ExportPanel/Code', 'Text')).text;
    const inPage = keysOf(await player.ask({ cmd: 'export' }));
    await desktop.ask({ cmd: 'import', code: shown });
    const back = keysOf(await desktop.ask({ cmd: 'export' }));
    assert.deepEqual(back, inPage, 'the desktop holds every key the page had');
    // What the desktop's lesson and its won level opened stays as the desktop made it; what a
    // won level pays grew in the page.
    for (const key of ['Level_Locking', 'Level_Rating2', 'bBreadtut', 'bPattytutTap', 'bPattytutDrag', 'orderServeTut',
      'coffeeTut', 'bBraedLock', 'bPattyLock', 'bPlateLock', 'burgerStoveLock', 'coffeeLock', 'coffeeMachineLock'])
      assert.deepEqual(back[key], made[key], key);
    for (const key of ['totalCoins', 'subXP', 'Tips Collector', 'Customers Satisfaction'])
      assert.ok(back[key].int > made[key].int, `${key} ${back[key].int} grew from ${made[key].int}`);
    assert.ok(back.Level_Rating1.int >= made.Level_Rating1.int, 'the stars stay');
    assert.deepEqual(errors, []);
  } finally {
    desktop.close();
  }
});

test('the save file goes out as a download by touch and comes back through the file picker', async () => {
  const { page, errors } = await phonePage(browser);
  const player = new Player(page);
  await player.open(`${server.url}?speed=${kSpeed}&args=--memory-store`);
  await player.arriveAt('MainScene');
  const progress = { totalCoins: 777, totalGems: 12, totalXP: 3, Level_Locking: 4, Level_Rating1: 3 };
  for (const [key, value] of Object.entries(progress))
    await player.ask({ cmd: 'pref_set', key, type: 'int', value });
  const kept = await player.ask({ cmd: 'export' });

  // Export: the panel says where the file went, and the download is the whole save.
  const exporting = kPanels + 'ExportPanelLayer/ExportPanel/';
  const [download] = await Promise.all([page.waitForEvent('download'),
    openTransferPanel(player, 'ExportButton', exporting + 'CopyButton')]);
  const name = download.suggestedFilename();
  assert.match((await player.fields(exporting + 'File', 'Text')).text, new RegExp('downloaded as ' + name));
  const file = readFileSync(await download.path(), 'utf8');
  assert.deepEqual(JSON.parse(file).keys, keysOf(kept), 'the downloaded file holds every key');
  await player.touch(exporting + 'DoneButton');
  await player.until(async () => !(await player.shown(exporting + 'DoneButton')), 5, 'the export panel to close');

  // The progress moves on, then the file is picked in the import panel.
  await player.ask({ cmd: 'pref_set', key: 'totalCoins', type: 'int', value: 5 });
  await player.ask({ cmd: 'pref_clear', key: 'Level_Rating1' });
  const importing = kPanels + 'ImportPanelLayer/ImportPanel/';
  await openTransferPanel(player, 'ImportButton', importing + 'Choices/FileButton');
  const pick = async (files) => {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
      player.touch(importing + 'Choices/FileButton')]);
    await chooser.setFiles(files);
  };
  // A picture renamed as a save is refused, said on the panel, and nothing is stored.
  await pick({ name: name, mimeType: 'application/json', buffer: readFileSync(join(site, 'icon-192.png')) });
  await player.until(async () => (await player.fields(importing + 'Message', 'Text')).text !== '', 5,
    'the refusal');
  const refusal = (await player.fields(importing + 'Message', 'Text')).text;
  console.log('a picture picked as a save: ' + refusal);
  assert.equal(await player.shown(importing + 'Question/ReplaceButton'), false, 'a picture was taken for a save');
  assert.equal(await player.pref('totalCoins'), 5, 'the refused file touched the progress');

  await pick(await download.path());
  await player.until(() => player.shown(importing + 'Question/ReplaceButton'), 5, 'the question');
  assert.equal((await player.fields(importing + 'Message', 'Text')).text, '', 'the refusal stays up');
  const summary = (await player.fields(importing + 'Question/Summary', 'Text')).text;
  assert.match(summary, /^This save holds:/);
  assert.match(summary, summaryLine(kept.summary));
  assert.match(summary, /Replace your progress with it\?/);
  keep('import-file-question', await page.screenshot());
  await player.touch(importing + 'Question/ReplaceButton');
  await player.arriveAt('MainScene');
  assert.deepEqual(keysOf(await player.ask({ cmd: 'export' })), keysOf(kept), 'every key came back from the file');
  assert.equal(await player.pref('Level_Rating1'), 3);
  assert.deepEqual(errors, []);
});

test('the page is a game screen: back key and gesture, portrait notice, hidden tab, no scrolling', async () => {
  const { page, errors } = await phonePage(browser);
  const player = new Player(page);
  await player.open(`${server.url}?args=--memory-store --scene FoodTruck --level 1`);
  await player.arriveAt('FoodTruck');
  const time = async () => (await player.ask({ cmd: 'step', seconds: 0 })).time;
  const [ui] = await player.find('OtherUI');
  const pause = (await player.fields(ui, 'OtherUI')).pausePannel;

  // The first touch asks for full screen (the browser may refuse) and nothing scrolls.
  await player.touchWorld(0, 0);
  const fullScreen = (await page.evaluate(() => window.counterRush.stats)).fullScreen;
  console.log('full screen on the first touch: ' + fullScreen);
  assert.notEqual(fullScreen, '');
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, getComputedStyle(document.body).touchAction,
    getComputedStyle(document.body).userSelect]), [0, 0, 'none', 'none']);

  await page.keyboard.press('Escape');
  await player.nextFrames();
  assert.ok(await player.shown(pause), 'Escape pauses the level');
  await page.waitForTimeout(500);  // grown in
  const paused = await page.screenshot();
  keep('pause-panel', paused);
  // The wide screen's bars carry on the kitchen and the panel's shade over it.
  const view = await page.evaluate(() => window.counterRush.view());
  assert.ok(view.x > 50, 'the phone is wider than the view');
  const seam = await seamAtViewEdges(page, paused, view);
  console.log(`the bars meet the paused kitchen within ${seam.toFixed(1)} of 255`);
  assert.ok(seam < 12, `the bars differ from the view's edges by ${seam}`);
  assert.deepEqual(await player.smallTargets(), [], 'targets smaller than a fingertip on the pause panel');
  await page.goBack();
  await player.until(async () => !(await player.shown(pause)), 3, 'the back gesture to resume');
  assert.equal(new URL(page.url()).origin, new URL(server.url).origin, 'the back gesture stays on the page');

  // Held upright, the phone shows the notice and the game holds still.
  await page.setViewportSize({ width: 390, height: 844 });
  await player.nextFrames();
  assert.equal(await page.isVisible('#turn'), true);
  let before = await time();
  await page.waitForTimeout(300);
  assert.equal(await time(), before, 'the game holds while upright');
  await page.setViewportSize({ width: 844, height: 390 });
  await player.nextFrames();
  assert.equal(await page.isVisible('#turn'), false);
  await page.waitForTimeout(200);
  assert.ok((await time()) > before, 'the game goes on sideways');

  // A hidden tab holds the game as the desktop does without focus.
  const hide = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await hide(true);
  before = await time();
  await page.waitForTimeout(300);
  assert.equal(await time(), before, 'the game holds while hidden');
  await hide(false);
  await page.waitForTimeout(200);
  assert.ok((await time()) > before, 'the game goes on when shown again');
  assert.deepEqual(errors, []);
});

// A record cut off mid-write, as a disk could leave it, and others' records whose fields are
// of another type: each is kept aside, the player told, and the game starts fresh.
for (const record of ['{"format":"counter-rush-progress","values":', '{"format":1}', '{"format":null}']) {
  test(`an unreadable save ${record} is kept aside and the player is told`, async () => {
    const { page, errors } = await phonePage(browser);
    const player = new Player(page);
    // Set before the game's first look, once.
    await page.addInitScript((r) => {
      if (sessionStorage.getItem('damaged')) return;
      sessionStorage.setItem('damaged', '1');
      localStorage.setItem('counter-rush.progress', r);
    }, record);
    await player.open(server.url);
    assert.ok((await player.ask({ cmd: 'find', name: 'StoreNotice' })).paths.length, 'the notice is shown');
    const keys = await page.evaluate(() => Object.keys(localStorage));
    const aside = keys.find((k) => k.startsWith('counter-rush.progress.set-aside.'));
    assert.ok(aside, keys.join());
    assert.equal(await page.evaluate((k) => localStorage.getItem(k), aside), record);
    await player.arriveAt('MainScene');  // and the game goes on from a fresh start
    await page.reload();
    await page.evaluate(() => window.counterRush.ready);
    assert.equal((await player.ask({ cmd: 'find', name: 'StoreNotice' })).paths.length, 0,
      'the fresh record reads at the next load');
    assert.deepEqual(errors, []);
  });
}

test('a browser refusing to store the progress is told on screen, and saving resumes by itself', async () => {
  const { page, errors } = await phonePage(browser);
  const player = new Player(page);
  // Local storage full: every write throws, as browsers do, until the test lets it through.
  await page.addInitScript(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (window.storageRefuses) throw new DOMException('full', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  });
  await player.open(server.url);
  await player.arriveAt('MainScene');
  await page.evaluate(() => { window.storageRefuses = true; });
  const refused = await page.evaluate(() =>
    window.counterRush.ask({ cmd: 'pref_set', key: 'totalCoins', value: 321 }));
  assert.equal(refused.ok, false, JSON.stringify(refused));
  assert.match(refused.error, /not saved/);
  await player.nextFrames();
  const [strip] = (await player.ask({ cmd: 'find', name: 'StoreNotice' })).paths;
  assert.ok(strip, 'the notice is shown');
  assert.match((await player.fields(strip + '/Text', 'Text')).text, /cannot be saved/);
  keep('storage-refused', await page.screenshot());
  const stored = async () =>
    JSON.parse(await page.evaluate(() => localStorage.getItem('counter-rush.progress'))).values.totalCoins;
  assert.equal(await stored(), undefined, 'nothing reached the storage');

  await page.evaluate(() => { window.storageRefuses = false; });
  await player.nextFrames();
  assert.deepEqual(await stored(), { int: 321 }, 'a later frame saved it');
  assert.deepEqual(errors, []);
});

test('quitting from the main screen leaves for the page before the game', async () => {
  const { page, errors } = await phonePage(browser);
  const player = new Player(page);
  await page.goto('about:blank');
  await player.open(`${server.url}?speed=${kSpeed}&args=--memory-store`);
  await player.arriveAt('MainScene');
  await page.keyboard.press('Escape');
  await player.until(async () => (await player.ask({ cmd: 'find', name: 'QuitButton' })).paths.length > 0,
    3, 'the quit prompt');
  await page.waitForTimeout(500);  // grown in
  const [quit] = (await player.ask({ cmd: 'find', name: 'QuitButton' })).paths;
  await Promise.all([page.waitForURL('about:blank'), player.touch(quit).catch(() => {})]);
  assert.deepEqual(errors, []);
});

test('a browser asking for reduced motion starts the game calm, and large text draws', async () => {
  const { page, errors } = await phonePage(browser);
  await page.emulateMedia({ reducedMotion: 'reduce' });
  const player = new Player(page);
  await page.goto('about:blank');
  await player.open(`${server.url}?speed=${kSpeed}&args=--memory-store`);
  await player.arriveAt('MainScene');
  assert.equal(await player.pref('calmMotion'), 1);
  await player.ask({ cmd: 'pref_set', key: 'textSize', value: 1 });
  await player.nextFrames();
  keep('main-large-text', await page.screenshot());
  assert.deepEqual(errors, []);
});

test('a repeat visit fetches nothing but the worker\'s check, and offline the game plays with two thumbs', async () => {
  const { page, context, errors } = await phonePage(browser);
  await new Player(page).open(`${server.url}?args=--memory-store`);
  await keptForOffline(page);
  const manifest = await page.evaluate(() =>
    fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.json()));
  assert.deepEqual(manifest.icons.map((i) => i.sizes).sort(), ['192x192', '512x512', '512x512']);
  assert.ok(manifest.theme_color && manifest.display && manifest.start_url);
  await page.close();

  const again = await context.newPage();
  again.on('pageerror', (e) => errors.push(String(e)));
  again.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  const player = new Player(again);
  const from = server.requests.length;
  await player.open(`${server.url}?args=--memory-store`);
  await player.arriveAt('MainScene');
  await player.until(async () => (await again.evaluate(() => window.counterRush.sound())).madeBy === 'cache',
    10, 'the sounds kept from the first visit');
  const fetched = server.requests.slice(from).map((r) => r.path);
  console.log('a repeat visit fetched: ' + JSON.stringify(fetched));
  assert.ok(fetched.every((p) => p === '/sw.js'), fetched.join(' '));

  // Offline, a reload starts the game and level 1 plays: the bread held by one thumb while the
  // other taps the patty onto the stove.
  await context.setOffline(true);
  await again.reload();
  await again.evaluate(() => window.counterRush.ready);
  for (const key of ['bBreadtut', 'bPattytutTap', 'bPattytutDrag', 'orderServeTut'])
    await player.ask({ cmd: 'pref_set', key, type: 'int', value: 2 });
  await player.ask({ cmd: 'load', scene: 'FoodTruck', level: 1 });
  await player.arriveAt('FoodTruck');
  await again.waitForTimeout(3000);  // the level's goal shown and gone
  keep('kitchen-offline', await again.screenshot());
  const fingers = new Fingers(again);
  const bread = await player.pagePoint(...(await player.position('Kitchen/BurgerBread')));
  const patty = await player.pagePoint(...(await player.position('Kitchen/BurgerPatty')));
  await fingers.press(1, ...bread);
  await player.nextFrames();
  await fingers.press(2, ...patty);
  await player.nextFrames();
  await fingers.release(2);
  await player.nextFrames();
  const cooking = async () => {
    for (const path of await player.find('BurgerPatty'))
      if ((await player.fields(path, 'BurgerPatty')).isCooking) return true;
    return false;
  };
  assert.ok(await cooking(), 'the patty tapped while the bread is held goes on the stove');
  await fingers.release(1);
  await player.nextFrames();
  let plated = false;
  for (const path of await player.find('BurgerPlate'))
    if ((await player.fields(path, 'BurgerPlate')).Plate_is_Busy) plated = true;
  assert.ok(plated, 'the bread let go goes on a plate');
  assert.deepEqual(errors.filter((e) => !/ERR_INTERNET_DISCONNECTED/.test(e)), []);
});

test('a new version served while the game is open is used at the next start, progress kept', async () => {
  const copy = mkdtempSync(join(tmpdir(), 'counter-rush-site-'));
  cpSync(site, copy, { recursive: true });
  const own = await serve(copy);
  try {
    const { page, context, errors } = await phonePage(browser);
    const player = new Player(page);
    await player.open(own.url);
    await keptForOffline(page);
    await player.ask({ cmd: 'pref_set', key: 'totalCoins', type: 'int', value: 4321 });
    await player.nextFrames();
    const first = await page.evaluate(() => window.counterRush.version);

    // A new build lands on the server while the game runs: it is fetched in the background,
    // and the running game still gets only its own version's files.
    appendFileSync(join(copy, 'game.js'), '\n// a new build\n');
    execFileSync(process.execPath, [new URL('../stamp-site.mjs', import.meta.url).pathname, copy]);
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      while (!registration.waiting) await new Promise((r) => setTimeout(r, 50));
    });
    assert.equal(await page.evaluate(() => window.counterRush.version), first);
    assert.match(await page.evaluate(() => fetch('version.js').then((r) => r.text())), new RegExp(first));
    await page.close();

    const next = await context.newPage();
    next.on('pageerror', (e) => errors.push(String(e)));
    const later = new Player(next);
    await later.open(own.url);
    const second = await next.evaluate(() => window.counterRush.version);
    assert.notEqual(second, first, 'the next start runs the new version');
    assert.match(await next.evaluate(() => fetch('version.js').then((r) => r.text())), new RegExp(second));
    assert.equal(await later.pref('totalCoins'), 4321, 'the progress is kept');
    assert.deepEqual(errors, []);
  } finally {
    own.stop();
  }
});

test('the main screen\'s links open the site\'s own pages, which load', async () => {
  const { page, context, errors } = await phonePage(browser);
  const player = new Player(page);
  await player.open(`${server.url}?args=--memory-store`);
  await player.arriveAt('MainScene');
  await page.waitForTimeout(500);
  for (const [button, address, heading] of [['Canvas/PrivacyButton', '/privacy.html', 'Privacy'],
    ['Canvas/RateButton', '/about.html', 'Counter Rush'], ['Canvas/MoreGamesButton', '/about.html', 'Counter Rush']]) {
    const [opened] = await Promise.all([context.waitForEvent('page'), player.touch(button)]);
    await opened.waitForLoadState();
    assert.equal(new URL(opened.url()).pathname, address, button);
    assert.equal(await opened.textContent('h1'), heading);
    await opened.close();
  }
  assert.deepEqual(errors, []);
});

test('a phone held upright is asked to turn from the first paint, before the game has loaded', async () => {
  const { page, errors } = await phonePage(browser, { width: 390, height: 844, deviceScaleFactor: 3 });
  // The module is held back: what shows is the page before any of the game has run.
  let letGo;
  const held = new Promise((resolve) => { letGo = resolve; });
  await page.route('**/counter-rush.wasm', async (route) => { await held; await route.continue(); });
  await page.goto(`${server.url}?args=--memory-store`, { waitUntil: 'domcontentloaded' });
  assert.equal(await page.isVisible('#turn'), true, 'the turn notice shows while the game loads');
  assert.equal(await page.evaluate(() => window.counterRush.stats.firstFrame), 0, 'the game has not started');
  await page.setViewportSize({ width: 844, height: 390 });
  assert.equal(await page.isVisible('#turn'), false, 'turned sideways, the notice goes');
  assert.equal(await page.isVisible('#loading'), true, 'and the loading words show');
  letGo();
  await page.evaluate(() => window.counterRush.ready);
  await new Player(page).arriveAt('MainScene');
  assert.equal(await page.isVisible('#turn'), false);
  assert.deepEqual(errors, []);
});
