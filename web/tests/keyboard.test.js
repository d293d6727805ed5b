'use strict';
// A screen-reader user sets up and plays a match from the keyboard alone: the canvas holds the focus
// from the start, and every focus move and change is told in the live region.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const phone = require('./phone.js');

const MENU = 1, SEATS = 2, RULES = 3, BOARD = 4;

const session = phone.servedBrowser();

const lastTold = (page) => page.evaluate(() => document.getElementById('narration').lastElementChild?.textContent);

// Presses a key as a person does and returns what the live region says then.
async function press(page, key) {
  await page.keyboard.press(key);
  await page.waitForTimeout(150);
  return lastTold(page);
}

// Tabs on until the live region tells `wanted` (a string or a pattern), at most `limit` presses.
async function tabTo(page, wanted, limit = 30) {
  const told = [];
  const start = Date.now();
  for (let i = 0; i < limit; ++i) {
    const said = await press(page, 'Tab');
    told.push(said);
    if (typeof wanted === 'string' ? said === wanted : wanted.test(said ?? '')) return said;
  }
  assert.fail(`Tab never reached ${wanted}; it told ${told.join(' | ')}`);
}

test('from the keyboard alone a match is set up and a pawn played, every step told', async () => {
  const context = await session.browser.newContext({ ...phone.PHONE, hasTouch: false, isMobile: false });
  await context.addInitScript(() => {
    if (!localStorage.getItem('tablorix-preferences')) {
      localStorage.setItem('tablorix-preferences', 'tablorix-preferences 1\nComputerSpeed=2\n');
    }
  });
  const { page, errors } = await phone.openPhone(context, `${session.served.url}?seed=9`);
  await phone.waitForScene(page, MENU);
  await page.waitForTimeout(1000);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas', 'the canvas has the focus at start');

  // The rules screen: a switch is told with its state, and told again once Enter flips it.
  assert.equal(await tabTo(page, 'Rules button'), 'Rules button');
  await press(page, 'Enter');
  await phone.waitForScene(page, RULES);
  await page.waitForTimeout(600);
  const before = await tabTo(page, /^Show the safe cells: (on|off)$/);
  await press(page, 'Enter');
  await page.waitForTimeout(300);
  assert.equal(await lastTold(page), before.endsWith('on') ? 'Show the safe cells: off' : 'Show the safe cells: on');
  await press(page, 'Escape');
  await phone.waitForScene(page, MENU);
  await page.waitForTimeout(800);

  // The seat screen: Red becomes a person, one pawn each, then Play and Start.
  await tabTo(page, 'Play button');
  await press(page, 'Enter');
  await phone.waitForScene(page, SEATS);
  await page.waitForTimeout(800);
  await tabTo(page, 'Red seat: Normal computer');
  for (const next of ['Red seat: Hard computer', 'Red seat: empty', 'Red seat: person']) {
    await press(page, 'Enter');
    await page.waitForTimeout(300);
    assert.equal(await lastTold(page), next);
  }
  await tabTo(page, '1 pawn');
  await press(page, 'Enter');
  await page.waitForTimeout(300);
  assert.equal(await lastTold(page), '1 pawn, chosen');
  await tabTo(page, 'Play button');
  await press(page, 'Enter');
  await page.waitForTimeout(1200); // the line-up slides in
  await tabTo(page, /^Start/);
  await press(page, 'Enter');
  await phone.waitForScene(page, BOARD);

  // Red's turns: Space rolls; a pawn that may move is told as the focus reaches it, and Enter plays it.
  const deadline = Date.now() + 45000;
  let seen = 0;
  for (;;) {
    assert.ok(Date.now() < deadline, 'no Red pawn could move in time');
    const all = await page.evaluate(() => window.tablorixEvents);
    const last = all.slice(seen).filter((e) => e.colour === 'Red' && ['turn', 'again', 'dispatch'].includes(e.e)).pop();
    seen = all.length;
    if (!last) {
      await page.waitForTimeout(200);
      continue;
    }
    if (last.e !== 'dispatch') {
      await page.waitForTimeout(400);
      await press(page, 'Space');
      continue;
    }
    if (!last.marks[0][0] && !last.marks[0][1]) continue; // nothing to move: the turn passes
    const cell = last.cells.Red[0];
    const said = await press(page, 'Tab');
    if (cell <= 0) assert.equal(said, 'Pawn 1 in its yard, can come out');
    else assert.match(said, new RegExp(`^Pawn 1 on cell ${cell}, can move \\d+( or \\d+)?$`));
    await press(page, 'Enter');
    if (cell > 0) {
      await page.waitForTimeout(400);
      assert.match(await lastTold(page), /^Move by \d+$/, 'the focus follows into the chooser');
      await press(page, 'Enter');
    }
    await page.waitForFunction((n) => window.tablorixEvents.slice(n).some((e) => e.colour === 'Red' &&
      (e.e === 'stop' || e.e === 'enter')), seen, { timeout: 10000 });
    break;
  }
  assert.deepEqual(errors, []);
  await context.close();
});
