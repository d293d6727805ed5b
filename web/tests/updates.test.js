'use strict';
// A new build reaches players on a host whose files the browser may keep ten minutes (max-age=600):
// the new service worker caches the new build's files, not the HTTP cache's copies of the old one, the
// page offers the update, and a tap switches to it with the old build's files gone.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const phone = require('./phone.js');
const { serve } = require('../serve.js');

const MENU = 1;

let browser;
let folder;
let server;
let url;
before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tablorix-host-'));
  fs.cpSync(phone.webBuild, folder, { recursive: true });
  server = await serve(folder, 0, { cacheControl: 'public, max-age=600' });
  url = `http://127.0.0.1:${server.address().port}/`;
  browser = await phone.launch();
});
after(async () => {
  await browser?.close();
  server?.close();
  if (folder) fs.rmSync(folder, { recursive: true, force: true });
});

// Build B as a new release would be: its page script differs and its service worker names a new cache.
function deployBuildB() {
  const page = path.join(folder, 'page.js');
  fs.appendFileSync(page, '\nwindow.tablorixBuild = "B";\n');
  const id = crypto.createHash('sha256').update(fs.readFileSync(page)).digest('hex').slice(0, 16);
  const worker = path.join(folder, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/tablorix-[0-9a-f]{16}/, `tablorix-${id}`));
  return `tablorix-${id}`;
}

test('build B replaces build A behind a caching host once the player taps the notice', async () => {
  const context = await browser.newContext(phone.PHONE);
  const { page, errors } = await phone.openPhone(context, url);
  await phone.waitForScene(page, MENU);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  assert.equal(await page.evaluate(() => window.tablorixBuild), undefined, 'build A runs');
  assert.equal(await page.isVisible('#update'), false, 'no update is offered for the first build');

  const cacheB = deployBuildB();
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await page.waitForSelector('#update', { state: 'visible' });
  assert.equal(await page.textContent('#update'), 'A new version is ready: tap to update');
  await page.waitForTimeout(500);
  assert.equal(await page.evaluate(() => window.tablorixBuild), undefined, 'build A plays on until the tap');

  await page.tap('#update');
  await page.waitForFunction(() => window.tablorixBuild === 'B', null, { timeout: 15000 });
  await phone.waitForScene(page, MENU);
  const caches = await page.evaluate(async () => {
    const names = await self.caches.keys();
    const kept = await (await self.caches.open(names[0])).match('page.js');
    return { names, page: kept ? await kept.text() : '' };
  });
  assert.deepEqual(caches.names, [cacheB], 'only build B\'s cache is left');
  assert.match(caches.page, /tablorixBuild = "B"/, 'build B\'s cache holds build B\'s files');
  assert.equal(await page.evaluate(() => window.tablorixBuild), 'B', 'build B runs');
  assert.deepEqual(errors, []);
  await context.close();
});
