// Serves the built page on a local port, compressed as a web server would send it.
// node serve.mjs SITE_DIR [PORT]: prints the address once it listens (PORT 0 picks a free one).
// With --with-parent it stops when its standard input closes, so a test's server never
// outlives the test.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const args = process.argv.slice(2).filter((a) => a !== '--with-parent');
const root = normalize(args[0] || '.');
const port = Number(args[1] || 8080);
if (args.length !== process.argv.length - 2) {
  process.stdin.on('end', () => process.exit(0));
  process.stdin.resume();
}
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json',
};
const packed = new Map();  // path -> gzipped bytes, made once

createServer(async (req, res) => {
  const url = new URL(req.url, 'http://localhost');
  const path = normalize(join(root, decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname)));
  if (!path.startsWith(root + sep) || !types[extname(path)]) {
    res.writeHead(404).end();
    return;
  }
  try {
    let body = packed.get(path);
    if (!body) {
      body = gzipSync(await readFile(path), { level: 9 });
      if (!process.env.COUNTER_RUSH_SERVE_FRESH) packed.set(path, body);
    }
    res.writeHead(200, {
      'Content-Type': types[extname(path)], 'Content-Encoding': 'gzip',
      'Content-Length': body.length, 'Cache-Control': 'no-cache',
    });
    res.end(body);
  } catch (e) {
    res.writeHead(404).end();
  }
}).listen(port, '127.0.0.1', function () {
  console.log(`Counter Rush is served at http://127.0.0.1:${this.address().port}/`);
});
