'use strict';
// The site's service worker: keeps one version of every file of the game, so it starts from the
// phone and plays offline after the first visit. stamp-site.mjs fills in the version and the
// files with their digests; any change to the site changes this script, which is how the
// browser learns of a new version. The new version's files are fetched in the background and
// checked against their digests (a file from another build fails the install, to be tried
// again later), and it takes over only when no page runs the old one, or when a page starting
// alone asks it to: a running game never gets files of two versions, and the progress, kept
// in the page's local storage, is never touched.
const kVersion = '@VERSION@';
const kSoundsVersion = '@SOUNDS@';
const kFiles = '@FILES@';
const kCache = 'counter-rush-' + kVersion;
// The sounds the page made with this version's generator (audio.js keeps them there).
const kSoundsCache = 'counter-rush-sounds-' + kSoundsVersion;

function base64(buffer) {
  let text = '';
  const bytes = new Uint8Array(buffer);
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

async function fetchChecked(cache, name) {
  // Asked of the server (a validator keeps an unchanged file from travelling again).
  const response = await fetch(new Request(name, { cache: 'no-cache' }));
  if (!response.ok) throw new Error(name + ': ' + response.status);
  const bytes = await response.clone().arrayBuffer();
  const got = base64(await crypto.subtle.digest('SHA-256', bytes));
  if (got !== kFiles[name]) throw new Error(name + ' is not the file of version ' + kVersion);
  await cache.put(name, response);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    await Promise.all(Object.keys(kFiles).map((name) => fetchChecked(cache, name)));
  })().catch(async (e) => {
    await caches.delete(kCache);
    throw e;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith('counter-rush-') && key !== kCache && key !== kSoundsCache) await caches.delete(key);
    await self.clients.claim();
  })());
});

// A page starting with no other page open asks for the newest version before it runs anything;
// it is told on the port it sent whether this version takes over (and then it reloads), so it
// never runs the old version against this one's files.
self.addEventListener('message', (event) => {
  if (event.data !== 'start-new-version') return;
  event.waitUntil(self.clients.matchAll({ type: 'window' }).then(async (pages) => {
    const takingOver = pages.length <= 1;
    if (event.ports[0]) event.ports[0].postMessage(takingOver);
    if (takingOver) await self.skipWaiting();
  }));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  let name = url.pathname.slice(url.pathname.lastIndexOf('/') + 1);
  if (name === '' || request.mode === 'navigate') name = name && kFiles[name] ? name : 'index.html';
  if (!kFiles[name]) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(name))
    .then((hit) => hit || fetch(request)));
});
