// The page on a phone's screen: the HUD keeps out of a notch and a home bar (the page hands the
// safe-area insets to the game), and on a phone turned on its side the shop fits the screen, so
// its CLOSE is in reach and closing it lets the run go on.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { openGame, readSummary, tap, waitForSummary, waitFrames } from './game-page.mjs';
import { launchBrowser, phoneAtOnePixel, serveDirectory, webBuildDir } from './harness.mjs';

const built = fs.existsSync(path.join(webBuildDir(), 'index.html'));

// CSS pixels per unit of the HUD's canvas: a 1080 x 1920 reference scaled by the geometric mean
// of the width and height ratios, the same on a phone upright and on its side.
function cssPerUnit(viewport) {
  return Math.sqrt((viewport.width / 1080) * (viewport.height / 1920));
}

// Past the opening curtain, which holds the buttons for its first frames.
async function openPastTheCurtain(context, origin) {
  const game = await openGame(context, origin, { seed: 5 });
  await waitForSummary(game.page, (s) => s.frame >= 120, 'the curtain to open');
  return game;
}

describe('the page on a phone\'s screen', { skip: !built && `no web build in ${webBuildDir()} (make web)` }, () => {
  let server;
  let browser;

  before(async () => {
    server = await serveDirectory(webBuildDir());
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  test('the HUD keeps out of the notch and the home bar', async () => {
    const context = await browser.newContext(phoneAtOnePixel);
    try {
      // A notch of 47 and a home bar of 34 CSS pixels, as an iPhone upright reports them.
      await context.addInitScript(() => {
        document.addEventListener('DOMContentLoaded', () => {
          const style = document.createElement('style');
          style.textContent = '#safe-area { padding: 47px 0 34px 0 !important; }';
          document.head.appendChild(style);
        });
      });
      const { page: game, problems } = await openPastTheCurtain(context, server.origin);
      const insets = await game.evaluate(() => globalThis.Module.safeInsetsInUse);
      assert.deepEqual(insets, [0, 47, 0, 34], 'the game uses the page\'s insets');

      // LOOKS sits 400 units below the top of the safe area, on the left; a finger on where it
      // is with the notch (below where it would be without) opens it and pauses the run.
      const unit = cssPerUnit(phoneAtOnePixel.viewport);
      await tap(game, 150 * unit, 47 + 420 * unit);
      const summary = await waitForSummary(game, (s) => s.pause || s.gameStart, 'the tap', 10_000);
      assert.equal(summary.gameStart, false, 'the tap landed on LOOKS, not on the track');
      assert.equal(summary.pause, true, 'LOOKS is open');
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('on a phone on its side the shop fits the screen and its CLOSE lets the run go on', async () => {
    const onItsSide = { ...phoneAtOnePixel, viewport: { width: 844, height: 390 } };
    const context = await browser.newContext(onItsSide);
    try {
      const { page, problems } = await openPastTheCurtain(context, server.origin);
      const { width, height } = onItsSide.viewport;
      const unit = cssPerUnit(onItsSide.viewport);
      // The cart: top right, 100 units in from the right edge and 370 down.
      await tap(page, width - 100 * unit, 370 * unit);
      await waitForSummary(page, (s) => s.pause, 'the shop to open', 10_000);
      // The shop is 1560 units tall on a canvas of 979: it shrinks to the screen less a margin
      // of 16 units on each side, and its CLOSE, 700 units below its middle, comes with it.
      const shrink = (height / unit - 32) / 1560;
      await tap(page, width / 2, height / 2 + 700 * shrink * unit);
      const summary = await waitForSummary(page, (s) => !s.pause, 'the shop to close', 10_000);
      assert.equal(summary.gameStart, false);
      await waitFrames(page, 2);
      assert.equal((await readSummary(page)).pause, false);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
