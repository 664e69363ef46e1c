// The browser build in headless Chromium on a phone-sized touch context: the first frame after
// navigation (in a warm browser; in a cold one pinned to two processors as the other benchmarks
// are; and cold over a slow phone connection), frames per second and frame times at the start
// and in the finish zone of level 1 (as it is, and with the processor slowed four times), and
// the download size. Prints a table; appends it to build/bench-report.md when that report exists.
//   node bench/browser.mjs [--runs N] [--slow-runs N]

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { gameUrl, openGame, waitForSummary } from '../tests/browser/game-page.mjs';
import { findChromium, launchBrowser, phone, serveDirectory, webBuildDir } from '../tests/browser/harness.mjs';
import { publish } from './report-file.mjs';

const targets = {
  finishFps: 60,
  firstFrameMs: 1500,
  coldFirstFrameMs: 300,
  slowNetworkFirstFrameMs: 3500,
  throttledFps: 60,
  gzippedBytes: 3 * 1024 * 1024,
};
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at >= 0 ? Number(process.argv[at + 1]) : fallback;
};
const runs = Math.max(1, option('--runs', 3));
// The runs with the processor slowed play the whole level too, at a fraction of the rate.
const slowRuns = Math.max(0, option('--slow-runs', 1));
const sampleMs = 3000;
// A slow phone connection, and a processor four times slower than this one.
const slowNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const cpuThrottle = 4;
// The processors the other benchmarks are pinned to (scripts/bench-report).
const benchCpus = process.env.BENCH_CPUS ?? '0,1';

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// What the page downloaded (every file the server sent), each file gzipped as a server would,
// and the bytes the server did send (`served`: file -> bytes).
function downloadSize(dir, served) {
  const files = [...served.keys()];
  const sent = [...served.values()].reduce((sum, bytes) => sum + bytes, 0);
  let raw = 0;
  let gzipped = 0;
  const largest = [];
  for (const file of files) {
    const body = fs.readFileSync(file);
    const packed = zlib.gzipSync(body, { level: 9 }).length;
    raw += body.length;
    gzipped += packed;
    largest.push({ file: path.relative(dir, file), packed });
  }
  largest.sort((a, b) => b.packed - a.packed);
  return { raw, gzipped, sent, largest: largest.slice(0, 3) };
}

// Counts the page's animation frames for `ms`: the browser's frames are the game's frames, since
// the game draws once per animation frame.
async function sampleFrames(page, ms) {
  return page.evaluate(
    (duration) =>
      new Promise((resolve) => {
        const times = [];
        const start = performance.now();
        const frame = (now) => {
          times.push(now);
          if (now - start < duration) {
            requestAnimationFrame(frame);
            return;
          }
          const deltas = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
          const elapsed = times[times.length - 1] - times[0];
          resolve({
            fps: (deltas.length * 1000) / elapsed,
            meanMs: elapsed / deltas.length,
            p95Ms: deltas[Math.min(deltas.length - 1, Math.floor(deltas.length * 0.95))],
          });
        };
        requestAnimationFrame(frame);
      }),
    ms,
  );
}

// The canvas's pixels per CSS pixel at the end of a sample: where WebGL draws in software the
// game lowers it while frames are slow, so the frame rates are read beside it.
const canvasPixelRatio = (page) => page.evaluate(() => globalThis.Module.canvasPixelRatio ?? devicePixelRatio);

// Chromium started through taskset on the bench's processors, when taskset is there: a wrapper
// script, since the browser is started by playwright.
function pinnedChromium(dir) {
  if (spawnSync('taskset', ['--version']).status !== 0) {
    return { executable: findChromium(), pinned: false };
  }
  const wrapper = path.join(dir, 'chromium-pinned');
  fs.writeFileSync(wrapper, `#!/bin/sh\nexec taskset -c ${benchCpus} ${JSON.stringify(findChromium())} "$@"\n`, { mode: 0o755 });
  return { executable: wrapper, pinned: true };
}

// The first frame, in ms since navigation started, in a new browser started for it (nothing
// cached, nothing compiled), and in a new context of a second one over the slow connection.
async function coldStarts(server, count) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'jr-bench-'));
  const chromium = pinnedChromium(dir);
  process.env.JR_CHROMIUM = chromium.executable;
  const cold = [];
  const slow = [];
  try {
    for (let run = 0; run < count; ++run) {
      const browser = await launchBrowser();
      const context = await browser.newContext(phone);
      const { page } = await openGame(context, server.origin, { seed: 5 });
      cold.push(await page.evaluate(() => globalThis.Module.firstFrameAt));
      await browser.close();
    }
    const browser = await launchBrowser();
    for (let run = 0; run < count; ++run) {
      const context = await browser.newContext(phone);
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', slowNetwork);
      await page.goto(gameUrl(server.origin, { seed: 5 }));
      await waitForSummary(page, (s) => s.frame >= 1, 'the first frame over the slow connection', 120_000);
      slow.push(await page.evaluate(() => globalThis.Module.firstFrameAt));
      await context.close();
    }
    await browser.close();
  } finally {
    delete process.env.JR_CHROMIUM;
    fs.rmSync(dir, { recursive: true, force: true });
  }
  return { cold, slow, pinned: chromium.pinned };
}

// Plays level 1 with the bot and samples the frames at its start and in its finish zone, with
// the processor slowed `throttle` times (1: as it is).
async function playLevel(browser, server, throttle) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  if (throttle > 1) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  }
  await page.goto(gameUrl(server.origin, { seed: 5, autoplay: true }));
  await waitForSummary(page, (s) => s.frame >= 1, 'the first frame', 120_000);
  const firstFrame = await page.evaluate(() => globalThis.Module.firstFrameAt);
  await waitForSummary(page, (s) => s.gameStart, 'the bot to start the run', 60_000);
  const start = await sampleFrames(page, sampleMs);
  const startRatio = await canvasPixelRatio(page);
  await waitForSummary(page, (s) => s.levelComplete, 'the finish zone of level 1', 1_800_000);
  const finish = await sampleFrames(page, sampleMs);
  const finishRatio = await canvasPixelRatio(page);
  await context.close();
  return { firstFrame, start, startRatio, finish, finishRatio };
}

async function main() {
  const dir = webBuildDir();
  if (!fs.existsSync(path.join(dir, 'index.html'))) {
    console.log(`browser bench skipped: no web build in ${dir} (make web)`);
    return;
  }
  const server = await serveDirectory(dir);
  const browser = await launchBrowser();
  const results = { firstFrame: [], start: [], finish: [], startRatio: [], finishRatio: [] };
  const slowed = { start: [], finish: [], startRatio: [], finishRatio: [] };
  let starts;
  try {
    for (let run = 0; run < runs; ++run) {
      const level = await playLevel(browser, server, 1);
      for (const key of Object.keys(results)) {
        results[key].push(level[key]);
      }
    }
    for (let run = 0; run < slowRuns; ++run) {
      const level = await playLevel(browser, server, cpuThrottle);
      for (const key of Object.keys(slowed)) {
        slowed[key].push(level[key]);
      }
    }
    starts = await coldStarts(server, runs);
  } finally {
    await browser.close();
    await server.close();
  }

  const size = downloadSize(dir, server.served);
  const phase = (samples) => ({
    fps: median(samples.map((s) => s.fps)),
    meanMs: median(samples.map((s) => s.meanMs)),
    p95Ms: median(samples.map((s) => s.p95Ms)),
  });
  const start = phase(results.start);
  const finish = phase(results.finish);
  const first = median(results.firstFrame);
  const cold = median(starts.cold);
  const slow = median(starts.slow);
  const slowStart = slowRuns ? phase(slowed.start) : null;
  const slowFinish = slowRuns ? phase(slowed.finish) : null;
  const mark = (ok) => (ok ? 'met' : 'MISSED');
  const ratio = (values) => median(values).toFixed(2);
  const mb = (bytes) => (bytes / 1024 / 1024).toFixed(2);
  const lines = [
    '',
    `## Browser build (headless Chromium ${browser.version()}, ${phone.viewport.width}x${phone.viewport.height} at DPR ${phone.deviceScaleFactor}, median of ${runs} runs)`,
    '',
    '| measure | value | target |',
    '|---|---|---|',
    `| first frame after navigation (warm browser) | ${first.toFixed(0)} ms | ${targets.firstFrameMs} ms: ${mark(first <= targets.firstFrameMs)} |`,
    `| first frame, cold browser${starts.pinned ? ` pinned to processors ${benchCpus}` : ' (not pinned: no taskset)'} | ${cold.toFixed(0)} ms | ${targets.coldFirstFrameMs} ms: ${mark(cold <= targets.coldFirstFrameMs)} |`,
    `| first frame, 150 ms and 1.6 Mbit/s, compressed files | ${slow.toFixed(0)} ms | ${targets.slowNetworkFirstFrameMs} ms: ${mark(slow <= targets.slowNetworkFirstFrameMs)} |`,
    `| level 1 start: fps / mean / p95 frame (canvas px per CSS px) | ${start.fps.toFixed(1)} / ${start.meanMs.toFixed(1)} ms / ${start.p95Ms.toFixed(1)} ms (${ratio(results.startRatio)}) | |`,
    `| level 1 finish zone: fps / mean / p95 frame (canvas px per CSS px) | ${finish.fps.toFixed(1)} / ${finish.meanMs.toFixed(1)} ms / ${finish.p95Ms.toFixed(1)} ms (${ratio(results.finishRatio)}) | ${targets.finishFps} fps: ${mark(finish.fps >= targets.finishFps * 0.95)} |`,
    ...(slowRuns
      ? [
          `| level 1 start at CPU throttle ${cpuThrottle}: fps / mean / p95 frame (canvas px per CSS px) | ${slowStart.fps.toFixed(1)} / ${slowStart.meanMs.toFixed(1)} ms / ${slowStart.p95Ms.toFixed(1)} ms (${ratio(slowed.startRatio)}) | ${targets.throttledFps} fps: ${mark(slowStart.fps >= targets.throttledFps * 0.95)} |`,
          `| level 1 finish zone at CPU throttle ${cpuThrottle}: fps / mean / p95 frame (canvas px per CSS px) | ${slowFinish.fps.toFixed(1)} / ${slowFinish.meanMs.toFixed(1)} ms / ${slowFinish.p95Ms.toFixed(1)} ms (${ratio(slowed.finishRatio)}) | ${targets.throttledFps} fps: ${mark(slowFinish.fps >= targets.throttledFps * 0.95)} |`,
        ]
      : []),
    `| download, gzipped (raw) | ${mb(size.gzipped)} MB (${mb(size.raw)} MB) | ${mb(targets.gzippedBytes)} MB: ${mark(size.gzipped <= targets.gzippedBytes)} |`,
    `| download as sent (Brotli where the build has it) | ${mb(size.sent)} MB | |`,
    `| largest files, gzipped | ${size.largest.map((l) => `${l.file} ${(l.packed / 1024).toFixed(0)} KB`).join(', ')} | |`,
    '',
  ];
  const text = lines.join('\n');
  publish(text);
}

await main();
