// What goes wrong in a browser is told on the page, and loses no progress: a refused setting in
// the address, a browser that keeps no storage, storage that is full or cannot be read.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { gameUrl, openGame, readSummary, storeProgress, waitForSummary, waitUntilSaved } from './game-page.mjs';
import { launchBrowser, phoneAtOnePixel, serveDirectory, webBuildDir } from './harness.mjs';

const built = fs.existsSync(path.join(webBuildDir(), 'index.html'));
const progressOf = (summary) => ({ level: summary.level, coins: summary.coins });
const noticeText = (page) => page.evaluate(() => {
  const notice = document.getElementById('notice');
  return notice && !notice.classList.contains('hidden') ? notice.textContent : '';
});
const waitForNotice = (page, pattern) =>
  page.waitForFunction(
    (source) => {
      const notice = document.getElementById('notice');
      return !notice.classList.contains('hidden') && new RegExp(source).test(notice.textContent);
    },
    pattern.source,
    { timeout: 30_000 },
  );

describe('faults told on the page', { skip: !built && `no web build in ${webBuildDir()} (make web)` }, () => {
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

  test('a refused setting in the address is shown on the page, not left at "Starting..."', async () => {
    const context = await browser.newContext(phoneAtOnePixel);
    const cases = [
      { query: { seed: 'abc' }, says: /seed.*abc/ },
      { query: { frames: -1 }, says: /frames.*-1/ },
      { query: { input: '../../x' }, says: /input=\.\.\/\.\.\/x.*404/ },
    ];
    for (const { query, says } of cases) {
      const page = await context.newPage();
      await page.goto(gameUrl(server.origin, query));
      const message = page.locator('#message');
      await message.waitFor({ state: 'visible', timeout: 30_000 });
      const text = await message.textContent();
      assert.match(text, /could not start/, JSON.stringify(query));
      assert.match(text, says, JSON.stringify(query));
      assert.ok(await page.locator('#loading').isHidden(), 'the loading screen is gone');
      await page.close();
    }
    await context.close();
  });

  test('without IndexedDB the game plays, with a notice that progress will not be kept', async () => {
    const context = await browser.newContext(phoneAtOnePixel);
    await context.addInitScript(() => {
      Object.defineProperty(globalThis, 'indexedDB', { get: () => undefined, configurable: true });
    });
    const { page, problems } = await openGame(context, server.origin, { autoplay: true });
    assert.match(await noticeText(page), /progress will not be kept/);
    await waitForSummary(page, (s) => s.gameStart, 'the bot to start the run', 60_000, problems);
    await waitUntilSaved(page);
    assert.deepEqual(problems, []);
    await context.close();
  });

  // The profile holds level 3 with 376 coins. Writes to storage fail as on a full device, then
  // succeed; reads fail once, as the visit starts.
  test('full or unreadable storage: the player is told, saves are retried, stored progress is never replaced by less', { timeout: 180_000 }, async () => {
    const context = await browser.newContext(phoneAtOnePixel);
    const stored = { level: 3, coins: 376 };
    const messages = await storeProgress(context, server.origin, stored);
    // The engine's info lines are the console's info, not its warnings.
    assert.ok(messages.some((m) => m.type === 'info' && m.text.startsWith('juggle-runner info')), JSON.stringify(messages));
    assert.ok(!messages.some((m) => m.type !== 'info' && m.text.startsWith('juggle-runner info')), JSON.stringify(messages));

    // Full: every put fails until the test frees the storage.
    const full = await context.newPage();
    await full.addInitScript(() => {
      globalThis.jrStorageFull = true;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (globalThis.jrStorageFull) {
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        }
        return put.apply(this, args);
      };
    });
    const problems = [];
    full.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
    await full.goto(gameUrl(server.origin, { autoplay: true }));
    const playing = await waitForSummary(full, (s) => s.gameStart, 'the bot to start the run', 60_000, problems);
    assert.deepEqual(progressOf(playing), stored);
    await waitForNotice(full, /storage is full/);
    assert.ok(problems.length > 0 && problems.every((p) => /could not be saved/.test(p)), problems.join(' | '));
    const events = await full.evaluate(() => globalThis.Module.readTextFile('/data/events.jsonl'));
    assert.match(events, /level_started/, 'the run wrote its events');
    await full.evaluate(() => {
      globalThis.jrStorageFull = false;
    });
    await waitUntilSaved(full);
    await waitForNotice(full, /saved again/);
    await full.close();

    // Unreadable as the visit starts: the game plays afresh and writes nothing over what is stored.
    const unreadable = await context.newPage();
    await unreadable.addInitScript(() => {
      const open = IDBIndex.prototype.openKeyCursor;
      let failures = 1;
      IDBIndex.prototype.openKeyCursor = function (...args) {
        if (failures-- > 0) {
          throw new DOMException('The read failed.', 'UnknownError');
        }
        return open.apply(this, args);
      };
    });
    await unreadable.goto(gameUrl(server.origin, { autoplay: true }));
    const afresh = await waitForSummary(unreadable, (s) => s.gameStart, 'the bot to start the run', 60_000);
    assert.equal(afresh.level, 1, 'with nothing read the game starts at level one');
    await waitForNotice(unreadable, /could not be read/);
    await waitUntilSaved(unreadable);
    await unreadable.close();

    const { page: later } = await openGame(context, server.origin);
    assert.deepEqual(progressOf(await readSummary(later)), stored, 'the stored progress is all there');
    const kept = await later.evaluate(() => globalThis.Module.readTextFile('/data/events.jsonl'));
    assert.match(kept, /level_started/, 'what the game wrote while the storage was full was stored once it was not');
    await context.close();
  });
});
