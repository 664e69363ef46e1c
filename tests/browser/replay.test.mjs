// The browser runs the same game as the desktop: a seeded run with a recorded input ends in the
// same state in both.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { openGame, waitForSummary } from './game-page.mjs';
import { launchBrowser, nativeSummary, phoneAtOnePixel, serveDirectory, webBuildDir } from './harness.mjs';

const built = fs.existsSync(path.join(webBuildDir(), 'index.html'));
const fixtures = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures');

describe('the browser and the native build', { skip: !built && `no web build in ${webBuildDir()} (make web)` }, () => {
  let server;
  let browser;

  before(async () => {
    server = await serveDirectory(webBuildDir(), { '/fixtures/': fixtures });
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  // A tap, a run straight through a column of balls, a steer right, and one left held to the end.
  test('a seeded run with a recorded input ends with the same summary, final state and prefs.json', async () => {
    const frames = 300;
    const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'jr-replay-'));
    const native = nativeSummary([
      '--seed', '7', '--frames', String(frames), '--data-dir', dataDir,
      // Input positions are fractions of the screen, but steering is measured in pixels.
      '--width', String(phoneAtOnePixel.viewport.width), '--height', String(phoneAtOnePixel.viewport.height),
      '--input', path.join(fixtures, 'steer.jsonl'),
    ]);
    const nativePrefs = JSON.parse(fs.readFileSync(path.join(dataDir, 'prefs.json'), 'utf8'));
    fs.rmSync(dataDir, { recursive: true, force: true });
    assert.ok(native.ringBalls > 0 && Math.abs(native.runnerX) > 0.1, `the script plays: ${JSON.stringify(native)}`);

    const context = await browser.newContext(phoneAtOnePixel);
    // --summary as the native run has it, with the last frame's state hash.
    const { page, problems } = await openGame(context, server.origin, {
      seed: 7,
      frames,
      summary: true,
      input: 'fixtures/steer.jsonl',
    });
    const web = await waitForSummary(page, (s) => s.frame >= frames, `frame ${frames}`, 120_000, problems);
    // The last frame's whole state is compared bit for bit (stateHash). The trail through every
    // frame's hash is not: on a few frames of this run (125 to 158) the builds' object transforms
    // part in their last bits and agree again on the next frame.
    const withoutTrail = ({ stateTrail, ...rest }) => rest;
    assert.ok(native.stateHash, `the native summary has the state hash: ${JSON.stringify(native)}`);
    assert.deepEqual(withoutTrail(web), withoutTrail(native));
    const webPrefs = await page.evaluate(() =>
      JSON.parse(FS.readFile(`${globalThis.Module.dataDir ?? '/data'}/prefs.json`, { encoding: 'utf8' })),
    );
    assert.deepEqual(webPrefs, nativePrefs);
    assert.deepEqual(problems, []);
    await context.close();
  });
});
