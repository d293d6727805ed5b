'use strict';
// The browser build in Debian's Chromium as a phone: it loads clean and draws the menu, a person plays
// into a match by touch, a switch survives a reload, the game opens offline, and an idle menu rests.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const phone = require('./phone.js');

const SPLASH = 0, MENU = 1, SEATS = 2, BOARD = 4;

const session = phone.servedBrowser();

async function phoneContext() {
  return session.browser.newContext(phone.PHONE);
}

// A new phone opens the game and waits on the main menu; `settle` ms let its entrance finish.
async function openOnMenu(settle) {
  const context = await phoneContext();
  const { page, errors } = await phone.openPhone(context, session.served.url);
  await phone.waitForScene(page, MENU);
  await page.waitForTimeout(settle);
  return { context, page, errors };
}

// What the canvas shows around a world point, as a small PNG of the page.
async function shotAround(page, world, halfWidth = 1.2) {
  const at = phone.worldToPage(page, world);
  const scale = page.viewportSize().width / 720;
  const half = halfWidth * 36 * scale;
  return page.screenshot({ clip: { x: at.x - half, y: at.y - half, width: 2 * half, height: 2 * half } });
}

test('the page loads without a console error, draws the menu, and rests while nothing changes', async () => {
  const context = await phoneContext();
  const { page, errors } = await phone.openPhone(context, session.served.url);
  await phone.waitForScene(page, SPLASH);
  await phone.waitForScene(page, MENU);
  await page.waitForTimeout(1500); // the menu's entrance settles

  const picture = await page.screenshot();
  fs.mkdirSync(path.join(phone.repo, 'build'), { recursive: true });
  fs.writeFileSync(path.join(phone.repo, 'build/web-phone-menu.png'), picture);

  // The picture is the game's own menu: the same colours at the same design spots as the game's
  // offscreen screenshot of it, scaled into the phone's letterboxed canvas.
  const reference = path.join(phone.repo, 'build/web-reference-menu.png');
  require('node:child_process').execFileSync('node', [phone.nodeGame, '--screenshot', '1', reference, '--frames', '200']);
  const spots = [
    ['Play button', { x: -3, y: 5.5 }], ['Rules button', { x: 3.5, y: 0.6 }], ['Quit button', { x: 3.5, y: -3.9 }],
    ['background', { x: -8, y: 9 }],
  ];
  const shown = await phone.samplePng(context, picture, [
    ...spots.map(([, world]) => { const at = phone.worldToPage(page, world); return { x: at.x * 3, y: at.y * 3 }; }),
    { x: 20, y: 20 },
  ]);
  const drawn = await phone.samplePng(context, fs.readFileSync(reference),
    spots.map(([, world]) => ({ x: 360 + 36 * world.x, y: 640 - 36 * world.y })));
  spots.forEach(([what], i) => {
    const worst = Math.max(...shown[i].map((v, c) => Math.abs(v - drawn[i][c])));
    assert.ok(worst <= 24, `${what}: the phone shows ${shown[i]}, the game draws ${drawn[i]}`);
  });
  const letterbox = shown[spots.length];
  assert.ok(Math.max(...letterbox) < 40, `above the picture the bars are dark (${letterbox})`);

  // An idle menu draws almost nothing: at 60 frames a second two seconds would be 120 frames.
  const before2s = await page.evaluate(() => window.tablorixFramesDrawn);
  await page.waitForTimeout(2000);
  const drawnIdle = (await page.evaluate(() => window.tablorixFramesDrawn)) - before2s;
  assert.ok(drawnIdle <= 3, `${drawnIdle} frames drawn on an idle menu in two seconds`);

  // Spoken narration goes through the page's live region; the canvas has a name of its own.
  await page.evaluate(() => window.tablorixNarrate('Red rolled a five and a two.'));
  assert.equal(await page.textContent('#narration[aria-live="polite"] > :last-child'), 'Red rolled a five and a two.');
  assert.match(await page.getAttribute('#canvas', 'aria-label'), /Tablorix/);

  // The page itself never scrolls, and stands unzoomed until two fingers pinch it.
  const scroll = await page.evaluate(() => [document.documentElement.scrollHeight, innerHeight, visualViewport.scale]);
  assert.equal(scroll[0], scroll[1]);
  assert.equal(scroll[2], 1);
  assert.deepEqual(errors, []);
  await context.close();
});

// The match events since event `from`.
function eventsSince(page, from) {
  return page.evaluate((n) => window.tablorixEvents.slice(n), from);
}

test('a person taps into a match, rolls Red\'s dice and the match goes on', async () => {
  const context = await phoneContext();
  // The page asks for sound only at a tap (Playwright runs its own scripts in the page as if with a
  // gesture, so the browser itself may let an audio context run from the start).
  await context.addInitScript(() => {
    window.soundAskedFor = 0;
    const resume = AudioContext.prototype.resume;
    AudioContext.prototype.resume = function () {
      window.soundAskedFor += 1;
      return resume.call(this);
    };
  });
  const { page, errors } = await phone.openPhone(context, session.served.url);
  await phone.waitForScene(page, MENU);
  await page.waitForTimeout(800);
  const audio = () => page.evaluate(() => window.Module.SDL2.audioContext.state);
  assert.equal(await page.evaluate(() => window.soundAskedFor), 0, 'no sound before the first tap');
  await phone.tapObject(page, MENU, 'BtnPlay');
  await phone.waitForScene(page, SEATS);
  await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 })
    .catch(async () => assert.fail(`sound did not start with the first tap (${await audio()})`));
  await page.waitForTimeout(800);
  await phone.seatRedAndStart(page);
  assert.equal((await eventsSince(page, 0))[0].colour, 'Red', 'Red plays first');
  assert.equal(await page.evaluate(() => window.tablorixScreenAwake), true, 'the screen is kept awake in a match');

  // Red plays as a person would until another colour has the turn.
  const all = await phone.playRed(page, (events) => {
    const roll = events.findIndex((e) => e.e === 'roll' && e.colour === 'Red');
    return roll >= 0 && events.slice(roll).some((e) => e.e === 'turn' && e.colour !== 'Red');
  });
  const roll = all.find((e) => e.e === 'roll' && e.colour === 'Red');
  assert.ok(roll && roll.d1 >= 1 && roll.d1 <= 6 && roll.d2 >= 1 && roll.d2 <= 6, 'Red rolled two dice');
  // The computers play on by themselves.
  await page.waitForFunction((n) => window.tablorixEvents.slice(n).some((e) => e.e === 'roll' && e.colour !== 'Red'), all.length, { timeout: 20000 });
  fs.writeFileSync(path.join(phone.repo, 'build/web-phone-match.png'), await page.screenshot());
  assert.deepEqual(errors, []);
  await context.close();
});

test('a match left by a reload is offered again, and from the keyboard alone it plays on, told aloud', async () => {
  const { context, page, errors } = await openOnMenu(800);
  await phone.tapObject(page, MENU, 'BtnPlay');
  await phone.waitForScene(page, SEATS);
  await page.waitForTimeout(800);
  await phone.seatRedAndStart(page);
  // The game's own sentence reaches the live region, and the match at rest is in local storage.
  await page.waitForFunction(() => document.getElementById('narration').textContent !== '', null, { timeout: 5000 });
  assert.equal(await page.textContent('#narration > :last-child'), 'Red: your turn, tap the dice');
  const saved = await page.evaluate(() => localStorage.getItem('tablorix-saved-match'));
  assert.match(saved ?? '', /^tablorix-match 2\n/, 'the match waiting for Red\'s roll is saved');

  await page.reload();
  await phone.waitForScene(page, MENU);
  await page.waitForTimeout(1500);
  // Play and Continue share the top row: the first Tab focuses Play, the next one Continue.
  for (const key of ['Tab', 'Tab', 'Enter']) {
    await page.keyboard.press(key);
    await page.waitForTimeout(200);
  }
  await phone.waitForScene(page, BOARD);
  // Every sentence the live region is given from here on.
  await page.evaluate(() => {
    window.heard = [];
    const region = document.getElementById('narration');
    new MutationObserver((records) => {
      for (const record of records) for (const line of record.addedNodes) window.heard.push(line.textContent);
    }).observe(region, { childList: true });
  });
  await page.waitForTimeout(1000);
  assert.deepEqual(await eventsSince(page, 0), [], 'the continued match waits for Red, as it was left');
  assert.equal(await page.textContent('#narration > :last-child'), 'Red: your turn, tap the dice', 'and says so');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => window.tablorixEvents.some((e) => e.e === 'roll'), null, { timeout: 5000 });
  const roll = (await eventsSince(page, 0)).find((e) => e.e === 'roll');
  assert.equal(roll.colour, 'Red', 'Space rolled Red\'s dice');
  await page.waitForFunction((sentence) => window.heard.includes(sentence), `Red rolled ${roll.d1} and ${roll.d2}`,
    { timeout: 5000 });
  assert.deepEqual(errors, []);
  await context.close();
});

test('the browser\'s back gesture and Escape are the game\'s back key, and the page stays', async () => {
  const { context, page, errors } = await openOnMenu(800);
  await phone.tapObject(page, MENU, 'BtnPlay');
  await phone.waitForScene(page, SEATS);
  await page.evaluate(() => history.back());
  await phone.waitForScene(page, MENU);
  assert.equal(page.url(), session.served.url, 'the step back stayed on the game');

  await page.waitForTimeout(800);
  await phone.tapObject(page, MENU, 'BtnPlay');
  await phone.waitForScene(page, SEATS);
  await page.keyboard.press('Escape');
  await phone.waitForScene(page, MENU);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a switch toggled before a reload is still toggled after it', async () => {
  const { context, page, errors } = await openOnMenu(1500);
  const sound = phone.objectPosition(MENU, 'BtnSound');
  const on = await shotAround(page, sound);
  await phone.tapWorld(page, sound);
  await page.waitForTimeout(800);
  const off = await shotAround(page, sound);
  assert.notDeepEqual(off, on, 'the tap switched the sound effects off');

  await page.reload();
  await phone.waitForScene(page, MENU);
  await page.waitForTimeout(1500);
  assert.deepEqual(await shotAround(page, sound), off, 'after the reload the switch is still off');

  // Damaged storage reads as a fresh install's preferences: the switch is back on, and nothing fails.
  await page.evaluate(() => localStorage.setItem('tablorix-preferences', 'GAME_MUSIC=1\u0000garbage'));
  await page.reload();
  await phone.waitForScene(page, MENU);
  await page.waitForTimeout(1500);
  assert.deepEqual(await shotAround(page, sound), on, 'damaged preferences start from the defaults');
  assert.deepEqual(errors, []);
  await context.close();
});

test('after one visit a reload with the network cut still opens the game', async () => {
  const context = await phoneContext();
  const { page, errors } = await phone.openPhone(context, session.served.url);
  await phone.waitForScene(page, MENU);
  await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  const failed = [];
  page.on('requestfailed', (request) => failed.push(request.url()));
  await page.reload();
  await phone.waitForScene(page, MENU);
  await page.waitForTimeout(500);
  assert.ok((await page.evaluate(() => window.tablorixFramesDrawn)) > 0, 'the menu is drawn offline');
  assert.deepEqual(failed, []);
  assert.deepEqual(errors, []);
  await context.close();
});
