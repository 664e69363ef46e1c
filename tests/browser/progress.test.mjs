// The player's progress lives in the browser's storage: a finished level's coins and level survive
// a reload, and a tab closed or reloaded while a save is on its way keeps the last saved state.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { interruptSave, openGame, readSummary, waitForSummary, waitUntilSaved, watchSaves } from './game-page.mjs';
import { launchBrowser, phoneAtOnePixel, serveDirectory, webBuildDir } from './harness.mjs';

const built = fs.existsSync(path.join(webBuildDir(), 'index.html'));
// Stage one takes the bot about half a minute of game time.
const levelTimeoutMs = 150_000;

const progressOf = (summary) => ({ level: summary.level, coins: summary.coins });

describe('progress kept in the browser', { skip: !built && `no web build in ${webBuildDir()} (make web)` }, () => {
  let server;
  let browser;
  let context;

  before(async () => {
    server = await serveDirectory(webBuildDir());
    browser = await launchBrowser();
    // One profile for the whole file: what one test saved, the next one finds.
    context = await browser.newContext(phoneAtOnePixel);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  let saved; // the progress the last completed save holds

  test("a finished level's coins and level survive a reload", async () => {
    const { page, problems } = await openGame(context, server.origin, { seed: 11, autoplay: true });
    await watchSaves(page);
    const fresh = await readSummary(page);
    assert.equal(fresh.level, 1, 'a new profile starts at level one');
    const finished = await waitForSummary(page, (s) => s.level >= 2, 'the bot to finish stage one', levelTimeoutMs, problems);
    assert.ok(finished.coins > 0, 'finishing a level pays coins');
    await waitUntilSaved(page);
    saved = progressOf(await readSummary(page));

    await page.reload();
    const reloaded = await waitForSummary(page, (s) => s.frame >= 1, 'the first frame after the reload');
    assert.deepEqual(progressOf(reloaded), saved);
    await page.close();

    // A tab closed and opened again finds it too.
    const { page: again } = await openGame(context, server.origin, {});
    assert.deepEqual(progressOf(await readSummary(again)), saved);
    assert.deepEqual(problems, []);
    await again.close();
  });

  // The tab goes away while the game pushes the save of its next finished level to storage: reloaded
  // from inside that save, or closed as it starts. What comes back is the save before or the one
  // being pushed, whole, and never a fresh start.
  for (const how of ['reloaded', 'closed']) {
    test(`a tab ${how} in the middle of a save keeps the last saved state`, async (t) => {
      if (!saved) {
        t.skip('needs the finished level of the test before');
        return;
      }
      const before = saved;
      const { page, problems } = await openGame(context, server.origin, { seed: 12, autoplay: true });
      await watchSaves(page);
      let closing = null;
      const interrupted = new Promise((resolve) => {
        interruptSave(page, {
          afterLevel: before.level,
          reload: how === 'reloaded',
          onSave: () => {
            if (how === 'closed') {
              closing = page.close({ runBeforeUnload: false });
            }
            resolve();
          },
        });
      });
      const reloaded = how === 'reloaded' ? page.waitForEvent('load', { timeout: levelTimeoutMs }) : null;
      let timer;
      const timedOut = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`no save of a finished level within ${levelTimeoutMs} ms: ${problems.join(' | ')}`)), levelTimeoutMs);
      });
      await Promise.race([interrupted, timedOut]).finally(() => clearTimeout(timer));
      await (closing ?? reloaded);

      const tab = how === 'reloaded' ? page : (await openGame(context, server.origin, {})).page;
      const after = progressOf(await waitForSummary(tab, (s) => s.frame >= 1, 'the first frame after it'));
      assert.ok(after.level === before.level || after.level === before.level + 1,
        `level ${after.level} after the interruption; the save before had ${before.level}`);
      if (after.level === before.level) {
        assert.equal(after.coins, before.coins, 'the save before, whole');
      } else {
        assert.ok(after.coins > before.coins, 'the new save, whole');
      }
      const files = await tab.evaluate(() => FS.readdir(globalThis.Module.dataDir ?? '/data'));
      assert.ok(!files.some((f) => f.includes('corrupt')), `no save set aside as corrupt: ${files.join(', ')}`);
      saved = after;
      await tab.close();
    });
  }
});
