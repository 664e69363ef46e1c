// Drives the game's page the way a phone user does, and reads its state through the page's test
// hook. What the tests rely on from the page:
//   - build/web/index.html; the command line's flags go in the query: `--seed 7 --autoplay`
//     is `?seed=7&autoplay`, and a file flag such as `input` names a URL relative to the page;
//   - `Module.summary()`: the --summary JSON (a string or an object) of the running game;
//   - the data folder lives on IDBFS and is synced through `FS.syncfs` after a frame that saved.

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

// A finger put down at `from`, moved to `to` a step a frame, and held there for a few frames:
// paced by the game's frames, not by the clock, so a slow software renderer sees the same gesture.
export async function drag(page, from, to, steps = 6, holdFrames = 6) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  await touch('touchStart', [{ x: from.x, y: from.y }]);
  await waitFrames(page, 2);
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    await touch('touchMove', [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }]);
    await waitFrames(page, 1);
  }
  await waitFrames(page, holdFrames);
  await touch('touchEnd', []);
  await waitFrames(page, 2);
  await cdp.detach();
}

// Puts `FS.syncfs` of the page behind a watch, so that a test can have the tab taken away in the
// middle of a save (see interruptSave).
export async function watchSaves(page) {
  await page.evaluate(() => {
    const original = FS.syncfs.bind(FS);
    FS.syncfs = (populate, callback) => {
      if (typeof populate === 'function') {
        callback = populate;
        populate = false;
      }
      if (populate) {
        return original(populate, callback);
      }
      const result = original(populate, callback);
      const interrupt = globalThis.__interrupt;
      if (interrupt && JSON.parse(String(globalThis.Module.summary())).level > interrupt.afterLevel) {
        // The storage transaction is open now and commits only after this task: reloading here
        // takes the page away in the middle of it.
        globalThis.__interrupt = null;
        globalThis.__saveStarted();
        if (interrupt.reload) {
          location.reload();
        }
      }
      return result;
    };
  });
}

// Takes the tab away during the first save that holds a level above `afterLevel`: the page reloads
// itself right inside that save, or (reload false) `onSave` is called as it starts, to close the tab.
export async function interruptSave(page, { afterLevel, reload, onSave = () => {} }) {
  await page.exposeFunction('__saveStarted', onSave);
  await page.evaluate((settings) => {
    globalThis.__interrupt = settings;
  }, { afterLevel, reload });
}

// Waits until every change to the data folder has reached the browser's storage.
export async function waitUntilSaved(page) {
  await page.evaluate(() => globalThis.Module.whenSaved());
}
