// The browser's frame cost in the benchmark's busy kitchen, on a phone's viewport and pixel
// ratio: node test/bench.mjs SITE_DIR [FRAMES]. Prints one JSON line per pixel ratio.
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
    // Real frames for two seconds in that kitchen, as the page runs them.
    const before = await page.evaluate(() => window.counterRush.stats.frames);
    await page.waitForTimeout(2000);
    const fps = ((await page.evaluate(() => window.counterRush.stats.frames)) - before) / 2;
    console.log(JSON.stringify({ deviceScaleFactor, ...cost, fps, errors }));
    if (process.env.COUNTER_RUSH_SHOTS) await page.screenshot({ path: `${process.env.COUNTER_RUSH_SHOTS}/busy-kitchen-${deviceScaleFactor}x.png` });
    await page.context().close();
  }
} finally {
  await browser.close();
  server.stop();
}
