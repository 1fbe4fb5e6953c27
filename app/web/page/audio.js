'use strict';
// Sound through Web Audio. The clips are made by the game's own sound generator in a worker
// (sound-worker.js), so the page never downloads them, and kept in the page's cache for the
// next visit. Browsers start sound only from a touch, so the audio context is made on the
// first one. Until a clip is ready a one-shot is skipped, and a loop waits and starts as soon
// as it can, unless it was stopped meanwhile.
class GameAudio {
  constructor() {
    this.context = null;
    this.raw = new Map();      // clip name -> WAV bytes, until the context can decode them
    this.buffers = new Map();  // clip name -> AudioBuffer
    this.voices = new Map();   // voice id -> {clip, loop, volume, source, gain, ends}
    this.nextVoice = 1;
    this.paused = false;
    this.worker = null;
    this.started = 0;  // voices made heard, for the page's tests
    this.madeBy = '';  // where the clips came from: 'generator' or 'cache'
  }

  // Starts making the clips in the background, or takes them from the page's cache when this
  // version's generator made them on an earlier visit. `version` names the generator.
  async synthesise(version) {
    const store = await this.openStore(version);
    if (store && await this.fromStore(store)) return;
    if (typeof Worker === 'undefined') return;
    const made = [];
    this.madeBy = 'generator';
    this.worker = new Worker('sound-worker.js');
    this.worker.onmessage = (e) => {
      if (e.data.clip) {
        if (store) made.push([e.data.clip, e.data.bytes.slice()]);
        this.raw.set(e.data.clip, e.data.bytes);
        this.decodeWaiting();
      } else if (e.data.done) {
        this.worker.terminate();
        this.worker = null;
        if (store) this.keep(store, made);
      } else if (e.data.error) {
        console.warn('counter-rush: no sound: ' + e.data.error);
      }
    };
  }

  async openStore(version) {
    try {
      return version && self.caches ? await caches.open('counter-rush-sounds-' + version) : null;
    } catch (e) {
      return null;  // no cache here (a private window may have none): the clips are made each time
    }
  }

  // True when every clip of the list came from the store.
  async fromStore(store) {
    try {
      const list = await store.match('clips.json');
      if (!list) return false;
      const names = await list.json();
      const clips = await Promise.all(names.map(async (name) => {
        const hit = await store.match('clips/' + name);
        return hit ? [name, new Uint8Array(await hit.arrayBuffer())] : null;
      }));
      if (clips.some((c) => !c)) return false;
      for (const [name, bytes] of clips) this.raw.set(name, bytes);
      this.madeBy = 'cache';
      this.decodeWaiting();
      return true;
    } catch (e) {
      return false;
    }
  }

  // The list goes in last, so a visit cut short leaves no list of clips that are not there.
  async keep(store, made) {
    try {
      for (const [name, bytes] of made)
        await store.put('clips/' + name, new Response(bytes, { headers: { 'Content-Type': 'audio/wav' } }));
      await store.put('clips.json', new Response(JSON.stringify(made.map(([name]) => name))));
    } catch (e) {
      console.warn('counter-rush: the sounds cannot be kept for the next visit: ' + e.message);
    }
  }

  // Called from a touch: the one moment the browser lets sound begin.
  unlock() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!this.context) {
      this.context = new Context();
      this.decodeWaiting();
    }
    if (this.context.state === 'suspended' && !this.paused) this.context.resume().catch(() => {});
  }

  decodeWaiting() {
    if (!this.context) return;
    for (const [clip, bytes] of this.raw) {
      this.raw.delete(clip);
      this.context.decodeAudioData(bytes.buffer).then((buffer) => {
        this.buffers.set(clip, buffer);
        this.startWaitingLoops(clip);
      }, () => console.warn('counter-rush: sound "' + clip + '" cannot be decoded'));
    }
  }

  play(clip, loop, volume) {
    const id = this.nextVoice++;
    const voice = { clip, loop, volume, source: null, ends: 0 };
    this.voices.set(id, voice);
    if (!this.sound(voice) && !loop) this.voices.delete(id);
    return id;
  }

  // Makes the voice heard if its clip and the context are ready.
  sound(voice) {
    const buffer = this.buffers.get(voice.clip);
    if (!buffer || !this.context) return false;
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.loop = voice.loop;
    const gain = this.context.createGain();
    gain.gain.value = Math.max(0, Math.min(1, voice.volume));
    source.connect(gain).connect(this.context.destination);
    source.start();
    voice.source = source;
    this.started++;
    voice.ends = voice.loop ? Infinity : this.context.currentTime + buffer.duration;
    return true;
  }

  startWaitingLoops(clip) {
    for (const voice of this.voices.values())
      if (voice.loop && !voice.source && voice.clip === clip) this.sound(voice);
  }

  stop(id) {
    const voice = this.voices.get(id);
    if (!voice) return;
    this.voices.delete(id);
    if (voice.source) voice.source.stop();
  }

  isPlaying(id) {
    const voice = this.voices.get(id);
    if (!voice) return false;
    if (voice.loop) return true;
    if (this.context && this.context.currentTime < voice.ends) return true;
    this.voices.delete(id);
    return false;
  }

  // The page is hidden: everything holds, as on the desktop when the window loses focus.
  setPaused(paused) {
    this.paused = paused;
    if (!this.context) return;
    (paused ? this.context.suspend() : this.context.resume()).catch(() => {});
  }
}
