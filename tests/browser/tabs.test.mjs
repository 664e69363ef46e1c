// Two tabs of the game in one browser: one plays, the other says so and can take the game over;
// a tab that lost the game never writes over the progress of the one that has it.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { gameUrl, openGame, readSummary, storeProgress, waitForSummary, waitFrames } from './game-page.mjs';
import { launchBrowser, phoneAtOnePixel, serveDirectory, webBuildDir } from './harness.mjs';

const built = fs.existsSync(path.join(webBuildDir(), 'index.html'));
const progressOf = (summary) => ({ level: summary.level, coins: summary.coins });
const elsewhere = (page) => page.getByText('Playing in another tab');

describe('two tabs of the game', { skip: !built && `no web build in ${webBuildDir()} (make web)` }, () => {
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

  test('one tab plays, another takes it over with its button, and the tab left behind never writes', { timeout: 180_000 }, async () => {
    const context = await browser.newContext(phoneAtOnePixel);
    const stored = { level: 3, coins: 376 };
    await storeProgress(context, server.origin, stored);
    const { page: first, problems } = await openGame(context, server.origin);

    const second = await context.newPage();
    await second.goto(gameUrl(server.origin));
    await elsewhere(second).waitFor({ state: 'visible', timeout: 30_000 });
    assert.equal(await readSummary(second).catch(() => null), null, 'the game does not start in the second tab');
    await waitFrames(first, 5);

    await second.getByRole('button', { name: 'Play here' }).tap();
    const taken = await waitForSummary(second, (s) => s.frame >= 1, 'the game in the second tab', 60_000);
    assert.deepEqual(progressOf(taken), stored);
    await elsewhere(first).waitFor({ state: 'visible', timeout: 30_000 });
    const stoppedAt = (await readSummary(first)).frame;
    await waitFrames(second, 10);
    assert.equal((await readSummary(first)).frame, stoppedAt, 'the first tab stopped');

    // What the first tab still holds in memory goes nowhere: its write is refused.
    const refused = await first.evaluate(
      () =>
        new Promise((resolve) => {
          const prefs = JSON.parse(globalThis.Module.readTextFile('/data/prefs.json'));
          prefs.ints.CurrentLevel = 2;
          prefs.ints.CoinCount = 168;
          FS.writeFile('/data/prefs.json', JSON.stringify(prefs));
          FS.syncfs(false, (error) => resolve(error ? error.name : null));
        }),
    );
    assert.equal(refused, 'ClaimedElsewhere');

    // Its own button brings the game back there, with the stored progress.
    await first.getByRole('button', { name: 'Play here' }).tap();
    const back = await waitForSummary(first, (s) => s.frame >= 1, 'the game back in the first tab', 60_000);
    assert.deepEqual(progressOf(back), stored);
    await elsewhere(second).waitFor({ state: 'visible', timeout: 30_000 });

    // A tab that waits starts by itself when the one that plays is closed.
    const third = await context.newPage();
    await third.goto(gameUrl(server.origin));
    await elsewhere(third).waitFor({ state: 'visible', timeout: 30_000 });
    await first.close();
    const alone = await waitForSummary(third, (s) => s.frame >= 1, 'the game in the third tab', 60_000);
    assert.deepEqual(progressOf(alone), stored);
    assert.deepEqual(problems, []);
    await context.close();
  });
});
