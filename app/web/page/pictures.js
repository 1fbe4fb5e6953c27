'use strict';
// The shipped SVG art, drawn by the browser. Each picture is decoded from the module's files
// the first time a frame draws it (all of them at once would hold more memory than a phone
// tab should), then rasterised at the size it is drawn (so it stays crisp at any pixel ratio) and,
// when tinted, coloured once; those bitmaps are kept within a bound, never dropping one that
// the current frame uses.
const kRasterLimit = 700;
// About 32 MB of bitmaps, the tab's largest share: level 1's kitchen at pixel ratio 3 draws
// from about 5.3 million pixels of them.
const kRasterPixels = 8e6;
// Sizes in steps of about 9%: a picture that grows through a tween is rasterised a dozen
// times, not once a frame, and drawn at most 9% smaller than its bitmap.
const kSizeStep = Math.pow(2, 1 / 8);

function bucket(px) {
  return Math.max(1, Math.ceil(Math.pow(kSizeStep, Math.ceil(Math.log(px) / Math.log(kSizeStep)) - 1e-9)));
}

// The art beyond the first screens' travels in this file (split-art.mjs): the module's own
// files hold an empty file for each of those pictures.
const kLaterArt = 'art.data';
// After a failed fetch of the later art, how long before the next try.
const kLaterArtRetryMs = 3000;

class Pictures {
  constructor(fs) {
    this.fs = fs;
    this.later = null;        // a promise of {name: bytes} from kLaterArt, once asked for
    this.images = new Map();  // name -> {image, ready, failed}
    this.rasters = new Map(); // key -> {canvas, frame}; insertion order is the age
    this.pixels = 0;          // held by the rasters
    this.frame = 0;
  }

  newFrame() { this.frame++; }

  // Starts decoding the picture; true once it can be drawn.
  request(name) {
    let entry = this.images.get(name);
    if (!entry) {
      entry = { image: null, ready: false, failed: false, promise: null };
      this.images.set(name, entry);
      entry.promise = this.decode(name, entry);
    }
    return entry.ready;
  }

  // Starts fetching the later art (once); resolves to its pictures' bytes by file name.
  // A failed fetch is tried again by a later call, after a pause.
  laterArt() {
    if (this.later) return this.later;
    this.later = fetch(kLaterArt).then(async (response) => {
      if (!response.ok) throw new Error(kLaterArt + ': ' + response.status);
      const pack = await response.arrayBuffer();
      const length = new DataView(pack).getUint32(0, true);
      const index = JSON.parse(new TextDecoder().decode(new Uint8Array(pack, 4, length)));
      const files = new Map();
      for (const [file, [offset, size]] of Object.entries(index))
        files.set(file, new Uint8Array(pack, 4 + length + offset, size));
      return files;
    });
    this.later.catch((e) => {
      console.warn('counter-rush: the pictures cannot be fetched yet: ' + e.message);
      setTimeout(() => { this.later = null; }, kLaterArtRetryMs);
    });
    return this.later;
  }

  async decode(name, entry) {
    let bytes = null, file = '', type = 'image/svg+xml';
    for (const [ext, mime] of [['svg', 'image/svg+xml'], ['png', 'image/png']]) {
      try {
        file = name + '.' + ext;
        bytes = this.fs.readFile('/data/art/' + file);
        type = mime;
        break;
      } catch (e) { /* the other format, or no such picture */ }
    }
    if (!bytes || !/^[A-Za-z0-9_ .()-]+$/.test(name)) {
      entry.failed = true;
      console.warn('counter-rush: no picture "' + name + '"');
      return;
    }
    if (bytes.length === 0) {
      try {
        bytes = (await this.laterArt()).get(file);
      } catch (e) {
        this.images.delete(name);  // asked for again by the next frame that draws it
        return;
      }
      if (!bytes) {
        entry.failed = true;
        console.warn('counter-rush: picture "' + name + '" is missing from ' + kLaterArt);
        return;
      }
    }
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const image = new Image();
    image.src = url;
    try {
      await image.decode();
      entry.image = image;
      entry.ready = true;
    } catch (e) {
      entry.failed = true;
      console.warn('counter-rush: picture "' + name + '" cannot be decoded');
    } finally {
      URL.revokeObjectURL(url);  // the decoded picture keeps what it needs
    }
  }

  // Waits until every named picture is ready or has failed.
  async whenReady(names) {
    names = names.filter((n) => n);
    for (const name of names) this.request(name);
    await Promise.all(names.map((n) => this.images.get(n).promise));
  }

  // A bitmap of the picture at about w x h device pixels, tinted by rgb (0..255 each).
  raster(name, w, h, r, g, b) {
    if (!name || !this.request(name)) return null;
    const bw = bucket(w), bh = bucket(h);
    const tinted = r !== 255 || g !== 255 || b !== 255;
    const key = name + '|' + bw + 'x' + bh + (tinted ? '|' + r + ',' + g + ',' + b : '');
    let hit = this.rasters.get(key);
    if (hit) {
      this.rasters.delete(key);
      this.rasters.set(key, hit);
      hit.frame = this.frame;
      return hit.canvas;
    }
    const canvas = document.createElement('canvas');
    canvas.width = bw;
    canvas.height = bh;
    const ctx = canvas.getContext('2d');
    const image = this.images.get(name).image;
    ctx.drawImage(image, 0, 0, bw, bh);
    if (tinted) {
      // Multiply by the colour, then keep only where the picture was.
      ctx.globalCompositeOperation = 'multiply';
      ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
      ctx.fillRect(0, 0, bw, bh);
      ctx.globalCompositeOperation = 'destination-in';
      ctx.drawImage(image, 0, 0, bw, bh);
    }
    this.rasters.set(key, { canvas, frame: this.frame });
    this.pixels += bw * bh;
    this.evict();
    return canvas;
  }

  evict() {
    for (const [key, entry] of this.rasters) {
      if (this.rasters.size <= kRasterLimit && this.pixels <= kRasterPixels) break;
      if (entry.frame === this.frame) continue;
      this.rasters.delete(key);
      this.pixels -= entry.canvas.width * entry.canvas.height;
    }
  }
}
