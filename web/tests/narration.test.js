'use strict';
// A screen reader hears every sentence of a match: the page's live region holds each one, in order,
// however many come within one frame (computers at Instant speed tell several a frame).
const { test } = require('node:test');
const assert = require('node:assert/strict');
const phone = require('./phone.js');

const MENU = 1, SEATS = 2;

const session = phone.servedBrowser();

test('every sentence of a hundred events of a seeded match at Instant speed reaches the live region, in order', async () => {
  const context = await session.browser.newContext(phone.PHONE);
  await context.addInitScript(() => {
    if (!localStorage.getItem('tablorix-preferences')) {
      localStorage.setItem('tablorix-preferences', 'tablorix-preferences 1\nComputerSpeed=2\n');
    }
  });
  const { page, errors } = await phone.openPhone(context, `${session.served.url}?seed=21`);
  await phone.waitForScene(page, MENU);
  // What the game tells (each call into the page) and what a reader finds in the region once the page's
  // task is over, as a screen reader does: lines it has not read yet.
  await page.evaluate(() => {
    window.told = [];
    window.heard = [];
    const tell = window.tablorixNarrate;
    window.tablorixNarrate = (text) => {
      window.told.push(text);
      tell(text);
    };
    const region = document.getElementById('narration');
    const read = new WeakSet();
    new MutationObserver(() => {
      for (const line of region.children) {
        if (!read.has(line)) window.heard.push(line.textContent);
        read.add(line);
      }
    }).observe(region, { childList: true, subtree: true, characterData: true });
  });
  await page.waitForTimeout(800);
  await phone.tapObject(page, MENU, 'BtnPlay');
  await phone.waitForScene(page, SEATS);
  await page.waitForTimeout(800);
  await phone.seatRedAndStart(page, 1);
  // A hundred match events (some thirty seconds; a whole match takes two minutes): the computers' turns
  // at Instant speed tell several sentences within one frame.
  await phone.playRed(page, (all) => all.length >= 100 || all.some((e) => e.e === 'over'), 90);
  await page.waitForTimeout(500);

  const { told, heard } = await page.evaluate(() => ({ told: window.told, heard: window.heard }));
  assert.ok(told.length > 50, `only ${told.length} sentences told`);
  assert.deepEqual(heard, told, 'the reader hears every sentence, in the order told');
  assert.deepEqual(errors, []);
  await context.close();
});
