// The browser's frame cost in the benchmark's busy kitchen, on a phone's viewport and pixel
// ratio: node test/bench.mjs SITE_DIR [FRAMES]. Prints one JSON line per pixel ratio, with the
// frames per second of the page's own loop and the frames later than 20 ms.
import { launch, phonePage, serve } from './browser.mjs';

const site = process.argv[2];
const frames = Number(process.argv[3] || 300);
const server = await serve(site);
const browser = await launch();
try {
  for (const deviceScaleFactor of [1, 2, 3]) {
    const { page, errors } = await phonePage(browser, { width: 844, height: 390, deviceScaleFactor });
    await page.goto(server.url + '?args=--memory-store');
    await page.evaluate(() => window.counterRush.ready);
    const cost = await page.evaluate((n) => window.counterRush.bench(n), frames);
    // Real frames for four seconds in that kitchen, as the page runs them: how many, and how
    // many came more than 20 ms after the one before.
    const gaps = await page.evaluate(() => new Promise((done) => {
      const times = [];
      const next = (now) => {
        times.push(now);
        if (now - times[0] < 4000) requestAnimationFrame(next);
        else done(times.slice(1).map((t, i) => t - times[i]));
      };
      requestAnimationFrame(next);
    }));
    const fps = +(gaps.length / (gaps.reduce((a, b) => a + b, 0) / 1000)).toFixed(1);
    const over20ms = gaps.filter((g) => g > 20).length;
    console.log(JSON.stringify({ deviceScaleFactor, ...cost, fps, realFrames: gaps.length, over20ms,
      longestMs: +Math.max(...gaps).toFixed(1), errors }));
    if (process.env.COUNTER_RUSH_SHOTS) await page.screenshot({ path: `${process.env.COUNTER_RUSH_SHOTS}/busy-kitchen-${deviceScaleFactor}x.png` });
    await page.context().close();
  }
} finally {
  await browser.close();
  server.stop();
}
