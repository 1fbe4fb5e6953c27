// The page's figures on a phone, measured as a phone player meets them (844 x 390 CSS pixels,
// pixel ratio 3, touch): node test/figures.mjs SITE_DIR [SERVE_SCRIPT]. Prints one JSON line
// per figure:
//   transfer   bytes as sent (content-length of every answer) on a first and a repeat visit
//   slow4g     five cold starts at 1.6 Mbit/s, 150 ms round trip and 4x slower CPU: the first
//              frame and the main screen ready for a tap, in ms since navigation
//   memory     the tab's renderer process (resident, MB) after each screen of a walk to level 1
//   lesson     from the link to level 1's first lesson at full speed, a player tapping each
//              screen's way on as soon as it is there, in ms since navigation
//   lighthouse three runs of the pinned Lighthouse, mobile profile, performance only: the
//              median score and each run's score and largest paint
// SERVE_SCRIPT serves the site (serve.mjs by default), so an older server can be measured too;
// FIGURES=memory,... measures only those.
import { spawn, execFileSync, execFile } from 'node:child_process';
import { createInterface } from 'node:readline';
import { launch, phonePage, Player } from './browser.mjs';

const site = process.argv[2];
const serveScript = process.argv[3] || new URL('../serve.mjs', import.meta.url).pathname;
const server = await new Promise((resolve, reject) => {
  const child = spawn(process.execPath, [serveScript, site, '0', '--with-parent'], { stdio: ['pipe', 'pipe', 'inherit'] });
  child.on('error', reject);
  createInterface({ input: child.stdout }).on('line', (line) => {
    const m = /http:\/\/\S+/.exec(line);
    if (m) resolve({ url: m[0], stop: () => child.kill() });
  });
});
const browser = await launch();
const wanted = (figure) => !process.env.FIGURES || process.env.FIGURES.split(',').includes(figure);
const print = (o) => console.log(JSON.stringify(o));
const sum = (transfer) => [...transfer.values()].reduce((a, b) => a + b, 0);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function mainScreenReady(page) {
  return page.evaluate(async () => {
    await window.counterRush.ready;
    for (;;) {
      const scene = window.counterRush.ask({ cmd: 'scene' }).scene;
      if (scene === 'MainScene') return performance.now();
      await new Promise((r) => setTimeout(r, 50));
    }
  });
}

try {
  if (wanted('transfer')) {
    const { page, context, transfer } = await phonePage(browser);
    await page.goto(server.url);
    await mainScreenReady(page);
    await page.waitForTimeout(4000);  // the sound worker, the service worker's copy
    const first = sum(transfer);
    transfer.clear();
    await page.close();
    const again = await context.newPage();
    await again.goto(server.url);
    await mainScreenReady(again);
    await again.waitForTimeout(4000);
    print({ transfer: { firstKiB: +(first / 1024).toFixed(1), repeatKiB: +(sum(transfer) / 1024).toFixed(1),
      repeatAnswers: transfer.size } });
    await context.close();
  }
  if (wanted('slow4g')) {
    const runs = [];
    for (let i = 0; i < 5; i++) {
      const { page, context } = await phonePage(browser);
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
        downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      await page.goto(server.url);
      const usable = await mainScreenReady(page);
      const firstFrame = await page.evaluate(() => window.counterRush.stats.firstFrame);
      runs.push({ firstFrame: Math.round(firstFrame), usable: Math.round(usable) });
      await context.close();
    }
    const f = runs.map((r) => r.firstFrame), u = runs.map((r) => r.usable);
    print({ slow4g: { firstFrameMs: { median: median(f), min: Math.min(...f), max: Math.max(...f) },
      mainScreenMs: { median: median(u), min: Math.min(...u), max: Math.max(...u) }, runs } });
  }
  if (wanted('memory')) {
    // The renderer of the only page open: of this script's own chromium's processes, the
    // renderer with the most memory.
    const rendererMB = () => {
      const rows = execFileSync('ps', ['-eo', 'pid=,ppid=,rss=,args='], { encoding: 'utf8' }).trim().split('\n')
        .map((l) => { const [pid, ppid, rss, ...args] = l.trim().split(/\s+/); return { pid, ppid, rss: +rss, args: args.join(' ') }; });
      const ours = new Set([String(process.pid)]);
      for (let grew = true; grew;) {
        grew = false;
        for (const r of rows) if (ours.has(r.ppid) && !ours.has(r.pid)) { ours.add(r.pid); grew = true; }
      }
      const rss = rows.filter((r) => ours.has(r.pid) && /--type=renderer/.test(r.args) && !/--extension-process/.test(r.args))
        .map((r) => r.rss);
      return Math.round(Math.max(...rss) / 1024);
    };
    const { page } = await phonePage(browser);
    const player = new Player(page);
    // Older builds showed adverts on the way: closed as a player closes them.
    player.arriveAt = async (scene) => player.until(async () => {
      if (await player.shown('SimulatedAdvert/Close')) await player.touch('SimulatedAdvert/Close');
      return (await player.scene()) === scene;
    }, 30, scene);
    await player.open(`${server.url}?speed=4&args=--memory-store`);
    const memory = {};
    await player.arriveAt('MainScene');
    memory.main = rendererMB();
    await player.touch('Canvas/PlayButton');
    await player.arriveAt('WorldScene');
    memory.world = rendererMB();
    await player.touch('Canvas/TableButtons/Table1Button');
    await player.arriveAt('LevelScene');
    memory.levels = rendererMB();
    await player.touch('LevelSelect/LevelList/Content/LevelButtons/Level1');
    await player.arriveAt('FoodTruck');
    await page.waitForTimeout(3000);
    memory.kitchen = rendererMB();
    print({ memoryMB: memory });
  }
  if (wanted('lesson')) {
    const { page, context } = await phonePage(browser);
    const player = new Player(page);
    await page.goto(server.url);
    await page.evaluate(() => window.counterRush.ready);
    await player.arriveAt('MainScene');
    await player.touch('Canvas/PlayButton');
    await player.arriveAt('WorldScene');
    await player.touch('Canvas/TableButtons/Table1Button');
    await player.arriveAt('LevelScene');
    await player.touch('LevelSelect/LevelList/Content/LevelButtons/Level1');
    await player.arriveAt('FoodTruck');
    await player.until(async () => (await player.ask({ cmd: 'find', name: 'HandPointer' })).paths.length > 0,
      30, 'the first lesson');
    print({ lessonMs: Math.round(await page.evaluate(() => performance.now())) });
    await context.close();
  }
  if (wanted('lighthouse')) {
    const tool = new URL('../node_modules/.bin/lighthouse', import.meta.url).pathname;
    const runs = [];
    // A run the tool reports as failed (here, now and then, an "interstitial" its own browser
    // put up) is counted and run again.
    let failed = 0;
    while (runs.length < 3 && failed < 6) {
      const report = await new Promise((resolve, reject) => execFile(tool, [server.url,
        '--only-categories=performance', '--output=json', '--quiet',
        '--chrome-flags=--headless=new --no-sandbox --disable-dev-shm-usage'],
      { env: { ...process.env, CHROME_PATH: process.env.CHROMIUM || '/usr/bin/chromium' }, maxBuffer: 1 << 28 },
      (e, out) => (e ? reject(e) : resolve(JSON.parse(out)))));
      if (report.runtimeError) {
        failed++;
        continue;
      }
      const ms = (id) => Math.round(report.audits[id].numericValue);
      runs.push({ score: report.categories.performance.score, fcpMs: ms('first-contentful-paint'),
        lcpMs: ms('largest-contentful-paint'), tbtMs: ms('total-blocking-time'), siMs: ms('speed-index') });
    }
    print({ lighthouse: { median: median(runs.map((r) => r.score)), runs, failed } });
  }
} finally {
  await browser.close();
  server.stop();
}
