// Looks at screenshots: is one a real picture, and how far is it from the desktop's picture
// of the same moment. The browser decodes the PNGs; both are compared at a coarse grid, so
// the two renderers' own anti-aliasing does not count, only where things stand and their colours.
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { openDesktop } from './desktop.mjs';

const kGrid = [60, 40];

// The view's part of a page screenshot, and optionally a second PNG, as grids of RGB values.
async function grids(page, png, view, other) {
  return page.evaluate(async ({ a, b, view, grid }) => {
    const load = async (base64) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      return image;
    };
    const sample = (image, crop) => {
      const canvas = document.createElement('canvas');
      [canvas.width, canvas.height] = grid;
      const ctx = canvas.getContext('2d');
      ctx.imageSmoothingQuality = 'high';
      ctx.drawImage(image, crop.x, crop.y, crop.w, crop.h, 0, 0, grid[0], grid[1]);
      return Array.from(ctx.getImageData(0, 0, grid[0], grid[1]).data);
    };
    const shot = await load(a);
    const scale = shot.width / window.innerWidth;
    const out = [sample(shot, { x: view.x * scale, y: view.y * scale, w: view.w * scale, h: view.h * scale })];
    if (b) {
      const desk = await load(b);
      out.push(sample(desk, { x: 0, y: 0, w: desk.width, h: desk.height }));
    }
    return out;
  }, { a: png.toString('base64'), b: other ? other.toString('base64') : null, view, grid: kGrid });
}

// More than a handful of colours, and not one colour nearly everywhere.
export async function notBlank(page, png, view) {
  const [pixels] = await grids(page, png, view);
  const counts = new Map();
  for (let i = 0; i < pixels.length; i += 4) {
    const key = (pixels[i] >> 4) * 256 + (pixels[i + 1] >> 4) * 16 + (pixels[i + 2] >> 4);
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  const most = Math.max(...counts.values());
  return counts.size > 24 && most < 0.5 * (pixels.length / 4);
}

// Mean difference of the colour channels, 0 (same) to 255.
export async function difference(page, png, view, otherPng) {
  const [a, b] = await grids(page, png, view, otherPng);
  let sum = 0, n = 0;
  for (let i = 0; i < a.length; i += 4)
    for (let c = 0; c < 3; c++, n++) sum += Math.abs(a[i + c] - b[i + c]);
  return sum / n;
}

// The desktop game's own picture of level 1 as a new player first sees the lesson's hand.
export async function desktopShot() {
  const game = openDesktop();
  const ask = (command) => game.ask(command);
  try {
    await ask({ cmd: 'load', scene: 'FoodTruck', level: 1 });
    for (let t = 0; ; t += 0.1) {
      if ((await ask({ cmd: 'find', name: 'HandPointer' })).paths.length) break;
      if (t > 30) throw new Error('the desktop lesson never showed its hand');
      await ask({ cmd: 'step', seconds: 0.1 });
    }
    const file = join(mkdtempSync(join(tmpdir(), 'counter-rush-')), 'kitchen.png');
    await ask({ cmd: 'screenshot', file, width: 1266, height: 844 });
    await ask({ cmd: 'quit' });
    return readFileSync(file);
  } finally {
    game.close();
  }
}

// How far the screen beside the view differs from the view's own edge, 0 to 255: the mean
// colour difference of strips a few pixels wide on either side of the view's left and right
// edges. A backdrop going on into the bars (mirrored) meets its edge seamlessly; a black bar
// or a shade left out of the bars does not.
export async function seamAtViewEdges(page, png, view) {
  return page.evaluate(async ({ a, view }) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + a;
    await image.decode();
    const scale = image.width / window.innerWidth;
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [image.width, image.height];
    const ctx = canvas.getContext('2d');
    ctx.drawImage(image, 0, 0);
    const strip = Math.round(4 * scale), top = Math.round(view.y * scale), height = Math.round(view.h * scale);
    const mean = (x) => {
      const d = ctx.getImageData(x, top, strip, height).data;
      const sum = [0, 0, 0];
      for (let i = 0; i < d.length; i += 4) for (let c = 0; c < 3; c++) sum[c] += d[i + c];
      return sum.map((s) => s / (d.length / 4));
    };
    let off = 0;
    for (const edge of [Math.round(view.x * scale), Math.round((view.x + view.w) * scale)]) {
      const inside = mean(edge === Math.round(view.x * scale) ? edge : edge - strip);
      const outside = mean(edge === Math.round(view.x * scale) ? edge - strip : edge);
      off += inside.reduce((s, v, c) => s + Math.abs(v - outside[c]), 0) / 3 / 2;
    }
    return off;
  }, { a: png.toString('base64'), view });
}
