'use strict';
// Draws the engine's draw list on a 2D canvas the way the desktop draws it: the 3:2 view in
// the middle of the screen, its backgrounds going on to the screen's edges, pictures tinted and
// cut by their fill, texts in the rounded font, white with a soft dark outline, tinted by their
// colour.
const kViewWidth = 15, kViewHeight = 10;
const kHeader = 5, kStride = 16;
const Kind = { Picture: 0, Text: 1, Rect: 2 };
const Fill = { None: 0, Horizontal: 1, Vertical: 2, Radial: 3 };
const Align = { Left: 0, Center: 1, Right: 2 };
const kOutline = [40, 32, 28, 210 / 255];
const kFontFamily = 'Quicksand';

function toByte(c) { return Math.round(Math.min(1, Math.max(0, c)) * 255); }

// The largest 3:2 box that fits, centred, in whole pixels.
function letterbox(width, height) {
  if (width <= 0 || height <= 0) return { x: 0, y: 0, w: 0, h: 0 };
  const aspect = kViewWidth / kViewHeight;
  let w = width, h = Math.round(w / aspect);
  if (h > height) { h = height; w = Math.round(h * aspect); }
  return { x: Math.floor((width - w) / 2), y: Math.floor((height - h) / 2), w, h };
}

// Whether an item centred at (px, py), w x h pixels, is the view's own size and place, or
// covers all of the view.
function fits(px, py, w, h, view) {
  return Math.abs(Math.abs(w) - view.w) < 1 && Math.abs(Math.abs(h) - view.h) < 1 &&
    Math.abs(px - view.x - view.w / 2) < 1 && Math.abs(py - view.y - view.h / 2) < 1;
}
function covers(px, py, w, h, view) {
  const hw = Math.abs(w) / 2, hh = Math.abs(h) / 2;
  return px - hw <= view.x + 1 && px + hw >= view.x + view.w - 1 &&
    py - hh <= view.y + 1 && py + hh >= view.y + view.h - 1;
}

// Where a ray from the centre, `degrees` clockwise from straight up, leaves the unit square.
function edgePoint(degrees) {
  const a = degrees * Math.PI / 180;
  const dx = Math.sin(a), dy = -Math.cos(a);
  const reach = 0.5 / Math.max(Math.abs(dx), Math.abs(dy));
  return [0.5 + dx * reach, 0.5 + dy * reach];
}

function radialFan(fill) {
  const f = Math.min(1, Math.max(0, fill));
  if (f <= 0) return [];
  const sweep = f * 360;
  const points = [[0.5, 0.5], [0.5, 0]];
  const corners = [[1, 0], [1, 1], [0, 1], [0, 0]];
  for (let i = 0; i < 4; i++) if (45 + 90 * i < sweep) points.push(corners[i]);
  points.push(edgePoint(sweep));
  return points;
}

// The visible part of a picture, in texture space: [u0, v0, u1, v1].
function visibleRect(method, fill) {
  const f = Math.min(1, Math.max(0, fill));
  if (method === Fill.Horizontal) return [0, 0, f, 1];
  if (method === Fill.Vertical) return [0, 1 - f, 1, 1];
  return [0, 0, 1, 1];
}

class Renderer {
  constructor(canvas, pictures, stringOf) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d', { alpha: false });
    this.pictures = pictures;
    this.stringOf = stringOf;
    this.capPerPx = 0.7;  // measured once the font is in
    this.lineCache = new Map();
    this.growCache = new Map();
  }

  measureFont() {
    const ctx = this.ctx;
    ctx.font = '100px ' + kFontFamily;
    const m = ctx.measureText('H');
    if (m.actualBoundingBoxAscent > 0) this.capPerPx = m.actualBoundingBoxAscent / 100;
    this.ascentPerPx = (m.fontBoundingBoxAscent || 100) / 100;
    this.skipPerPx = ((m.fontBoundingBoxAscent || 100) + (m.fontBoundingBoxDescent || 25)) / 100;
    this.growCache.clear();
  }

  // data: the packed list; view: the letterbox in device pixels.
  draw(data, view) {
    const ctx = this.ctx;
    this.pictures.newFrame();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = 'rgb(' + toByte(data[0]) + ',' + toByte(data[1]) + ',' + toByte(data[2]) + ')';
    ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
    if (view.w <= 0 || view.h <= 0) return;
    ctx.save();
    this.clipTo(view);
    const sx = view.w / kViewWidth, sy = view.h / kViewHeight;
    const count = data[4];
    for (let i = 0; i < count; i++) {
      const o = kHeader + i * kStride;
      const alpha = data[o + 9];
      if (alpha <= 0) continue;
      const kind = data[o];
      const px = view.x + (data[o + 1] + kViewWidth / 2) * sx;
      const py = view.y + (kViewHeight / 2 - data[o + 2]) * sy;
      const w = data[o + 3] * sx, h = data[o + 4] * sy;
      const rotation = data[o + 5];
      const r = toByte(data[o + 6]), g = toByte(data[o + 7]), b = toByte(data[o + 8]);
      const flags = data[o + 10];
      const text = this.stringOf(data[o + 15]);
      ctx.globalAlpha = Math.min(1, alpha);
      if (kind !== Kind.Text && !rotation && data[o + 11] === Fill.None &&
          (kind === Kind.Rect ? covers(px, py, w, h, view) : fits(px, py, w, h, view)))
        this.fillBars(view, kind, text, r, g, b);
      ctx.setTransform(1, 0, 0, 1, px, py);
      if (rotation) ctx.rotate(-rotation * Math.PI / 180);
      if (kind === Kind.Text) {
        const cap = this.grownCap(text, data[o + 13] * sy, data[o + 12], (flags & 2) !== 0, Math.abs(w), Math.abs(h));
        this.drawText(text, cap, data[o + 14], (flags & 2) !== 0, Math.abs(w), r, g, b);
        continue;
      }
      const flipH = ((flags & 1) !== 0) !== (w < 0), flipV = h < 0;
      if (flipH || flipV) ctx.scale(flipH ? -1 : 1, flipV ? -1 : 1);
      const aw = Math.abs(w), ah = Math.abs(h);
      if (kind === Kind.Rect) this.drawRect(aw, ah, data[o + 11], data[o + 12], r, g, b);
      else this.drawPicture(text, aw, ah, data[o + 11], data[o + 12], r, g, b);
    }
    ctx.restore();
    ctx.globalAlpha = 1;
  }

  clipTo(view) {
    const ctx = this.ctx;
    ctx.beginPath();
    ctx.rect(view.x, view.y, view.w, view.h);
    ctx.clip();
  }

  // A picture the size of the whole view (a background), or a plain box over all of it (a
  // panel's shade), goes on into the bars beside the 3:2 view, so that a wide phone shows the
  // game from edge to edge while everything else keeps to the view: a picture mirrored at the
  // view's edges, as a backdrop continues.
  fillBars(view, kind, name, r, g, b) {
    const ctx = this.ctx;
    const left = view.x, right = this.canvas.width - view.x - view.w;
    if (left <= 0 && right <= 0) return;
    const bitmap = kind === Kind.Picture ? this.pictures.raster(name, view.w, view.h, r, g, b) : null;
    if (kind === Kind.Picture && !bitmap) return;
    const alpha = ctx.globalAlpha;
    ctx.restore();  // out of the view's clip for the bars
    ctx.save();
    ctx.globalAlpha = alpha;
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    for (const [width, at, edge] of [[left, 0, view.x], [right, view.x + view.w, view.x + view.w]]) {
      if (width <= 0) continue;
      if (!bitmap) {
        ctx.fillRect(at, view.y, width, view.h);
        continue;
      }
      // The strip of the view next to the bar, mirrored into it.
      const k = bitmap.width / view.w;
      const strip = Math.min(width, view.w);
      const from = edge === view.x ? 0 : bitmap.width - strip * k;
      ctx.setTransform(-1, 0, 0, 1, 2 * edge, 0);
      ctx.drawImage(bitmap, from, 0, strip * k, bitmap.height, edge === view.x ? edge : edge - strip, view.y, strip, view.h);
    }
    ctx.restore();
    ctx.save();
    this.clipTo(view);
    ctx.globalAlpha = alpha;  // for the item itself, drawn next
  }

  fanPath(w, h, fan) {
    const ctx = this.ctx;
    ctx.beginPath();
    fan.forEach(([u, v], k) => {
      const x = (u - 0.5) * w, y = (v - 0.5) * h;
      if (k === 0) ctx.moveTo(x, y); else ctx.lineTo(x, y);
    });
    ctx.closePath();
  }

  drawRect(w, h, method, fill, r, g, b) {
    const ctx = this.ctx;
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    if (method === Fill.Radial) {
      const fan = radialFan(fill);
      if (fan.length < 3) return;
      this.fanPath(w, h, fan);
      ctx.fill();
      return;
    }
    const [u0, v0, u1, v1] = visibleRect(method, fill);
    if (u1 <= u0 || v1 <= v0) return;
    ctx.fillRect((u0 - 0.5) * w, (v0 - 0.5) * h, (u1 - u0) * w, (v1 - v0) * h);
  }

  drawPicture(name, w, h, method, fill, r, g, b) {
    if (w < 1 || h < 1) return;
    const bitmap = this.pictures.raster(name, w, h, r, g, b);
    if (!bitmap) return;
    const ctx = this.ctx;
    if (method === Fill.Radial) {
      const fan = radialFan(fill);
      if (fan.length < 3) return;
      ctx.save();
      this.fanPath(w, h, fan);
      ctx.clip();
      ctx.drawImage(bitmap, -w / 2, -h / 2, w, h);
      ctx.restore();
      return;
    }
    const [u0, v0, u1, v1] = visibleRect(method, fill);
    if (u1 <= u0 || v1 <= v0) return;
    const bw = bitmap.width, bh = bitmap.height;
    ctx.drawImage(bitmap, u0 * bw, v0 * bh, (u1 - u0) * bw, (v1 - v0) * bh,
                  (u0 - 0.5) * w, (v0 - 0.5) * h, (u1 - u0) * w, (v1 - v0) * h);
  }

  // Lines broken at '\n' and, when wrapping, at spaces before `width` pixels.
  lines(text, wrap, width) {
    const key = text + '\x1f' + (wrap ? Math.round(width) : 0) + '\x1f' + this.ctx.font;
    const hit = this.lineCache.get(key);
    if (hit) return hit;
    const out = [];
    for (const paragraph of text.split('\n')) {
      if (!wrap) { out.push(paragraph); continue; }
      let line = '';
      for (const word of paragraph.split(' ')) {
        const tryLine = line ? line + ' ' + word : word;
        if (line && this.ctx.measureText(tryLine).width > width) {
          out.push(line);
          line = word;
        } else {
          line = tryLine;
        }
      }
      out.push(line);
    }
    if (this.lineCache.size > 2000) this.lineCache.clear();
    this.lineCache.set(key, out);
    return out;
  }

  // Large text: up to `grow` times the capital height, as far as the box has room, as the
  // desktop draws it. One line must fit the box's width and its capitals four fifths of its
  // height; wrapped lines, and lines broken by hand, the box's height with a little to spare.
  grownCap(text, capHeight, grow, wrap, boxWidth, boxHeight) {
    if (!(grow > 1) || !text) return capHeight;
    const key = text + '\x1f' + capHeight.toFixed(1) + '\x1f' + grow + '\x1f' + wrap + '\x1f' +
      Math.round(boxWidth) + '\x1f' + Math.round(boxHeight);
    const hit = this.growCache.get(key);
    if (hit !== undefined) return hit;
    const ctx = this.ctx;
    const cap = Math.round(capHeight);
    let found = capHeight;
    for (let c = Math.min(512, Math.round(cap * grow)); c > cap; c--) {
      const fontPx = c / this.capPerPx;
      ctx.font = fontPx.toFixed(2) + 'px ' + kFontFamily;
      const outline = Math.max(1, Math.round(c * 0.09));
      const lines = this.lines(text, wrap, boxWidth - 2 * outline);
      const deep = wrap || lines.length > 1;
      if (deep ? lines.length * fontPx * (this.skipPerPx || 1.25) > boxHeight * 0.92 : c > boxHeight * 0.8) continue;
      if (!wrap && Math.max(...lines.map((l) => ctx.measureText(l).width)) + 2 * outline > boxWidth) continue;
      found = c;
      break;
    }
    if (this.growCache.size > 2000) this.growCache.clear();
    this.growCache.set(key, found);
    return found;
  }

  drawText(text, capHeight, align, wrap, boxWidth, r, g, b) {
    if (!text || capHeight <= 0) return;
    const ctx = this.ctx;
    const cap = Math.min(512, Math.round(capHeight));
    if (cap <= 0) return;
    const fontPx = cap / this.capPerPx;
    ctx.font = fontPx.toFixed(2) + 'px ' + kFontFamily;
    const outline = Math.max(1, Math.round(cap * 0.09));
    const lines = this.lines(text, wrap, boxWidth - 2 * outline);
    const skip = fontPx * this.skipPerPx;
    ctx.textAlign = align === Align.Left ? 'left' : align === Align.Right ? 'right' : 'center';
    ctx.textBaseline = 'alphabetic';
    const x = align === Align.Left ? -boxWidth / 2 : align === Align.Right ? boxWidth / 2 : 0;
    // The middle of the capitals of all the lines sits on the item's point.
    let y = cap / 2 - (lines.length - 1) * skip / 2;
    ctx.lineJoin = 'round';
    ctx.lineWidth = outline * 2;
    ctx.strokeStyle = 'rgba(' + Math.round(kOutline[0] * r / 255) + ',' + Math.round(kOutline[1] * g / 255) +
      ',' + Math.round(kOutline[2] * b / 255) + ',' + kOutline[3] + ')';
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    for (const line of lines) {
      ctx.strokeText(line, x, y);
      ctx.fillText(line, x, y);
      y += skip;
    }
  }
}
