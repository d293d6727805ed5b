'use strict';
// The page's life around the game: the browser's Back leaves the game from a resting main menu and
// after Quit, the end of the game stands on a plain screen of its own, and a hidden page is silent and
// draws nothing.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const phone = require('./phone.js');

const MENU = 1, SEATS = 2;

const session = phone.servedBrowser();

// A phone that visited another page first, then opened the game and waits on its menu.
async function openAfterAnotherPage(context) {
  const { page, errors } = await phone.openPhone(context, 'about:blank');
  await page.goto(session.served.url);
  await phone.waitForScene(page, MENU);
  await page.waitForTimeout(800);
  return { page, errors };
}

const guardGone = (page) => page.waitForFunction(() => !(history.state && history.state.tablorix));

test('Back steps back through the game\'s screens, then leaves from the resting menu', async () => {
  const context = await session.browser.newContext(phone.PHONE);
  const { page, errors } = await openAfterAnotherPage(context);
  await phone.tapObject(page, MENU, 'BtnPlay');
  await phone.waitForScene(page, SEATS);
  await page.goBack({ waitUntil: 'commit' }).catch(() => {});
  await phone.waitForScene(page, MENU);
  assert.equal(page.url(), session.served.url, 'Back left the seat screen for the menu');

  // A tap on the menu that opens nothing leaves it at rest as well.
  await phone.tapWorld(page, { x: -8, y: 9 });
  await guardGone(page);
  await page.goBack();
  assert.equal(page.url(), 'about:blank', 'Back on the resting menu leaves the game');
  assert.deepEqual(errors, []);
  await context.close();
});

test('after Quit the end stands on a plain screen, and Back leaves the game', async () => {
  const context = await session.browser.newContext(phone.PHONE);
  const { page, errors } = await openAfterAnotherPage(context);
  await phone.tapObject(page, MENU, 'BtnQuit');
  await page.waitForFunction(() => window.tablorixDialogOpen === true);
  await page.waitForTimeout(800);
  await phone.tapObject(page, MENU, 'BtnYes');
  await page.waitForFunction(() => document.getElementById('status').textContent === 'Tablorix has ended. Tap to play again.');

  // Wherever one looks, the page shows the sentence on an opaque plain background, nothing of the game.
  const { width, height } = page.viewportSize();
  const seen = await page.evaluate(({ width, height }) => {
    const points = [[5, 5], [width / 2, height / 2], [width - 5, height - 5], [width / 2, height * 0.8]];
    const status = document.getElementById('status');
    return {
      under: points.map(([x, y]) => document.elementFromPoint(x, y)?.id),
      background: getComputedStyle(status).backgroundColor,
      canvasShown: document.getElementById('canvas').getClientRects().length > 0,
    };
  }, { width, height });
  assert.deepEqual(seen.under, ['status', 'status', 'status', 'status']);
  assert.match(seen.background, /^rgb\(/, `an opaque background (${seen.background})`);
  assert.equal(seen.canvasShown, false, 'the last frame of the game is not shown under it');

  await guardGone(page);
  await page.goBack();
  assert.equal(page.url(), 'about:blank', 'Back after Quit leaves the game');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a hidden page plays no sound and asks for no frames, and both come back when shown', async () => {
  const context = await session.browser.newContext(phone.PHONE);
  await context.addInitScript(() => {
    window.framesAsked = 0;
    const ask = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => {
      window.framesAsked += 1;
      return ask(callback);
    };
  });
  const { page, errors } = await phone.openPhone(context, session.served.url);
  await phone.waitForScene(page, MENU);
  await page.waitForTimeout(800);
  await phone.tapObject(page, MENU, 'BtnPlay'); // the first tap starts the sound
  await phone.waitForScene(page, SEATS);
  await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running');

  const show = (shown) => page.evaluate((visible) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (visible ? 'visible' : 'hidden') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => !visible });
    document.dispatchEvent(new Event('visibilitychange'));
  }, shown);
  const framesAskedIn = async (ms) => {
    const start = await page.evaluate(() => window.framesAsked);
    await page.waitForTimeout(ms);
    return (await page.evaluate(() => window.framesAsked)) - start;
  };

  await show(false);
  await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'suspended');
  await page.waitForTimeout(100);
  assert.equal(await framesAskedIn(1000), 0, 'a hidden page asks for no animation frames');

  await show(true);
  await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running');
  // The game runs again: a key press is answered.
  await page.keyboard.press('Escape');
  await phone.waitForScene(page, MENU);
  assert.deepEqual(errors, []);
  await context.close();
});
