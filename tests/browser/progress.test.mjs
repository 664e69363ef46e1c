// The player's progress lives in the browser's storage: a finished level's coins and level survive
// a reload and a closed tab, and a tab closed or reloaded while a save is on its way keeps the last
// saved state.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  interruptNextSave,
  openGame,
  readPrefs,
  readSummary,
  tap,
  waitForSummary,
  waitFrames,
  waitUntilSaved,
} from './game-page.mjs';
import { launchBrowser, phoneAtOnePixel, serveDirectory, webBuildDir } from './harness.mjs';

const built = fs.existsSync(path.join(webBuildDir(), 'index.html'));
// Stage one takes the bot about 1500 frames; the software renderer may draw only a few a second.
const levelTimeoutMs = 400_000;
// Where the settings gear and the panel's sound switch sit on this phone, in CSS pixels.
const gear = { x: 350, y: 103 };
const soundSwitch = { x: 127, y: 378 };

const progressOf = (summary) => ({ level: summary.level, coins: summary.coins });
const soundOf = (prefs) => prefs.ints.SoundStatus ?? 1;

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

  let saved = null; // the progress the profile holds

  test("a finished level's coins and level survive a reload and a closed tab", { timeout: levelTimeoutMs + 60_000 }, async () => {
    const { page, problems } = await openGame(context, server.origin, { autoplay: true });
    assert.equal((await readSummary(page)).level, 1, 'a new profile starts at level one');
    const finished = await waitForSummary(page, (s) => s.level >= 2, 'the bot to finish stage one', levelTimeoutMs, problems);
    assert.ok(finished.coins > 0, 'finishing a level pays coins');
    await page.evaluate(() => globalThis.Module.whenSaved());
    saved = progressOf(await readSummary(page));

    await page.goto(page.url().replace('?autoplay', ''));
    const reloaded = await waitForSummary(page, (s) => s.frame >= 1, 'the first frame after the reload');
    assert.deepEqual(progressOf(reloaded), saved);
    await page.close();

    const { page: again } = await openGame(context, server.origin);
    assert.deepEqual(progressOf(await readSummary(again)), saved);
    assert.deepEqual(problems, []);
    await again.close();
  });

  // A switch in the settings saves at once: the tab goes away while that save is on its way to
  // storage. Just as the save starts, what comes back is the save before it or the new one, whole;
  // with the save's write open in storage, the save before it. The progress is there either way.
  const interruptions = [
    { how: 'reloaded', when: 'as a save starts', whileWriting: false },
    { how: 'closed', when: 'as a save starts', whileWriting: false },
    { how: 'reloaded', when: 'while a save is being written', whileWriting: true },
    { how: 'closed', when: 'while a save is being written', whileWriting: true },
  ];
  for (const { how, when, whileWriting } of interruptions) {
    test(`a tab ${how} ${when} keeps the last saved state`, async (t) => {
      if (!saved) {
        t.skip('needs the finished level of the test before');
        return;
      }
      const { page, problems } = await openGame(context, server.origin);
      await waitFrames(page, 5);
      await tap(page, gear.x, gear.y);
      const settingsOpen = await waitFrames(page, 10);
      // The tap opened the settings (it did not start the run), so the sound switch's save
      // below is the one interrupted.
      assert.equal(settingsOpen.pause, true, 'the gear opened the settings');
      assert.equal(settingsOpen.gameStart, false, 'the tap on the gear started no run');
      await waitUntilSaved(page);
      const soundBefore = soundOf(await readPrefs(page));

      let gone = null;
      const interrupted = new Promise((resolve) => {
        interruptNextSave(page, {
          reload: how === 'reloaded',
          whileWriting,
          onSave: () => {
            gone = how === 'closed' ? page.close({ runBeforeUnload: false }) : page.waitForEvent('load');
            resolve();
          },
        }).then(() => tap(page, soundSwitch.x, soundSwitch.y));
      });
      let timer;
      const noSave = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`the sound switch started no save: ${problems.join(' | ')}`)), 60_000);
      });
      await Promise.race([interrupted, noSave]).finally(() => clearTimeout(timer));
      await gone;

      const tab = how === 'reloaded' ? page : (await openGame(context, server.origin)).page;
      const after = await waitForSummary(tab, (s) => s.frame >= 1, 'the first frame after it');
      assert.deepEqual(progressOf(after), saved, 'the progress saved before is all there');
      const prefs = await readPrefs(tab);
      assert.ok(prefs, 'prefs.json is there and whole');
      const kept = whileWriting ? [soundBefore] : [soundBefore, 1 - soundBefore];
      assert.ok(kept.includes(soundOf(prefs)), `sound switch ${soundOf(prefs)}, before ${soundBefore}`);
      const files = await tab.evaluate(() => FS.readdir('/data'));
      assert.ok(!files.some((f) => f.includes('corrupt')), `no save set aside as corrupt: ${files.join(', ')}`);
      assert.deepEqual(problems, []);
      await tab.close();
    });
  }
});
