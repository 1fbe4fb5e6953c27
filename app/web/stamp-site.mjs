// Stamps the built site with its version, once everything else is in place:
//   node stamp-site.mjs SITE_DIR
// writes version.js (the site's version, and the sound generator's, for the sounds kept by
// the page) and sw.js, the service worker made from service-worker.js with the list of files
// it keeps for offline play and the digest each must have. Any change to any file is a new
// version, which players' browsers fetch in the background and start with next time.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const site = process.argv[2];
if (!site) {
  console.error('usage: node stamp-site.mjs SITE_DIR');
  process.exit(2);
}
const kept = /\.(html|js|css|wasm|data|webmanifest|png)$/;
const own = new Set(['sw.js', 'version.js']);
const digest = (bytes) => createHash('sha256').update(bytes).digest('base64');
const versionOf = (names) => {
  const h = createHash('sha256');
  for (const n of names) h.update(n + '\0' + files.get(n) + '\0');
  return h.digest('hex').slice(0, 16);
};

const files = new Map();  // name -> digest of its bytes
for (const name of readdirSync(site).sort())
  if (kept.test(name) && !own.has(name)) files.set(name, digest(readFileSync(join(site, name))));
const sounds = versionOf(['soundgen.js', 'soundgen.wasm', 'sound-worker.js'].filter((n) => files.has(n)));
const version = versionOf([...files.keys()]);
const versionFile = `'use strict';\n// Written by stamp-site.mjs.\nconst kSiteVersion = '${version}';\nconst kSoundsVersion = '${sounds}';\n`;
writeFileSync(join(site, 'version.js'), versionFile);
files.set('version.js', digest(Buffer.from(versionFile)));

const template = readFileSync(new URL('service-worker.js', import.meta.url), 'utf8');
const worker = template
  .replace("'@VERSION@'", JSON.stringify(version))
  .replace("'@SOUNDS@'", JSON.stringify(sounds))
  .replace("'@FILES@'", JSON.stringify(Object.fromEntries(files), null, 1));
if (worker === template) throw new Error('service-worker.js has no place for the version');
writeFileSync(join(site, 'sw.js'), worker);
console.log(`site version ${version}: ${files.size} files`);
