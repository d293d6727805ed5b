'use strict';
// `make play-web`'s server: a first visit (the page, then the service worker caching the build) sends
// each file's body once, compressed where that helps, and what a browser already holds is revalidated
// with a 304 and no body.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const phone = require('./phone.js');

const MENU = 1;

let browser;
let served;
const sent = [];
before(async () => {
  served = await phone.serveBuild();
  served.server.on('request', (request, response) => {
    response.on('finish', () => sent.push({
      file: new URL(request.url, served.url).pathname,
      status: response.statusCode,
      bytes: Number(response.getHeader('content-length') || 0),
      encoding: response.getHeader('content-encoding') || 'identity',
    }));
  });
  browser = await phone.launch();
});
after(async () => {
  await browser?.close();
  served?.server.close();
});

function get(url, headers) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ response, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

test('a first visit gets every file\'s body once, compressed, and a second look is a 304', async () => {
  const context = await browser.newContext(phone.PHONE);
  const { page, errors } = await phone.openPhone(context, served.url);
  await phone.waitForScene(page, MENU);
  await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated');
  await context.close();

  const bodies = sent.filter((s) => s.status === 200);
  const byFile = new Map();
  for (const { file } of bodies) byFile.set(file, (byFile.get(file) || 0) + 1);
  assert.deepEqual([...byFile].filter(([, n]) => n > 1), [], 'no file\'s body is sent twice');
  const wasm = bodies.find((s) => s.file === '/tablorix.wasm');
  assert.ok(wasm && ['br', 'gzip'].includes(wasm.encoding), `the wasm goes compressed (${wasm?.encoding})`);
  let gzipped = 0;
  for (const file of fs.readdirSync(phone.webBuild)) {
    gzipped += zlib.gzipSync(fs.readFileSync(path.join(phone.webBuild, file)), { level: 9 }).length;
  }
  const total = bodies.reduce((sum, s) => sum + s.bytes, 0);
  assert.ok(total <= gzipped * 1.02, `the visit took ${total} bytes, the build is ${gzipped} gzipped`);

  // Validators: the same file asked again with what was received is not sent again.
  const first = await get(`${served.url}tablorix.js`, { 'accept-encoding': 'gzip' });
  assert.equal(first.response.headers['content-encoding'], 'gzip');
  assert.deepEqual(zlib.gunzipSync(first.body), fs.readFileSync(path.join(phone.webBuild, 'tablorix.js')));
  for (const [header, value] of [['if-none-match', first.response.headers.etag],
    ['if-modified-since', first.response.headers['last-modified']]]) {
    const again = await get(`${served.url}tablorix.js`, { 'accept-encoding': 'gzip', [header]: value });
    assert.equal(again.response.statusCode, 304, header);
    assert.equal(again.body.length, 0);
  }
  const plain = await get(`${served.url}tablorix.js`, {});
  assert.equal(plain.response.headers['content-encoding'], undefined, 'a client that accepts no encoding gets it plain');
  assert.deepEqual(errors, []);
});
