'use strict';
// The command line built for node plays the same matches as the desktop build: for the same seed and
// seats, `--headless --events` files are equal byte for byte.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { repo, nodeGame } = require('./phone.js');

const desktopGame = process.env.TABLORIX_DESKTOP_GAME || path.join(repo, 'build/dev/tablorix');

// Computers only, a person with computers, two people, and a person against one computer with empty seats.
const runs = [
  { seats: 'cpu,cpu,cpu,cpu', seed: 1, matches: 3 },
  { seats: 'user,cpu,none,cpu', seed: 7, matches: 2 },
  { seats: 'user,user,cpu,none', seed: 42, matches: 2 },
  { seats: 'none,user,none,cpu', seed: 90210, matches: 1 },
];

test('node and desktop builds write the same event files for the same seeds and seats', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tablorix-parity-'));
  try {
    for (const { seats, seed, matches } of runs) {
      const args = ['--headless', '--seats', seats, '--seed', String(seed), '--matches', String(matches)];
      const fromNode = path.join(folder, `node-${seed}.jsonl`);
      const fromDesktop = path.join(folder, `desktop-${seed}.jsonl`);
      execFileSync('node', [nodeGame, ...args, '--events', fromNode], { stdio: 'ignore' });
      execFileSync(desktopGame, [...args, '--events', fromDesktop], { stdio: 'ignore' });
      const a = fs.readFileSync(fromNode);
      const b = fs.readFileSync(fromDesktop);
      const ends = b.toString().split('\n').filter((line) => line.includes('"e":"end"')).length;
      assert.equal(ends, matches, `${seats} seed ${seed}: every match was played to its end`);
      assert.ok(a.equals(b), `${seats} seed ${seed}: the event files differ`);
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
