// The page in Debian's chromium, driven by playwright-core, as a phone held sideways: its
// viewport, touch and pixel ratio. The game is read through the automation driver's commands
// (window.counterRush.ask) and played only by touches on the page.
import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';

export const kPhone = { width: 844, height: 390, deviceScaleFactor: 3 };

// Serves the site on a free port; resolves to {url, stop}.
export function serve(siteDir) {
  const server = spawn(process.execPath,
    [new URL('../serve.mjs', import.meta.url).pathname, siteDir, '0', '--with-parent'],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error('the server stopped with code ' + code)));
    server.stdout.on('data', (d) => {
      const m = /http:\/\/\S+/.exec(String(d));
      if (m) resolve({ url: m[0], stop: () => server.kill() });
    });
  });
}

export async function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    // As root (CI) chromium needs its sandbox off.
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--autoplay-policy=user-gesture-required'],
  });
}

// A phone's page that records console errors and uncaught exceptions.
export async function phonePage(browser, viewport = kPhone) {
  const context = await browser.newContext({
    viewport: { width: viewport.width, height: viewport.height },
    deviceScaleFactor: viewport.deviceScaleFactor, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  const transfer = new Map();  // address -> bytes as sent (compressed)
  // What came over the network, the sound worker's too; the pictures' blob: addresses are
  // made in the page and send nothing.
  context.on('response', (r) => {
    if (r.url().startsWith('http')) transfer.set(r.url(), Number(r.headers()['content-length'] || 0));
  });
  return { page, context, errors, transfer };
}

// The page's game, as a player's finger and a tester's eyes.
export class Player {
  constructor(page) { this.page = page; }

  async open(url) {
    await this.page.goto(url);
    await this.page.evaluate(() => window.counterRush.ready);
  }

  async ask(command) {
    const answer = await this.page.evaluate((c) => window.counterRush.ask(c), command);
    if (!answer.ok) throw new Error(JSON.stringify(command) + ' -> ' + answer.error);
    return answer;
  }
  async scene() { return (await this.ask({ cmd: 'scene' })).scene; }
  async fields(path, component) { return (await this.ask({ cmd: 'get', path, component })).fields; }
  async find(component) { return (await this.ask({ cmd: 'find', component })).paths; }
  async shown(path) {
    const name = path.slice(path.lastIndexOf('/') + 1);
    return (await this.ask({ cmd: 'find', name })).paths.includes(path);
  }
  async pref(key) { return (await this.ask({ cmd: 'pref_get', key, type: 'int' })).value; }
  async position(path) { return (await this.ask({ cmd: 'tree', path })).tree.position; }

  // A finger on the page at a world point, through the letterboxed view.
  async touchWorld(x, y) {
    const v = await this.page.evaluate(() => window.counterRush.view());
    await this.page.touchscreen.tap(v.x + (x / 15 + 0.5) * v.w, v.y + (0.5 - y / 10) * v.h);
    await this.nextFrames();
  }
  // Waits until the game has run a frame since now: input reaches it at the start of one.
  async nextFrames() {
    await this.page.evaluate(() => new Promise((done) =>
      requestAnimationFrame(() => requestAnimationFrame(done))));
  }
  async touch(path) {
    const [x, y] = await this.position(path);
    await this.touchWorld(x, y);
  }

  // Polls until condition() holds; throws after `seconds` of real time.
  async until(condition, seconds, what) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      if (await condition()) return;
      if (Date.now() > end) throw new Error('waited in vain for ' + what);
      await this.page.waitForTimeout(40);
    }
  }
  // Through the loading screen; an advert on the way is closed as a player closes it, by its
  // close button once that shows.
  async arriveAt(scene) {
    await this.until(async () => {
      if (await this.shown('SimulatedAdvert/Close')) await this.touch('SimulatedAdvert/Close');
      return (await this.scene()) === scene;
    }, 20, scene + ' (in ' + await this.scene() + ')');
    await this.page.waitForTimeout(150);
  }
}
