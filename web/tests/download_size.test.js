'use strict';
// Everything a first visit fetches (the service worker caches every file of the build but the
// screenshot, which only a browser's install dialog asks for) stays within 1.5 MB gzipped.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { webBuild } = require('./phone.js');

const LIMIT = 1.5 * 1024 * 1024;

test('a first visit downloads at most 1.5 MB gzipped', () => {
  const sw = fs.readFileSync(path.join(webBuild, 'sw.js'), 'utf8');
  const listed = JSON.parse(sw.match(/const FILES = (\[.*\]);/)[1]).map((f) => (f === './' ? 'index.html' : f));
  const files = fs.readdirSync(webBuild).filter((f) => f !== 'screenshot-phone.png');
  assert.deepEqual([...new Set(listed)].sort(), files.filter((f) => f !== 'sw.js').sort(),
    'the service worker caches every file of the build');
  let total = 0;
  for (const file of files) total += zlib.gzipSync(fs.readFileSync(path.join(webBuild, file)), { level: 9 }).length;
  assert.ok(total <= LIMIT, `${total} bytes gzipped`);
});
