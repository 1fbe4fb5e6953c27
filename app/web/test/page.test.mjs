// The game in a phone's browser: it loads without a console error, a new player walks from the
// main screen to level 1 and wins it through its lesson by touch, a reload keeps the stars and
// the next level, the kitchen looks as it does on the desktop, and the page stays within its
// size and start-up budget.
//   COUNTER_RUSH_SITE    the built page (build/web/site)
//   COUNTER_RUSH_BINARY  the desktop game, for its headless screenshot of the same kitchen
//   COUNTER_RUSH_DATA    its data folder
//   COUNTER_RUSH_SHOTS   where the screenshots are kept (optional)
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { launch, phonePage, Player, serve } from './browser.mjs';
import { desktopShot, difference, notBlank } from './pictures.mjs';
import { playLevel } from './kitchen.mjs';

const site = process.env.COUNTER_RUSH_SITE;
const shots = process.env.COUNTER_RUSH_SHOTS || '';
const kBudgetBytes = 3 * 1024 * 1024;
const kFirstFrameMs = 2000;
// Game time runs this many times faster than real time in the walk.
const kSpeed = 4;
const kButtons = 'LevelSelect/LevelList/Content/LevelButtons/';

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

test('a new player wins level 1 by touch, and a reload keeps its stars and the next level', async () => {
  const { page, errors, transfer } = await phonePage(browser);
  const player = new Player(page);
  await player.open(`${server.url}?speed=${kSpeed}`);
  const stats = await page.evaluate(() => window.counterRush.stats);
  await page.waitForTimeout(3000);  // the sound worker's generator too
  const bytes = [...transfer.values()].reduce((a, b) => a + b, 0);
  console.log(`transfer ${(bytes / 1024).toFixed(0)} KiB compressed, first frame ${stats.firstFrame.toFixed(0)} ms`);
  assert.ok(bytes <= kBudgetBytes, `the page sends ${bytes} bytes`);
  assert.ok(stats.firstFrame <= kFirstFrameMs, `first frame after ${stats.firstFrame} ms`);

  await player.arriveAt('MainScene');
  keep('main-screen', await page.screenshot());
  await player.touch('Canvas/PlayButton');
  await player.arriveAt('WorldScene');
  keep('world-map', await page.screenshot());
  await player.touch('Canvas/TableButtons/Table1Button');
  await player.arriveAt('LevelScene');
  keep('level-select', await page.screenshot());
  await player.touch(kButtons + 'Level1');
  await player.arriveAt('FoodTruck');
  assert.equal((await player.fields('Table_Manager', 'Table_Manager')).Current_Level, 1);

  let kitchen = null;
  await playLevel(player, { onLesson: async () => { kitchen = await page.screenshot(); } });
  assert.ok(await player.shown('Panels/LevelComplete'), 'the level was lost');
  await page.waitForTimeout(500);
  keep('level-won', await page.screenshot());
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
