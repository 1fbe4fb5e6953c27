// Draws the site's icons (the home screen's, the browser tab's) from the game's own art, with
// Debian's chromium: node make-icons.mjs. Run again when the art changes; the PNGs are kept in
// page/ so that a build needs no browser.
import { readFileSync } from 'node:fs';
import { launch } from './test/browser.mjs';

const art = (name) => 'data:image/svg+xml;base64,' +
  readFileSync(new URL(`../../data/art/${name}.svg`, import.meta.url)).toString('base64');
// The burger as the kitchen stacks it, on the game's warm brown.
const icon = (size, safe) => `<body style="margin:0">
  <div style="width:${size}px;height:${size}px;background:#261e19;border-radius:${safe ? 0 : size * 0.18}px;
    display:flex;align-items:center;justify-content:center">
    <div style="position:relative;width:${size * (safe ? 0.6 : 0.8)}px;height:${size * (safe ? 0.6 : 0.8)}px">
      ${['BBreadBack', 'BPatty_cooked', 'Cheese', 'BBreadFront'].map((n, i) =>
        `<img src="${art(n)}" style="position:absolute;inset:0;width:100%;height:100%;object-fit:contain">`).join('')}
    </div></div></body>`;

const browser = await launch();
try {
  const page = await browser.newPage();
  for (const [file, size, safe] of [['icon-192.png', 192, false], ['icon-180.png', 180, false],
    ['icon-512.png', 512, false], ['icon-maskable-512.png', 512, true]]) {
    await page.setViewportSize({ width: size, height: size });
    await page.setContent(icon(size, safe));
    await page.evaluate(() => Promise.all([...document.images].map((i) => i.decode())));
    await page.screenshot({ path: new URL(`page/${file}`, import.meta.url).pathname, omitBackground: !safe });
  }
} finally {
  await browser.close();
}
