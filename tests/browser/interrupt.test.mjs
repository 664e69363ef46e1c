// A phone ends a background tab without warning: a tab hidden and then closed while a result
// panel is up keeps the level's coins and its advance, so the player comes back at the next level.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { openGame, readSummary, waitForSummary, waitFrames } from './game-page.mjs';
import { launchBrowser, phoneAtOnePixel, serveDirectory, webBuildDir } from './harness.mjs';

const built = fs.existsSync(path.join(webBuildDir(), 'index.html'));
const fixtures = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures');

describe('a result kept when the tab goes', { skip: !built && `no web build in ${webBuildDir()} (make web)` }, () => {
  let server;
  let browser;
  let context;

  before(async () => {
    server = await serveDirectory(webBuildDir(), { '/fixtures/': fixtures });
    browser = await launchBrowser();
    context = await browser.newContext(phoneAtOnePixel);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  test('hidden and closed with the level-complete panel up, the next visit is at the next level', { timeout: 300_000 }, async () => {
    // One tap starts the run; running straight, the runner finishes stage one.
    const { page, problems } = await openGame(context, server.origin, { input: 'fixtures/straight-run.jsonl' });
    await waitForSummary(page, (s) => s.levelComplete, 'the level to end', 240_000, problems);
    await waitFrames(page, 80); // the panel is up a second after the end
    const before = await readSummary(page);
    assert.deepEqual({ level: before.level, coins: before.coins }, { level: 1, coins: 0 }, 'nothing paid yet');

    // The tab goes to the background, and then away with its unload handlers run.
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
      return globalThis.Module.whenSaved();
    });
    await page.close({ runBeforeUnload: true });

    const { page: again } = await openGame(context, server.origin);
    const back = await readSummary(again);
    assert.equal(back.level, 2, 'back at the next level');
    assert.ok(back.coins > 0, `the level's coins are kept: ${back.coins}`);
    assert.deepEqual(problems, []);
    await again.close();
  });
});
