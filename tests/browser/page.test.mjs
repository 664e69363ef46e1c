// The page on a phone: it loads cleanly, shows the track and the HUD, and a finger plays it.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { openGame, putFingerDown, readSummary, tap, waitForSummary, waitFrames } from './game-page.mjs';
import { launchBrowser, nativeScreenshot, phone, phoneAtOnePixel, serveDirectory, webBuildDir } from './harness.mjs';
import { colourHistograms, describe as describeColours, overlap } from './pixels.mjs';

const built = fs.existsSync(path.join(webBuildDir(), 'index.html'));

describe('the page on a phone', { skip: !built && `no web build in ${webBuildDir()} (make web)` }, () => {
  let server;
  let browser;
  let context;

  before(async () => {
    server = await serveDirectory(webBuildDir());
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });
  // Every test starts from a fresh browser profile: no saved progress.
  const freshContext = async (device = phone) => {
    await context?.close();
    context = await browser.newContext(device);
    return context;
  };

  test('loads and runs its frames with no console error', async () => {
    const { page, problems } = await openGame(await freshContext(), server.origin, { seed: 3 });
    await waitFrames(page, 10);
    assert.deepEqual(problems, []);
    const summary = await readSummary(page);
    assert.equal(summary.gameStart, false, 'the run waits for the first tap');
    const canvas = await page.evaluate(() => {
      const c = document.querySelector('canvas');
      return {
        width: c.width,
        height: c.height,
        dpr: devicePixelRatio,
        cssWidth: c.clientWidth,
        cssHeight: c.clientHeight,
        ratio: globalThis.Module.canvasPixelRatio,
      };
    });
    assert.equal(canvas.cssWidth, phone.viewport.width, 'the canvas fills the viewport');
    assert.equal(canvas.cssHeight, phone.viewport.height, 'the canvas fills the viewport');
    // With a GPU the canvas holds one pixel per device pixel; where WebGL draws in software (as
    // in headless Chromium) at most one per CSS pixel, fewer while frames are slow. The page says
    // which, and the canvas is sized by it.
    const { ratio } = canvas;
    assert.ok(typeof ratio === 'number' && ratio > 0 && ratio <= canvas.dpr, `pixels per CSS pixel: ${ratio}`);
    assert.equal(canvas.width, Math.round(canvas.cssWidth * ratio), `drawn at ${ratio} pixels per CSS pixel`);
    assert.equal(canvas.height, Math.round(canvas.cssHeight * ratio), `drawn at ${ratio} pixels per CSS pixel`);
  });

  // The native build renders the same frame as a reference, so the colours follow the game's look
  // rather than numbers copied into this test.
  test('shows the track in the middle and the HUD in the top band, as the native build does', async () => {
    const { page } = await openGame(await freshContext(), server.origin, { seed: 3 });
    await waitForSummary(page, (s) => s.frame >= 40, 'frame 40');
    const shot = await page.screenshot({ scale: 'css' });
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'jr-shot-'));
    const reference = nativeScreenshot(
      ['--seed', '3', '--data-dir', dir, '--width', String(phone.viewport.width), '--height', String(phone.viewport.height)],
      40,
      path.join(dir, 'native.png'),
    );
    fs.writeFileSync(path.join(dir, 'browser.png'), shot);

    const regions = [
      { name: 'track', x0: 0.3, y0: 0.35, x1: 0.7, y1: 0.6 },
      { name: 'HUD', x0: 0, y0: 0, x1: 1, y1: 0.1 },
    ];
    const [browserTrack, browserHud] = await colourHistograms(browser, shot, regions);
    const [nativeTrack, nativeHud] = await colourHistograms(browser, reference, regions);
    const detail = (what, b, n) =>
      `${what}: browser ${describeColours(b)}; native ${describeColours(n)} (screenshots in ${dir})`;
    assert.ok(overlap(browserTrack, nativeTrack) > 0.6, detail('the track', browserTrack, nativeTrack));
    assert.ok(overlap(browserHud, nativeHud) > 0.6, detail('the HUD', browserHud, nativeHud));
    // And the two bands differ, so a canvas of one flat colour cannot pass.
    assert.ok(overlap(browserTrack, browserHud) < 0.5, detail('track against HUD', browserTrack, browserHud));
    fs.rmSync(dir, { recursive: true, force: true });
  });

  // One stroke right and back left, held, within the first frames of the run: steered far or for
  // long the runner meets the obstacles beside the lane, and on a slow software renderer every
  // frame covers more of the track (here drawn one pixel per CSS pixel to keep the frames coming).
  test('a tap starts the run and a drag steers the runner', async () => {
    const { page, problems } = await openGame(await freshContext(phoneAtOnePixel), server.origin, { seed: 3 });
    await waitFrames(page, 10);
    const { width, height } = phoneAtOnePixel.viewport;
    const centre = { x: width / 2, y: height * 0.7 };
    await tap(page, centre.x, centre.y);
    const started = await waitForSummary(page, (s) => s.gameStart, 'the run to start');
    assert.equal(started.gameOver, false);

    const finger = await putFingerDown(page, centre);
    await finger.moveTo({ x: centre.x + width * 0.05, y: centre.y });
    const right = await readSummary(page);
    await finger.moveTo({ x: centre.x - width * 0.05, y: centre.y }, 4);
    const left = await readSummary(page);
    await finger.lift();
    for (const s of [right, left]) {
      assert.equal(s.gameOver, false, `the run goes on: ${JSON.stringify(s)}`);
    }
    assert.ok(right.runnerX > started.runnerX + 0.3, `a drag to the right moves the runner right (${started.runnerX} -> ${right.runnerX})`);
    assert.ok(left.runnerX < right.runnerX - 0.3, `and back to the left, left (${right.runnerX} -> ${left.runnerX})`);
    assert.ok(left.runnerZ > started.runnerZ, 'the runner runs on by itself');
    assert.deepEqual(problems, []);
  });
  // Several fingers through the touch events a phone sends: the finger that steers keeps
  // steering whatever another does, and when it lifts while another is down, that one steers.
  test('a second finger neither breaks the steering nor is left without it', async () => {
    const { page, problems } = await openGame(await freshContext(phoneAtOnePixel), server.origin, { seed: 3 });
    await waitFrames(page, 10);
    const { width, height } = phoneAtOnePixel.viewport;
    const centre = { x: width / 2, y: height * 0.7 };
    await tap(page, centre.x, centre.y);
    await waitForSummary(page, (s) => s.gameStart, 'the run to start');
    const cdp = await page.context().newCDPSession(page);
    const touch = async (type, points, frames = 1) => {
      await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
      await waitFrames(page, frames);
    };
    const first = (dx) => ({ x: centre.x + dx, y: centre.y, id: 1 });
    const second = (dx) => ({ x: centre.x + dx, y: centre.y - 150, id: 2 });
    const step = width * 0.05;

    // A touchEnd that names a point lifts that finger alone.
    await touch('touchStart', [first(0)], 2);
    await touch('touchStart', [first(0), second(0)], 2);
    await touch('touchEnd', [second(0)], 2);
    const before = await readSummary(page);
    for (let i = 1; i <= 3; ++i) {
      await touch('touchMove', [first((step * i) / 3)]);
    }
    await waitFrames(page, 5);
    const steered = await readSummary(page);
    assert.ok(steered.runnerX > before.runnerX + 0.3,
      `the first finger steers on after a second touched and lifted (${before.runnerX} -> ${steered.runnerX})`);

    await touch('touchStart', [first(step), second(0)], 2);
    await touch('touchEnd', [first(step)], 3); // the second finger is still down
    const handed = await readSummary(page);
    for (let i = 1; i <= 4; ++i) {
      await touch('touchMove', [second((-2 * step * i) / 4)]);
    }
    await waitFrames(page, 5);
    const left = await readSummary(page);
    await touch('touchEnd', [second(-2 * step)]);
    await cdp.detach();
    assert.ok(left.runnerX < handed.runnerX - 0.3,
      `the finger still down steers once the first lifts (${handed.runnerX} -> ${left.runnerX})`);
    for (const s of [steered, handed, left]) {
      assert.equal(s.gameOver, false, `the run goes on: ${JSON.stringify(s)}`);
    }
    assert.deepEqual(problems, []);
  });
});
