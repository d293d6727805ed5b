'use strict';
// The installable app: a manifest for any orientation with its own id, separate plain and maskable
// icons and a screenshot, a page that may be zoomed, and no app-store links in a browser build that
// names no page of its own.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const phone = require('./phone.js');

const MENU = 1;

const session = phone.servedBrowser();

test('the manifest allows any orientation, names its id, and lists plain and maskable icons and a screenshot', () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(phone.webBuild, 'manifest.webmanifest'), 'utf8'));
  assert.ok(manifest.orientation === undefined || manifest.orientation === 'any', `orientation ${manifest.orientation}`);
  assert.equal(typeof manifest.id, 'string');
  for (const purpose of ['any', 'maskable']) {
    const icons = manifest.icons.filter((icon) => icon.purpose === purpose);
    assert.deepEqual(icons.map((icon) => icon.sizes).sort(), ['192x192', '512x512'], `${purpose} icons`);
  }
  assert.ok(manifest.icons.every((icon) => !icon.purpose.includes(' ')), 'no icon serves both purposes');
  assert.ok(manifest.screenshots.length > 0);
  for (const image of [...manifest.icons, ...manifest.screenshots]) {
    assert.ok(fs.existsSync(path.join(phone.webBuild, image.src)), `${image.src} is in the build`);
  }
  const page = fs.readFileSync(path.join(phone.webBuild, 'index.html'), 'utf8');
  const viewport = page.match(/<meta name="viewport" content="([^"]*)"/)[1];
  assert.doesNotMatch(viewport, /user-scalable=no|maximum-scale/, 'the page may be zoomed');
});

test('with no page of its own the browser build opens no app store from the menu', async () => {
  const context = await session.browser.newContext(phone.PHONE);
  const { page, errors } = await phone.openPhone(context, session.served.url);
  await phone.waitForScene(page, MENU);
  await page.waitForTimeout(1200);
  const opened = [];
  context.on('page', (tab) => opened.push(tab.url()));
  for (const name of ['BtnRate', 'BtnMoreGames']) {
    await phone.tapObject(page, MENU, name);
    await page.waitForTimeout(600);
  }
  assert.deepEqual(opened, []);
  assert.equal(await page.evaluate(() => window.tablorixScene), MENU);
  assert.deepEqual(errors, []);
  await context.close();
});

test('on a slow line the first load tells how much of the download has come', async () => {
  const context = await session.browser.newContext(phone.PHONE);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const cdp = await context.newCDPSession(page);
  // 1.6 Mbit/s.
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: 200000, uploadThroughput: 100000 });
  const shown = [];
  const watching = (async () => {
    await page.goto(session.served.url, { waitUntil: 'commit' });
    for (;;) {
      const text = await page.evaluate(() => (document.getElementById('status')?.hidden ? null : document.getElementById('status')?.textContent)).catch(() => undefined);
      if (text === null) return;
      if (text && shown[shown.length - 1] !== text) shown.push(text);
      await page.waitForTimeout(100);
    }
  })();
  await watching;
  await phone.waitForScene(page, MENU);
  const progress = shown.map((text) => text.match(/^Loading Tablorix… (\d+\.\d) of (\d+\.\d) MB$/)).filter(Boolean);
  assert.ok(progress.length >= 4, `the download was told as it came: ${shown.join(' | ')}`);
  const got = progress.map((m) => Number(m[1]));
  assert.deepEqual([...got].sort((a, b) => a - b), got, 'it only grows');
  assert.ok(progress.every((m) => m[2] === progress[0][2]), 'against one total');
  assert.deepEqual(errors, []);
  await context.close();
});
