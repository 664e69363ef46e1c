// Drives the game's page the way a phone user does, and reads its state through the page's test
// hook. What the tests rely on from the page:
//   - build/web/index.html; the command line's flags go in the query: `--seed 7 --autoplay`
//     is `?seed=7&autoplay`, and a file flag such as `input` names a URL relative to the page;
//   - `Module.summary()`: the --summary JSON (a string or an object) of the running game;
//   - the data folder /data lives on IDBFS, synced through `FS.syncfs` after a frame that saved;
//     `Module.whenSaved()` resolves once all of it has reached storage, and
//     `Module.readTextFile(path)` reads a file of it.

export function gameUrl(origin, query = {}) {
  const params = new URLSearchParams();
  for (const [key, value] of Object.entries(query)) {
    params.set(key, value === true ? '' : String(value));
  }
  const search = params.toString().replace(/=(&|$)/g, '$1');
  return `${origin}/index.html${search ? '?' + search : ''}`;
}

// Opens the game in a new tab of `context` and waits for its first frame. `problems` collects every
// console error and uncaught exception of the tab.
export async function openGame(context, origin, query = {}) {
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push(message.text());
    }
  });
  page.on('pageerror', (error) => problems.push(String(error)));
  await page.goto(gameUrl(origin, query));
  await waitForSummary(page, (s) => s.frame >= 1, 'the first frame', 30_000, problems);
  return { page, problems };
}

export async function readSummary(page) {
  return page.evaluate(() => {
    const hook = globalThis.Module && globalThis.Module.summary;
    if (typeof hook !== 'function') {
      return null;
    }
    const value = hook();
    return typeof value === 'string' ? JSON.parse(value) : value;
  });
}

// Polls the summary until `predicate` holds; on time-out the error shows the last summary seen.
export async function waitForSummary(page, predicate, what, timeoutMs = 60_000, problems = []) {
  const deadline = Date.now() + timeoutMs;
  let last = null;
  for (;;) {
    last = await readSummary(page).catch(() => null);
    if (last && predicate(last)) {
      return last;
    }
    if (Date.now() > deadline) {
      throw new Error(
        `waited ${timeoutMs} ms for ${what}; last summary: ${JSON.stringify(last)}` +
          (problems.length ? `; page errors: ${problems.join(' | ')}` : ''),
      );
    }
    await page.waitForTimeout(20);
  }
}

// Waits until `frames` more frames have run.
export async function waitFrames(page, frames, timeoutMs = 60_000) {
  const start = (await readSummary(page)).frame;
  return waitForSummary(page, (s) => s.frame >= start + frames, `${frames} frames`, timeoutMs);
}

// Touch input in CSS pixels of the viewport, through the same events a phone sends.
export async function tap(page, x, y) {
  await page.touchscreen.tap(x, y);
}

// One finger on the screen, through the same touch events a phone sends. Each call waits for the
// game's frames, not the clock, so a slow software renderer sees the same gesture.
export async function putFingerDown(page, at) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  await touch('touchStart', [at]);
  await waitFrames(page, 1);
  return {
    // Slides to `to` over `steps` frames.
    async moveTo(to, steps = 3) {
      for (let i = 1; i <= steps; ++i) {
        const t = i / steps;
        await touch('touchMove', [{ x: at.x + (to.x - at.x) * t, y: at.y + (to.y - at.y) * t }]);
        await waitFrames(page, 1);
      }
      at = to;
    },
    async lift() {
      await touch('touchEnd', []);
      await waitFrames(page, 1);
      await cdp.detach();
    },
  };
}

// Takes the tab away during the next save the game pushes to the browser's storage: the page
// reloads itself (`reload`), or `onSave` is called, for the test to close the tab. When the save
// has just started (`whileWriting` false), or with its write to storage under way and held open
// so that it cannot commit before the tab is gone (`whileWriting` true).
export async function interruptNextSave(page, { reload, whileWriting = false, onSave = () => {} }) {
  await page.exposeFunction('__saveStarted', onSave);
  await page.evaluate(
    ({ reloadInside, holdWrite }) => {
      const takeAway = () => {
        globalThis.__saveStarted();
        if (reloadInside) {
          location.reload();
        }
      };
      // The first write of the save: more requests chained on its store keep the transaction
      // busy, so it stays open, written but not committed, until the page goes.
      const holdFirstWriteOpen = () => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...args) {
          IDBObjectStore.prototype.put = put;
          const request = put.apply(this, args);
          const keepBusy = () => {
            this.count().onsuccess = keepBusy;
          };
          keepBusy();
          takeAway();
          return request;
        };
      };
      const original = FS.syncfs.bind(FS);
      FS.syncfs = (populate, callback) => {
        if (typeof populate === 'function') {
          callback = populate;
          populate = false;
        }
        if (populate) {
          return original(populate, callback);
        }
        FS.syncfs = original;
        if (holdWrite) {
          holdFirstWriteOpen();
          return original(populate, callback);
        }
        // The save has started (it is reading what storage holds); nothing of it is written yet.
        const result = original(populate, callback);
        takeAway();
        return result;
      };
    },
    { reloadInside: reload, holdWrite: whileWriting },
  );
}

// Waits until every change to the data folder has reached the browser's storage.
export async function waitUntilSaved(page) {
  await page.evaluate(() => globalThis.Module.whenSaved());
}

export async function readPrefs(page) {
  const text = await page.evaluate(() => globalThis.Module.readTextFile('/data/prefs.json'));
  return text === null ? null : JSON.parse(text);
}

// Gives the browser profile of `context` stored progress, as an earlier visit that reached
// `level` with `coins` left it. Returns the console messages of that visit.
export async function storeProgress(context, origin, { level, coins }) {
  const page = await context.newPage();
  const messages = [];
  page.on('console', (message) => messages.push({ type: message.type(), text: message.text() }));
  await page.goto(gameUrl(origin, { frames: 2 }));
  await page.waitForFunction(() => globalThis.Module?.runEnded === true, null, { timeout: 30_000 });
  await page.evaluate(
    async (progress) => {
      const prefs = JSON.parse(globalThis.Module.readTextFile('/data/prefs.json'));
      prefs.ints.CurrentLevel = progress.level;
      prefs.ints.CoinCount = progress.coins;
      FS.writeFile('/data/prefs.json', JSON.stringify(prefs));
      globalThis.Module.jrSyncDataFolder();
      await globalThis.Module.whenSaved();
    },
    { level, coins },
  );
  await page.close();
  return messages;
}
