'use strict';
// The page's side of the game: starts the module, runs one engine frame per animation frame,
// draws it, and turns the screen, the pointer and the page's life into the game's input.
//
// Address options, for players none: ?args=... passes the desktop's command line options
// (for example "--scene FoodTruck --level 3"); ?speed=N runs N frames per animation frame,
// so a test plays through a level in a fraction of its time.
(() => {
  const kMaxFrameSeconds = 0.1;
  const kStorageKey = 'counter-rush.progress';
  const params = new URLSearchParams(location.search);
  const speed = Math.max(1, Math.min(16, Math.floor(Number(params.get('speed')) || 1)));

  const canvas = document.getElementById('game');
  const loading = document.getElementById('loading');
  const turn = document.getElementById('turn');
  // The page's own style shows the turn notice by the same test, from its first paint on.
  const upright = window.matchMedia('(orientation: portrait)');
  const audio = new GameAudio();

  const storage = {
    read() {
      try { return localStorage.getItem(kStorageKey); } catch (e) { return null; }
    },
    write(record) {
      try { localStorage.setItem(kStorageKey, record); return true; } catch (e) { return false; }
    },
    setAside(record) {
      try {
        localStorage.setItem(kStorageKey + '.set-aside.' + new Date().toISOString(), record);
        return true;
      } catch (e) { return false; }
    },
  };

  const page = {
    audio,
    storage,
    open(address) { window.open(address, '_blank', 'noopener'); },
    // Past the guard entry to whatever came before the game; with nothing before, it stays.
    quit() {
      leaving = true;
      history.go(-2);
    },
  };

  // Figures for the page's tests and benchmarks.
  const stats = {
    firstFrame: 0, frames: 0, drawMs: 0, engineMs: 0, fullScreen: '', awake: false,
    firstFrameWaitedForArt: false,  // true if a picture of the first frame was not in the module's data
  };

  let game = null, renderer = null, pictures = null;
  let strings = [];
  let view = { x: 0, y: 0, w: 0, h: 0 };  // the letterbox, in CSS pixels
  let dpr = 1;
  let hidden = document.hidden, portrait = false;
  let lastTime = 0;
  const fingers = new Set();  // the pointers down on the game
  let touchedOnce = false;
  let leaving = false;

  function stringOf(id) { return strings[id]; }

  // Calls use(pointer) with the text copied into the module's memory for the call.
  function withString(text, use) {
    const size = game.lengthBytesUTF8(text) + 1;
    const at = game._malloc(size);
    try {
      game.stringToUTF8(text, at, size);
      return use(at);
    } finally {
      game._free(at);
    }
  }

  function readStrings() {
    const count = game._cr_string_count();
    if (count < strings.length) strings = [];  // the module started its table afresh
    for (let i = strings.length; i < count; i++) strings.push(game.UTF8ToString(game._cr_string(i)));
  }

  function layout() {
    dpr = window.devicePixelRatio || 1;
    const w = window.innerWidth, h = window.innerHeight;
    canvas.width = Math.round(w * dpr);
    canvas.height = Math.round(h * dpr);
    portrait = upright.matches;
    const box = letterbox(canvas.width, canvas.height);
    view = { x: box.x / dpr, y: box.y / dpr, w: box.w / dpr, h: box.h / dpr, device: box };
  }

  function packed(dt) {
    const at = game._cr_frame(dt, view.w, view.h);
    readStrings();
    const header = new Float32Array(game.HEAPF32.buffer, at, kHeader);
    return new Float32Array(game.HEAPF32.buffer, at, kHeader + header[4] * kStride);
  }

  // dt 0 redraws without moving the game.
  function frame(dt) {
    const t0 = performance.now();
    let data = null;
    const steps = dt > 0 ? speed : 1;
    for (let i = 0; i < steps; i++) data = packed(dt);
    const t1 = performance.now();
    renderer.draw(data, view.device);
    const t2 = performance.now();
    stats.frames++;
    stats.engineMs += t1 - t0;
    stats.drawMs += t2 - t1;
  }

  function tick(now) {
    requestAnimationFrame(tick);
    const running = !hidden && !portrait;
    let dt = lastTime ? Math.min(kMaxFrameSeconds, Math.max(0, (now - lastTime) / 1000)) : 0;
    lastTime = running ? now : 0;
    keepAwake(running && game._cr_in_level() !== 0);
    if (!running) return;
    frame(dt);
  }

  // The screen stays on through a level, as a phone game's does; the browser lets go of the
  // lock by itself when the tab is hidden, and it is asked for again on the way back.
  // A refusal is not asked again until the tab has been hidden and shown.
  let wakeLock = null, askingWake = false, wakeRefused = false;
  function keepAwake(wanted) {
    if (wakeLock && wakeLock.released) wakeLock = null;
    stats.awake = !!wakeLock;
    if (wanted && !wakeLock && !askingWake && !wakeRefused && navigator.wakeLock) {
      askingWake = true;
      navigator.wakeLock.request('screen').then((lock) => { wakeLock = lock; })
        .catch(() => { wakeRefused = true; }).finally(() => { askingWake = false; });
    } else if (!wanted && wakeLock) {
      wakeLock.release().catch(() => {});
      wakeLock = null;
    }
  }

  // --- input: every finger its own pointer, in the letterbox's CSS pixels ---
  function at(e) { return [e.clientX - view.x, e.clientY - view.y]; }

  function firstTouch() {
    audio.unlock();
    if (touchedOnce) return;
    touchedOnce = true;
    const root = document.documentElement;
    if (root.requestFullscreen && !document.fullscreenElement) {
      stats.fullScreen = 'asked';
      root.requestFullscreen({ navigationUI: 'hide' }).then(() => {
        stats.fullScreen = 'entered';
        if (screen.orientation && screen.orientation.lock)
          return screen.orientation.lock('landscape');
      }).catch(() => { if (stats.fullScreen === 'asked') stats.fullScreen = 'refused'; });
    }
  }

  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    if (!game) return;
    firstTouch();
    fingers.add(e.pointerId);
    try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* already gone */ }
    game._cr_press(...at(e), e.pointerId);
  });
  canvas.addEventListener('pointermove', (e) => {
    if (!fingers.has(e.pointerId)) return;
    e.preventDefault();
    game._cr_move(...at(e), e.pointerId);
  });
  const release = (e) => {
    if (!fingers.delete(e.pointerId)) return;
    e.preventDefault();
    game._cr_release(...at(e), e.pointerId);
  };
  // A mouse wheel scrolls the game's lists as on the desktop: a notch is about 100 pixels.
  canvas.addEventListener('wheel', (e) => {
    e.preventDefault();
    if (!game) return;
    const notches = e.deltaMode === 0 ? e.deltaY / 100 : e.deltaMode === 1 ? e.deltaY / 3 : e.deltaY * 10;
    game._cr_wheel(...at(e), Math.max(-1000, Math.min(1000, notches)));
  }, { passive: false });
  canvas.addEventListener('pointerup', release);
  canvas.addEventListener('pointercancel', release);
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick'])
    document.addEventListener(type, (e) => e.preventDefault());
  document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });

  // Escape, and the browser's back gesture, are the device's back key. A guard entry in the
  // history takes the back gesture and is put back each time.
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && game) { e.preventDefault(); game._cr_back(); }
  });
  function guardHistory() { history.pushState({ counterRush: true }, ''); }
  window.addEventListener('popstate', () => {
    if (leaving) return;
    if (game) game._cr_back();
    guardHistory();
  });

  document.addEventListener('visibilitychange', () => {
    hidden = document.hidden;
    wakeRefused = false;
    audio.setPaused(hidden);
    lastTime = 0;
  });
  window.addEventListener('resize', () => { if (game) { layout(); frame(0); } });

  // A newer version the service worker fetched while an older one ran starts now, before any of
  // the game runs (true: the page reloads with it). Other pages still running the old one keep
  // it, and this one starts with the old one too. A worker that does not answer is taken as
  // keeping the old one.
  async function startNewestVersion() {
    if (!navigator.serviceWorker || !navigator.serviceWorker.controller) return false;
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration || !registration.waiting) return false;
    const changed = new Promise((done) => {
      navigator.serviceWorker.addEventListener('controllerchange', done, { once: true });
    });
    const channel = new MessageChannel();
    const takingOver = new Promise((done) => {
      channel.port1.onmessage = (e) => done(e.data === true);
      setTimeout(() => done(false), 3000);
    });
    registration.waiting.postMessage('start-new-version', [channel.port2]);
    if (!(await takingOver)) return false;
    // Reloaded either way: the page that loads next is run by whichever version holds it.
    await Promise.race([changed, new Promise((done) => setTimeout(done, 10000))]);
    location.reload();
    return true;
  }

  // Once the game is on screen, so its own files go first: from then on it starts from the
  // phone, and plays offline.
  function keepForOffline() {
    if (!navigator.serviceWorker || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch((e) =>
      console.warn('counter-rush: the game cannot be kept for offline play: ' + e.message));
  }

  // The names of the pictures a packed frame draws.
  function picturesOf(data) {
    const names = new Set();
    for (let i = 0; i < data[4]; i++) {
      const o = kHeader + i * kStride;
      if (data[o] !== Kind.Text) names.add(stringOf(data[o + 15]));
    }
    return [...names];
  }

  // True when the page reloads into a newer version instead.
  async function start() {
    if (await startNewestVersion()) return true;
    game = await createCounterRush({
      page,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    });
    pictures = new Pictures(game.FS);
    const font = new FontFace(kFontFamily, game.FS.readFile('/data/fonts/Quicksand-Bold.ttf'));
    document.fonts.add(await font.load());
    renderer = new Renderer(canvas, pictures, stringOf);
    renderer.measureFont();
    if (withString(params.get('args') || '', (at) => game._cr_start(at)) !== 0)
      throw new Error('the game did not start');
    layout();
    // The first frame waits for its own pictures, so it never shows half drawn.
    const first = packed(0);
    await pictures.whenReady(picturesOf(first));
    stats.firstFrameWaitedForArt = pictures.later !== null;
    renderer.draw(first, view.device);
    stats.firstFrame = performance.now();  // since the page's navigation began
    loading.hidden = true;
    guardHistory();
    requestAnimationFrame(tick);
    // The rest of the art and the sound generator wait for the first frame: on a slow line
    // they would hold it back. The art goes first: the loading screen's next screen needs it,
    // the clips are needed only from the first touch.
    pictures.laterArt().catch(() => {});
    audio.synthesise(kSoundsVersion);
    keepForOffline();
    return false;
  }

  // The cost of `frames` frames of the benchmark's busy kitchen, in milliseconds per frame:
  // the engine's frame with the draw list's packing, the canvas calls, and the canvas calls
  // with the browser made to finish drawing (a one-pixel read waits for it). The kitchen's
  // pictures are decoded first, so every frame timed draws all of them.
  async function bench(frames) {
    if (game._cr_bench_busy_kitchen() !== 0) throw new Error('the benchmark needs ?args=--memory-store');
    const probe = renderer.ctx;
    let data = packed(1 / 60);
    await pictures.whenReady(picturesOf(data));
    data = packed(1 / 60);
    const cold = performance.now();
    renderer.draw(data, view.device);  // every picture rasterised once at its size
    probe.getImageData(0, 0, 1, 1);
    const cost = { items: data[4], firstDrawMs: performance.now() - cold, engineMs: 0, drawMs: 0, drawnMs: 0, frames };
    for (let i = 0; i < frames; i++) {
      const t0 = performance.now();
      data = packed(1 / 60);
      const t1 = performance.now();
      renderer.draw(data, view.device);
      const t2 = performance.now();
      probe.getImageData(0, 0, 1, 1);
      const t3 = performance.now();
      cost.engineMs += t1 - t0;
      cost.drawMs += t2 - t1;
      cost.drawnMs += t3 - t1;
    }
    for (const k of ['engineMs', 'drawMs', 'drawnMs']) cost[k] /= frames;
    return cost;
  }

  window.counterRush = {
    stats,
    bench,
    // The automation driver's commands, for the page's tests: one JSON command, one answer.
    ask(command) {
      return JSON.parse(withString(JSON.stringify(command), (at) => game.UTF8ToString(game._cr_driver(at))));
    },
    // How far sound has come: clips ready to play, the audio context's state, voices started.
    sound() {
      return { clips: audio.buffers.size, state: audio.context ? audio.context.state : 'none',
        started: audio.started, madeBy: audio.madeBy };
    },
    version: kSiteVersion,
    // The view's box on the page, in CSS pixels.
    view() { return { x: view.x, y: view.y, w: view.w, h: view.h }; },
    ready: start().catch((e) => {
      loading.textContent = 'Counter Rush could not start: ' + e.message;
      turn.hidden = true;
      console.error(e);
      throw e;
    }),
  };
})();
