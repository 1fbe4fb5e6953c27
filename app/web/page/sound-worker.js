'use strict';
// Runs the game's sound generator (compiled for the browser) and hands each clip to the page.
importScripts('soundgen.js');
createSoundgen({ print() {}, printErr(text) { console.warn(text); } }).then((gen) => {
  try {
    const code = gen.callMain(['/sounds']);
    if (code !== 0) throw new Error('the sound generator stopped with code ' + code);
    for (const name of gen.FS.readdir('/sounds')) {
      if (!name.endsWith('.wav')) continue;
      const bytes = gen.FS.readFile('/sounds/' + name);
      postMessage({ clip: name.slice(0, -4), bytes }, [bytes.buffer]);
    }
    postMessage({ done: true });
  } catch (e) {
    postMessage({ error: String(e && e.message || e) });
  }
});
