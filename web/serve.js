'use strict';
// Serves a folder of static files on 127.0.0.1: `node web/serve.js FOLDER [PORT]` (port 0 picks a free
// one). Only files inside the folder are served; the address is printed once listening. Every answer
// carries validators (ETag, Last-Modified), so a browser revalidates instead of downloading again, and a
// body the browser accepts compressed is sent with Brotli or gzip.
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
};
// PNG is compressed already.
const COMPRESSED = new Set(['.png']);

// The encodings of a file's body, made once per version of the file (its size and modification time).
// Brotli at quality 9 takes a second for the wasm where 11 takes ten, for a tenth more bytes.
const encoded = new Map();
function bodyFor(file, stat, encoding) {
  const key = `${file}\n${encoding}`;
  const version = `${stat.size}-${stat.mtimeMs}`;
  const kept = encoded.get(key);
  if (kept && kept.version === version) return kept.body;
  const raw = fs.readFileSync(file);
  const body = encoding === 'br'
    ? zlib.brotliCompressSync(raw, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: raw.length } })
    : encoding === 'gzip' ? zlib.gzipSync(raw, { level: 9 }) : raw;
  encoded.set(key, { version, body });
  return body;
}

// The best encoding the request accepts: Brotli, then gzip, else none.
function encodingFor(request, file) {
  if (COMPRESSED.has(path.extname(file))) return 'identity';
  const accepted = String(request.headers['accept-encoding'] || '').split(',')
    .map((part) => part.trim().split(';'))
    .filter(([, q]) => !q || Number(q.trim().replace(/^q=/, '')) > 0)
    .map(([name]) => name.trim());
  if (accepted.includes('br')) return 'br';
  if (accepted.includes('gzip')) return 'gzip';
  return 'identity';
}

// `options.cacheControl` is the Cache-Control header sent with every file ('no-cache' unless given).
function serve(folder, port = 0, options = {}) {
  const root = path.resolve(folder);
  const cacheControl = options.cacheControl || 'no-cache';
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch (e) {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    let stat;
    try {
      stat = fs.statSync(file);
      if (!stat.isFile()) throw new Error('not a file');
    } catch (e) {
      response.writeHead(404).end();
      return;
    }
    const encoding = encodingFor(request, file);
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': cacheControl,
      'Last-Modified': new Date(Math.floor(stat.mtimeMs / 1000) * 1000).toUTCString(),
      ETag: `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}-${encoding}"`,
      Vary: 'Accept-Encoding',
    };
    const match = request.headers['if-none-match'];
    const since = Date.parse(request.headers['if-modified-since'] || '');
    const fresh = match !== undefined
      ? match.split(',').map((tag) => tag.trim()).includes(headers.ETag)
      : !Number.isNaN(since) && Math.floor(stat.mtimeMs / 1000) * 1000 <= since;
    for (const [name, value] of Object.entries(headers)) response.setHeader(name, value);
    if (fresh) {
      response.writeHead(304).end();
      return;
    }
    let body;
    try {
      body = bodyFor(file, stat, encoding);
    } catch (e) {
      response.writeHead(404).end();
      return;
    }
    if (encoding !== 'identity') response.setHeader('Content-Encoding', encoding);
    response.setHeader('Content-Length', body.length);
    response.writeHead(200);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [folder = 'build/web', port = '8080'] = process.argv.slice(2);
  serve(folder, Number(port)).then((server) => {
    console.log(`Tablorix is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
  });
}
