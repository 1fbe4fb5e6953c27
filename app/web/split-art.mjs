// Splits the art in two for the browser build, so the first frame waits only for its own:
//   node split-art.mjs ART_DIR FIRST_DIR LATER_PACK
// FIRST_DIR gets the pictures the loading screen draws and every other file of ART_DIR as it
// is, plus an empty file for each of the other pictures: the game knows every picture's name
// from the start (it checks them while building its screens) and the page reads an empty one
// as "still on its way". LATER_PACK holds those pictures' bytes, fetched once the first frame
// is on screen: a little-endian 32-bit length, a JSON index {name: [offset, size]} of that
// length, then the bytes (offsets count from the end of the index).
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

// What the start and loading screens draw.
const kFirstPictures = new Set(['bg_loading', 'logo', 'panel_tip', 'loading_bar_back', 'loading_bar_fill']);
const kPicture = /^(.*)\.(svg|png)$/;

const [artDir, firstDir, laterPack] = process.argv.slice(2);
if (!laterPack) {
  console.error('usage: node split-art.mjs ART_DIR FIRST_DIR LATER_PACK');
  process.exit(2);
}
rmSync(firstDir, { recursive: true, force: true });
mkdirSync(firstDir, { recursive: true });
const index = {};
const later = [];
let offset = 0;
for (const name of readdirSync(artDir).sort()) {
  const bytes = readFileSync(join(artDir, name));
  const picture = kPicture.exec(name);
  if (!picture || kFirstPictures.has(picture[1])) {
    writeFileSync(join(firstDir, name), bytes);
    continue;
  }
  if (bytes.length === 0) throw new Error(join(artDir, name) + ' is empty');
  writeFileSync(join(firstDir, name), '');
  index[name] = [offset, bytes.length];
  later.push(bytes);
  offset += bytes.length;
}
const header = Buffer.from(JSON.stringify(index));
const length = Buffer.alloc(4);
length.writeUInt32LE(header.length);
writeFileSync(laterPack, Buffer.concat([length, header, ...later]));
console.log(`art: ${readdirSync(firstDir).length - later.length} files first, ${later.length} later (${offset} bytes)`);
