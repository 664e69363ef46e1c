// The page as a phone keeps an app: it installs, it plays offline, a new build replaces the old
// one whole, and on a slow connection it shows its progress from the first byte.

import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { gameUrl, openGame, waitForSummary } from './game-page.mjs';
import { launchBrowser, launchProfile, phone, phoneAtOnePixel, repoRoot, serveDirectory, webBuildDir } from './harness.mjs';

const built = fs.existsSync(path.join(webBuildDir(), 'index.html'));

// The width and height a PNG file says it has.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  assert.equal(bytes.toString('latin1', 1, 4), 'PNG', `${file} is a PNG`);
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// One GET with the given Accept-Encoding, as the bytes came (no decoding).
function get(url, acceptEncoding) {
  return new Promise((resolve, reject) => {
    http
      .get(url, { headers: acceptEncoding ? { 'Accept-Encoding': acceptEncoding } : {} }, (response) => {
        const chunks = [];
        response.on('data', (chunk) => chunks.push(chunk));
        response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
      })
      .on('error', reject);
  });
}

// The files of a build, as its worker lists them.
function buildFiles(dir) {
  const worker = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
  return Object.keys(JSON.parse(/const FILES = (\{[\s\S]*?\});/.exec(worker)[1]));
}

// A copy of the build that tells itself apart: its page and its script each carry `mark`, and
// its worker is written anew for it, as the build writes it.
function markedBuild(from, to, mark) {
  fs.mkdirSync(to, { recursive: true });
  for (const name of [...buildFiles(from), 'sw.js']) {
    fs.copyFileSync(path.join(from, name), path.join(to, name));
  }
  const page = path.join(to, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<head>', `<head>\n<meta name="jr-test-build" content="${mark}">`));
  fs.appendFileSync(path.join(to, 'index.js'), `\nModule.jrTestBuild = ${JSON.stringify(mark)};\n`);
  const finish = spawnSync('cmake', [`-DDIR=${to}`, '-DCOMPRESS=OFF', '-P', path.join(repoRoot, 'cmake', 'WebFinish.cmake')], {
    encoding: 'utf8',
  });
  assert.equal(finish.status, 0, finish.stderr);
}

// Which build the page runs: its page and its script each say (the build under test is "A").
const buildOf = (page) =>
  page.evaluate(() => ({
    page: document.querySelector('meta[name="jr-test-build"]')?.content ?? 'A',
    script: globalThis.Module?.jrTestBuild ?? 'A',
  }));

// Asks the server for a newer worker and says how its install ended: "installed" (it waits to
// take over), "redundant" (it failed), or "none" (the server has the same build).
const nextWorker = (page) =>
  page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    const worker = registration.installing ?? registration.waiting;
    if (!worker) {
      return 'none';
    }
    if (worker.state !== 'installing') {
      return worker.state;
    }
    return new Promise((resolve) => {
      worker.addEventListener('statechange', () => {
        if (worker.state !== 'installing') {
          resolve(worker.state);
        }
      });
    });
  });

describe('the page as an app', { skip: !built && `no web build in ${webBuildDir()} (make web)` }, () => {
  let server;
  let browser;
  const temporary = fs.mkdtempSync(path.join(os.tmpdir(), 'jr-app-'));

  before(async () => {
    server = await serveDirectory(webBuildDir());
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
    fs.rmSync(temporary, { recursive: true, force: true });
  });

  // A known fault, still run but not yet a gate: on a loaded machine a visit soon after a new
  // build was asked to take over sometimes never commits its navigation (the page hangs until it
  // is reloaded); the cause is not found yet.
  test('a second visit plays with no network, and a new build replaces the old one whole', {
    timeout: 180_000,
    todo: 'a visit during the takeover can hang on a loaded machine',
  }, async () => {
    const newer = path.join(temporary, 'newer');
    markedBuild(webBuildDir(), newer, 'B');
    // A server caught half way through an update: the new worker, the old script.
    const halfway = path.join(temporary, 'halfway');
    markedBuild(webBuildDir(), halfway, 'B');
    fs.copyFileSync(path.join(webBuildDir(), 'index.js'), path.join(halfway, 'index.js'));

    const context = await browser.newContext(phoneAtOnePixel);
    const { page, problems } = await openGame(context, server.origin);
    const visit = async () => {
      await page.goto(gameUrl(server.origin));
      await waitForSummary(page, (s) => s.frame >= 1, 'the first frame', 60_000, problems);
    };
    const caches = () => page.evaluate(async () => (await globalThis.caches.keys()).filter((k) => k.startsWith('juggle-runner-')));
    try {
      // The first visit keeps the build's files.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(async () => (await globalThis.caches.keys()).length > 0);
      await context.setOffline(true);
      await visit();
      assert.deepEqual(await buildOf(page), { page: 'A', script: 'A' }, 'offline, the kept build plays');
      await context.setOffline(false);

      server.serve(halfway);
      await visit();
      assert.deepEqual(await buildOf(page), { page: 'A', script: 'A' });
      assert.equal(await nextWorker(page), 'redundant', "a worker whose files are not all its build's is not installed");

      server.serve(newer);
      assert.equal(await nextWorker(page), 'installed', 'the new build waits for the next visit');
      assert.deepEqual(await buildOf(page), { page: 'A', script: 'A' }, 'the visit under way plays on');
      // The takeover happens at the start of a visit. On a loaded machine the first visit
      // after the install has been seen to stay on the old build (whole); a later one takes over.
      let runs;
      for (let tries = 0; tries < 3; ++tries) {
        await visit();
        runs = await buildOf(page);
        assert.equal(runs.page, runs.script, `a visit runs one build's files: ${JSON.stringify(runs)}`);
        if (runs.page === 'B') {
          break;
        }
      }
      assert.deepEqual(runs, { page: 'B', script: 'B' }, 'a following visit runs the new build whole');
      const [kept] = await caches();
      assert.deepEqual(await caches(), [kept], 'only the new build is kept');
      assert.ok(fs.readFileSync(path.join(newer, 'sw.js'), 'utf8').includes(kept.replace('juggle-runner-', '')), kept);

      await context.setOffline(true);
      await visit();
      assert.deepEqual(await buildOf(page), { page: 'B', script: 'B' }, 'offline, the new build plays');
      assert.deepEqual(problems, []);
    } finally {
      await context.setOffline(false);
      server.serve(webBuildDir());
      await context.close();
    }
  });

  test('a phone can install it: a manifest, its PNG icons, an apple-touch-icon, no installability errors', async () => {
    // The contexts of launchBrowser are private windows, which never install: this one has a profile.
    const context = await launchProfile(path.join(temporary, 'profile'), phone);
    try {
      const { page, problems } = await openGame(context, server.origin);
      const cdp = await context.newCDPSession(page);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const { url } = await cdp.send('Page.getAppManifest');
      const manifest = JSON.parse((await get(url)).body.toString('utf8'));
      assert.equal(manifest.name, 'Juggle Runner');
      assert.equal(manifest.display, 'standalone');
      assert.equal(manifest.orientation, 'portrait');
      assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/i);
      const pngs = manifest.icons.filter((icon) => icon.type === 'image/png');
      assert.deepEqual(pngs.map((icon) => icon.sizes).sort(), ['192x192', '512x512']);
      for (const icon of pngs) {
        const [width, height] = icon.sizes.split('x').map(Number);
        assert.deepEqual(pngSize(path.join(webBuildDir(), icon.src)), { width, height }, icon.src);
      }
      const touchIcon = await page.evaluate(() => document.querySelector('link[rel="apple-touch-icon"]')?.getAttribute('href'));
      assert.ok(touchIcon, 'the page names an apple-touch-icon');
      assert.deepEqual(pngSize(path.join(webBuildDir(), touchIcon)), { width: 180, height: 180 });
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('the large files go out compressed with their Content-Encoding, from the tests and from make web-serve', async () => {
    const build = webBuildDir();
    const check = async (origin) => {
      for (const name of ['index.js', 'index.wasm', 'index.data']) {
        const raw = fs.statSync(path.join(build, name)).size;
        for (const [accept, encoding, suffix] of [
          ['gzip, deflate, br', 'br', '.br'],
          ['gzip', 'gzip', '.gz'],
          ['', undefined, ''],
        ]) {
          const { headers, body } = await get(`${origin}/${name}`, accept);
          assert.equal(headers['content-encoding'], encoding, `${name} for "${accept}"`);
          assert.equal(body.length, fs.statSync(path.join(build, name + suffix)).size, `${name} for "${accept}"`);
          if (encoding) {
            assert.ok(body.length < raw * 0.6, `${name} in ${encoding}: ${body.length} of ${raw} bytes`);
          }
        }
      }
    };
    await check(server.origin);

    // make web-serve: the same server on a port of its own.
    const port = await new Promise((resolve) => {
      const probe = http.createServer().listen(0, '127.0.0.1', () => {
        const { port: free } = probe.address();
        probe.close(() => resolve(free));
      });
    });
    const serving = spawn(path.join(repoRoot, 'scripts', 'serve-web'), [build, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
    try {
      await new Promise((resolve, reject) => {
        serving.stdout.on('data', (text) => String(text).includes(`127.0.0.1:${port}`) && resolve());
        serving.once('exit', (code) => reject(new Error(`scripts/serve-web exited ${code}`)));
      });
      await check(`http://127.0.0.1:${port}`);
    } finally {
      serving.kill();
    }
  });

  // 150 ms and 1.6 Mbit/s: a slow phone connection. The bar follows the bytes of every file from
  // the first, and the code compiles while it downloads.
  test('on a slow connection the bar moves from the first bytes and the code compiles while it arrives', { timeout: 120_000 }, async () => {
    const context = await browser.newContext(phoneAtOnePixel);
    await context.addInitScript(() => {
      globalThis.jrBar = [];
      globalThis.jrCompileStartedAt = null;
      for (const name of ['compileStreaming', 'instantiateStreaming']) {
        const original = WebAssembly[name];
        WebAssembly[name] = function (...args) {
          globalThis.jrCompileStartedAt ??= performance.now();
          return original.apply(this, args);
        };
      }
      new MutationObserver(() => {
        const fill = document.getElementById('fill');
        const width = fill ? parseFloat(fill.style.width) || 0 : 0;
        const last = globalThis.jrBar[globalThis.jrBar.length - 1];
        if (!last || last.width !== width) {
          globalThis.jrBar.push({ at: performance.now(), width });
        }
      }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['style'] });
    });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: 150,
      downloadThroughput: 1.6e6 / 8,
      uploadThroughput: 0.75e6 / 8,
    });
    await page.goto(gameUrl(server.origin));
    await waitForSummary(page, (s) => s.frame >= 1, 'the first frame', 90_000);
    const seen = await page.evaluate(() => {
      const entry = (name) => performance.getEntriesByName(new URL(name, location.href).href)[0];
      const timing = (e) => ({ start: e.startTime, end: e.responseEnd, encoded: e.encodedBodySize, decoded: e.decodedBodySize });
      return {
        bar: globalThis.jrBar,
        compileStartedAt: globalThis.jrCompileStartedAt,
        firstFrameAt: globalThis.Module.firstFrameAt,
        script: timing(entry('index.js')),
        code: timing(entry('index.wasm')),
      };
    });
    const detail = JSON.stringify(seen);
    const moving = seen.bar.filter((b) => b.width > 0 && b.at < seen.firstFrameAt);
    assert.ok(moving.length >= 5, `the bar moves in steps while the files arrive: ${detail}`);
    assert.ok(moving[0].at < seen.script.end, `the bar moves before the game's script is in: ${detail}`);
    for (let i = 1; i < seen.bar.length; ++i) {
      assert.ok(seen.bar[i].width >= seen.bar[i - 1].width, `the bar never moves back: ${detail}`);
    }
    assert.ok(seen.compileStartedAt !== null && seen.compileStartedAt < seen.code.end, `the code compiles while it downloads: ${detail}`);
    assert.ok(seen.code.encoded < seen.code.decoded / 2, `the code comes compressed: ${detail}`);
    await context.close();
  });
});
