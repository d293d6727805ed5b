'use strict';
// Drives the browser build in Debian's Chromium as a phone: a served build, a touch screen of about
// 390 × 844 at three pixels a point, taps at the places the game's own scene layout gives.
const { execFileSync } = require('node:child_process');
const { before, after } = require('node:test');
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { serve } = require('../serve.js');

const repo = path.resolve(__dirname, '../..');
const webBuild = process.env.TABLORIX_WEB_BUILD || path.join(repo, 'build/web');
const nodeGame = process.env.TABLORIX_NODE_GAME || path.join(repo, 'build/wasm/tablorix.js');

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Debian's Chromium: TABLORIX_CHROMIUM, else the first of the usual names on PATH.
function chromiumPath() {
  if (process.env.TABLORIX_CHROMIUM) return process.env.TABLORIX_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no Chromium found: install Debian\'s chromium or set TABLORIX_CHROMIUM');
}

async function launch() {
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

async function serveBuild() {
  if (!fs.existsSync(path.join(webBuild, 'index.html'))) throw new Error(`no web build in ${webBuild}: run make web`);
  const server = await serve(webBuild, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// The objects of scene `number` with their world positions, as the game itself dumps them.
const layouts = new Map();
function sceneLayout(number) {
  if (!layouts.has(number)) {
    const text = execFileSync('node', [nodeGame, '--headless', '--dump-scene', String(number)], { encoding: 'utf8' });
    const byName = new Map();
    for (const object of JSON.parse(text).objects) {
      const list = byName.get(object.name) || [];
      list.push(object);
      byName.set(object.name, list);
    }
    layouts.set(number, byName);
  }
  return layouts.get(number);
}

function objectPosition(scene, name, parent) {
  const found = (sceneLayout(scene).get(name) || []).filter((o) => parent === undefined || o.parent === parent);
  if (found.length !== 1) throw new Error(`scene ${scene} has ${found.length} objects named ${name}`);
  return { x: found[0].position[0], y: found[0].position[1] };
}

// The game draws a 720 × 1280 portrait design, 36 pixels a world unit around the origin, letterboxed
// into the page; this is where a world point lands in page coordinates.
function worldToPage(page, world) {
  const { width, height } = page.viewportSize();
  const scale = Math.min(width / 720, height / 1280);
  return {
    x: (width - 720 * scale) / 2 + scale * (360 + 36 * world.x),
    y: (height - 1280 * scale) / 2 + scale * (640 - 36 * world.y),
  };
}

async function tapWorld(page, world) {
  const at = worldToPage(page, world);
  await page.touchscreen.tap(at.x, at.y);
}

async function tapObject(page, scene, name, parent) {
  await tapWorld(page, objectPosition(scene, name, parent));
}

// A fresh phone page on the game, recording every console error and uncaught exception.
async function openPhone(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  return { page, errors };
}

async function waitForScene(page, scene, timeout = 15000) {
  await page.waitForFunction((n) => window.tablorixScene === n, scene, { timeout });
}

// The colours [r, g, b] of a PNG at the given pixels, read by the browser's own decoder in a page of
// its own.
async function samplePng(context, png, points) {
  const page = await context.newPage();
  try {
    return await page.evaluate(async ({ base64, points }) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context2d = canvas.getContext('2d');
      context2d.drawImage(image, 0, 0);
      return points.map(({ x, y }) => Array.from(context2d.getImageData(Math.round(x), Math.round(y), 1, 1).data.slice(0, 3)));
    }, { base64: png.toString('base64'), points });
  } finally {
    await page.close();
  }
}

const SEATS = 2, BOARD = 4;

// On the seat screen: Red becomes a person, the computers keep the other seats, each colour gets
// `pawns` pawns, and the match starts; it returns once the first turn is handed over.
async function seatRedAndStart(page, pawns = 4) {
  // The Normal computer → the Hard computer → empty → a person.
  for (let tap = 0; tap < 3; ++tap) {
    await tapObject(page, SEATS, 'SeatRed');
    await page.waitForTimeout(400);
  }
  await tapObject(page, SEATS, `Coins${pawns}`);
  await page.waitForTimeout(600);
  await tapObject(page, SEATS, 'BtnPlay');
  await page.waitForTimeout(1200); // the line-up slides in
  await tapObject(page, SEATS, 'BtnStart');
  await waitForScene(page, BOARD);
  await page.waitForFunction(() => window.tablorixEvents.some((e) => e.e === 'turn'));
}

// Where a person sees the die to tap on a pawn's chooser: the bubble stands above a pawn of the board's
// upper half and below one of the lower half, leaning outwards on a side arm; a die offered alone fills
// it, two sit side by side.
function chooserButton(pawn, [first, second]) {
  const centre = objectPosition(BOARD, 'BoardCentre');
  const dx = pawn.x - centre.x;
  const lean = Math.abs(dx) > Math.abs(pawn.y - centre.y) ? Math.sign(dx) * 0.7 : 0;
  const below = pawn.y < centre.y;
  const side = first && second ? -0.55 : 0;
  return { x: pawn.x + lean + side, y: pawn.y + (below ? -1.15 - 0.13 : 1.15 + 0.13) };
}

// Plays Red's turns on the board as a person does, by taps: the dice when they are offered, then the
// first marked pawn (in its yard, or on the board and then a die on its chooser). Returns once
// `done(events)` holds for the match events so far, or fails after `seconds`.
async function playRed(page, done, seconds = 60) {
  let seen = 0;
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    if (Date.now() > deadline) {
      const tail = (await page.evaluate(() => window.tablorixEvents)).slice(-4).map((e) => JSON.stringify(e));
      throw new Error(`the match stalled on Red's turn after ${tail.join(' ')}`);
    }
    const all = await page.evaluate(() => window.tablorixEvents);
    const fresh = all.slice(seen);
    seen = all.length;
    if (done(all)) return all;
    const last = fresh.filter((e) => e.colour === 'Red' && ['turn', 'again', 'dispatch', 'stop'].includes(e.e)).pop();
    if (!last) {
      await page.waitForTimeout(200);
      continue;
    }
    if (last.e === 'turn' || last.e === 'again') {
      await page.waitForTimeout(500);
      await tapObject(page, BOARD, 'DiceRed');
      await page.waitForFunction((n) => window.tablorixEvents.slice(n).some((e) => e.e === 'roll'), seen);
    } else if (last.e === 'dispatch') {
      const pawn = last.marks.findIndex(([one, two]) => one || two);
      if (pawn < 0) continue; // nothing to move: the turn passes by itself
      await page.waitForTimeout(600);
      const cell = last.cells.Red[pawn];
      if (cell <= 0) {
        await tapObject(page, BOARD, `RedPawn${pawn}`);
      } else {
        const tile = objectPosition(BOARD, String(cell));
        await tapWorld(page, tile);
        await page.waitForTimeout(500);
        await tapWorld(page, chooserButton(tile, last.marks[pawn]));
      }
    }
    await page.waitForTimeout(300);
  }
}

/** Serves the build and launches the browser before a file's tests, and closes both after them. */
function servedBrowser() {
  const session = {};
  before(async () => {
    session.served = await serveBuild();
    session.browser = await launch();
  });
  after(async () => {
    await session.browser?.close();
    session.served?.server.close();
  });
  return session;
}

module.exports = {
  PHONE, repo, webBuild, nodeGame, launch, serveBuild, servedBrowser, sceneLayout, objectPosition, worldToPage, tapWorld, tapObject,
  openPhone, waitForScene, samplePng, chooserButton, seatRedAndStart, playRed,
};
