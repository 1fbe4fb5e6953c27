'use strict';
// Sound through Web Audio. The clips are made by the game's own sound generator in a worker
// (sound-worker.js), so the page never downloads them; browsers start sound only from a
// touch, so the audio context is made on the first one. Until a clip is ready a one-shot is
// skipped, and a loop waits and starts as soon as it can, unless it was stopped meanwhile.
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
  }

  // Starts making the clips in the background.
  synthesise() {
    if (typeof Worker === 'undefined') return;
    this.worker = new Worker('sound-worker.js');
    this.worker.onmessage = (e) => {
      if (e.data.clip) {
        this.raw.set(e.data.clip, e.data.bytes);
        this.decodeWaiting();
      } else if (e.data.done) {
        this.worker.terminate();
        this.worker = null;
      } else if (e.data.error) {
        console.warn('counter-rush: no sound: ' + e.data.error);
      }
    };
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
