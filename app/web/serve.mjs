// Serves the built page on a port, compressed as a web server would send it.
//   node serve.mjs SITE_DIR [PORT] [--host HOST] [--log] [--with-parent]
// Prints the address once it listens (PORT 0 picks a free one). HOST is 127.0.0.1 unless given:
// 0.0.0.0 serves every address of the machine, so a phone on the same network can open it.
// --log prints one line per answer ("GET /path 200 1234", the bytes as sent), for the tests.
// With --with-parent it stops when its standard input closes, so a test's server never
// outlives the test.
//
// Each file goes as brotli or gzip when the browser accepts it, with a validator: the browser
// asks again each time (the service worker asks once per start) and an unchanged file answers
// 304 with no body. A file changed on disk is read again, so a new build is served at once.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readdir, readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const usage = 'usage: node serve.mjs SITE_DIR [PORT] [--host HOST] [--log] [--with-parent]';
const positional = [];
const options = { host: '127.0.0.1', log: false, withParent: false };
for (let i = 2; i < process.argv.length; i++) {
  const a = process.argv[i];
  if (a === '--with-parent') options.withParent = true;
  else if (a === '--log') options.log = true;
  else if (a === '--host' && i + 1 < process.argv.length) options.host = process.argv[++i];
  else if (a.startsWith('--')) fail(`unknown option ${a}\n${usage}`);
  else positional.push(a);
}
const root = resolve(normalize(positional[0] || '.'));
const port = Number(positional[1] ?? 8080);
if (!Number.isInteger(port) || port < 0 || port > 65535) fail(`the port must be 0 to 65535, not "${positional[1]}"`);
if (options.withParent) {
  process.stdin.on('end', () => process.exit(0));
  process.stdin.resume();
}

function fail(message) {
  console.error('serve.mjs: ' + message);
  process.exit(1);
}

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
};
// Already compressed: sent as they are.
const packedAlready = new Set(['.png']);

// path -> {key, tag, plain, br, gz}, made once per version of the file on disk.
const files = new Map();

async function load(path) {
  const info = await stat(path);
  const key = info.size + ':' + info.mtimeMs;
  let file = files.get(path);
  if (file && file.key === key) return file;
  const plain = await readFile(path);
  file = { key, tag: '"' + createHash('sha256').update(plain).digest('base64url').slice(0, 27) + '"', plain };
  if (!packedAlready.has(extname(path))) {
    file.br = brotliCompressSync(plain, { params: {
      [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: plain.length } });
    file.gz = gzipSync(plain, { level: 9 });
  }
  files.set(path, file);
  return file;
}

// The best encoding the request accepts: brotli, then gzip, else none ("q=0" refuses one).
function encoding(accept, file) {
  const accepted = new Map();
  for (const part of String(accept || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => /^\s*q=([\d.]+)/.exec(p)).find(Boolean);
    if (name) accepted.set(name, q ? Number(q[1]) : 1);
  }
  const ok = (name) => (accepted.has(name) ? accepted.get(name) > 0 : (accepted.get('*') ?? 0) > 0);
  if (file.br && ok('br')) return 'br';
  if (file.gz && ok('gzip')) return 'gzip';
  return null;
}

function log(req, status, bytes) {
  if (options.log) console.log(`${req.method} ${req.url} ${status} ${bytes}`);
}

const server = createServer(async (req, res) => {
  let path;
  try {
    const url = new URL(req.url, 'http://localhost');
    path = normalize(join(root, decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname)));
  } catch (e) {
    path = '';
  }
  if (!path.startsWith(root + sep) || !types[extname(path)] || (req.method !== 'GET' && req.method !== 'HEAD')) {
    res.writeHead(404).end();
    log(req, 404, 0);
    return;
  }
  let file;
  try {
    file = await load(path);
  } catch (e) {
    res.writeHead(404).end();
    log(req, 404, 0);
    return;
  }
  const coding = encoding(req.headers['accept-encoding'], file);
  // Each encoding is a representation of its own, with its own validator.
  const tag = coding ? file.tag.slice(0, -1) + '-' + coding + '"' : file.tag;
  const headers = {
    'Content-Type': types[extname(path)], 'Cache-Control': 'no-cache', ETag: tag,
    Vary: 'Accept-Encoding',
  };
  if (req.headers['if-none-match'] === tag) {
    res.writeHead(304, headers).end();
    log(req, 304, 0);
    return;
  }
  const body = coding === 'br' ? file.br : coding === 'gzip' ? file.gz : file.plain;
  if (coding) headers['Content-Encoding'] = coding;
  headers['Content-Length'] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
  log(req, 200, body.length);
});
server.on('error', (e) => {
  if (e.code === 'EADDRINUSE')
    fail(`port ${port} on ${options.host} is already in use: stop what holds it, or pick another port (0 picks a free one)`);
  if (e.code === 'EADDRNOTAVAIL') fail(`${options.host} is not an address of this machine`);
  fail(e.message);
});
// Every file is compressed before the first visitor comes, so none waits for it.
for (const name of await readdir(root).catch((e) => fail(`cannot read ${root}: ${e.message}`)))
  if (types[extname(name)]) await load(join(root, name)).catch(() => {});
server.listen(port, options.host, function () {
  const shown = options.host.includes(':') ? `[${options.host}]` : options.host;
  console.log(`Counter Rush is served at http://${shown}:${this.address().port}/`);
});
