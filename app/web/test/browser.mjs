// The page in Debian's chromium, driven by playwright-core, as a phone held sideways: its
// viewport, touch and pixel ratio. The game is read through the automation driver's commands
// (window.counterRush.ask) and played only by touches on the page.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';
import { GameQueries } from './game-queries.mjs';

export const kPhone = { width: 844, height: 390, deviceScaleFactor: 3 };

// Serves the site on a free port; resolves to {url, stop, requests}: requests holds what the
// server answered, in order, as {path, status, bytes} (bytes as sent, compressed).
export function serve(siteDir) {
  const server = spawn(process.execPath,
    [new URL('../serve.mjs', import.meta.url).pathname, siteDir, '0', '--log', '--with-parent'],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  const requests = [];
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error('the server stopped with code ' + code)));
    createInterface({ input: server.stdout }).on('line', (line) => {
      const m = /http:\/\/\S+/.exec(line);
      if (m) resolve({ url: m[0], stop: () => server.kill(), requests });
      const r = /^GET (\S+) (\d+) (\d+)$/.exec(line);
      if (r) requests.push({ path: new URL(r[1], 'http://x').pathname, status: Number(r[2]), bytes: Number(r[3]) });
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
  // made in the page and send nothing, and the service worker's answers come from the phone.
  context.on('response', (r) => {
    if (r.url().startsWith('http') && !r.fromServiceWorker())
      transfer.set(r.url(), Number(r.headers()['content-length'] || 0));
  });
  return { page, context, errors, transfer };
}

// The page's game, as a player's finger and a tester's eyes.
export class Player extends GameQueries {
  constructor(page) {
    super();
    this.page = page;
  }

  // A page that starts a newer version reloads itself first: the game is the one after that.
  async open(url) {
    await this.page.goto(url);
    for (;;) {
      try {
        if (!(await this.page.evaluate(() => (window.counterRush ? window.counterRush.ready : 'loading')))) return;
      } catch (e) {
        if (!/context was destroyed|navigat/i.test(e.message)) throw e;
      }
      await this.page.waitForTimeout(50);
    }
  }

  async ask(command) {
    const answer = await this.page.evaluate((c) => window.counterRush.ask(c), command);
    if (!answer.ok) throw new Error(JSON.stringify(command) + ' -> ' + answer.error);
    return answer;
  }
  // The targets on screen narrower or lower than a fingertip (44 CSS pixels) where no
  // neighbour crowds them, as "path: across x down".
  async smallTargets() {
    return (await this.ask({ cmd: 'targets' })).targets
      .filter((t) => (t.across < 44 && !t.crowdedAcross) || (t.down < 44 && !t.crowdedDown))
      .map((t) => `${t.path}: ${t.across} x ${t.down}`);
  }

  // A world point on the page, in CSS pixels, through the letterboxed view.
  async pagePoint(x, y) {
    const v = await this.page.evaluate(() => window.counterRush.view());
    return [v.x + (x / 15 + 0.5) * v.w, v.y + (0.5 - y / 10) * v.h];
  }
  // A finger on the page at a world point.
  async touchWorld(x, y) {
    await this.page.touchscreen.tap(...(await this.pagePoint(x, y)));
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

  // Lets the game run for `seconds` of real time.
  async wait(seconds) { await this.page.waitForTimeout(seconds * 1000); }
  // Polls until condition() holds; throws after `seconds` of real time.
  async until(condition, seconds, what) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      if (await condition()) return;
      if (Date.now() > end) throw new Error('waited in vain for ' + what);
      await this.page.waitForTimeout(40);
    }
  }
  // Through the loading screen. The page has no advert network: no advert ever shows on the way.
  async arriveAt(scene) {
    await this.until(async () => {
      const adverts = (await this.ask({ cmd: 'find', name: 'SimulatedAdvert' })).paths;
      if (adverts.length) throw new Error('an advert shows on the way to ' + scene);
      return (await this.scene()) === scene;
    }, 20, scene + ' (in ' + await this.scene() + ')');
    await this.page.waitForTimeout(150);
  }
}

// Several fingers on the touch screen at once, each down and up on its own, as the browser's
// own touch input (each a pointer of its own to the page).
export class Fingers {
  constructor(page) {
    this.page = page;
    this.down = new Map();  // id -> {x, y}
    this.session = null;
  }
  async send(type, points) {
    if (!this.session) this.session = await this.page.context().newCDPSession(this.page);
    const touchPoints = [...points].map(([id, p]) => ({ x: p.x, y: p.y, id }));
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async press(id, x, y) {
    this.down.set(id, { x, y });
    await this.send('touchStart', this.down);
  }
  async release(id) {
    const gone = new Map([[id, this.down.get(id)]]);
    this.down.delete(id);
    await this.send('touchEnd', gone);
  }
}
