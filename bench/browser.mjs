// The browser build in headless Chromium on a phone-sized touch context: the first frame after
// navigation, frames per second and frame times at the start and in the finish zone of level 1,
// and the download size gzipped. Prints a table; appends it to build/bench-report.md when that
// report exists.
//   node bench/browser.mjs [--runs N]

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { openGame, waitForSummary } from '../tests/browser/game-page.mjs';
import { launchBrowser, phone, repoRoot, serveDirectory, webBuildDir } from '../tests/browser/harness.mjs';

const targets = { finishFps: 60, firstFrameMs: 1500, gzippedBytes: 3 * 1024 * 1024 };
const runs = Number(process.argv[process.argv.indexOf('--runs') + 1]) || 3;
const sampleMs = 3000;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// What the page downloaded (every file the server sent), each file gzipped as a server would.
function downloadSize(dir, files) {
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
  return { raw, gzipped, largest: largest.slice(0, 3) };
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

async function main() {
  const dir = webBuildDir();
  if (!fs.existsSync(path.join(dir, 'index.html'))) {
    console.log(`browser bench skipped: no web build in ${dir} (make web)`);
    return;
  }
  const server = await serveDirectory(dir);
  const browser = await launchBrowser();
  const results = { firstFrame: [], start: [], finish: [], startRatio: [], finishRatio: [] };
  try {
    for (let run = 0; run < runs; ++run) {
      const context = await browser.newContext(phone);
      const { page, problems } = await openGame(context, server.origin, { seed: 5, autoplay: true });
      // The page notes when the game's first frame is drawn, in ms since navigation started.
      results.firstFrame.push(await page.evaluate(() => globalThis.Module.firstFrameAt));
      await waitForSummary(page, (s) => s.gameStart, 'the bot to start the run', 30_000, problems);
      results.start.push(await sampleFrames(page, sampleMs));
      results.startRatio.push(await canvasPixelRatio(page));
      await waitForSummary(page, (s) => s.levelComplete, 'the finish zone of level 1', 900_000, problems);
      results.finish.push(await sampleFrames(page, sampleMs));
      results.finishRatio.push(await canvasPixelRatio(page));
      await context.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }

  const size = downloadSize(dir, [...server.served.keys()]);
  const phase = (samples) => ({
    fps: median(samples.map((s) => s.fps)),
    meanMs: median(samples.map((s) => s.meanMs)),
    p95Ms: median(samples.map((s) => s.p95Ms)),
  });
  const start = phase(results.start);
  const finish = phase(results.finish);
  const first = median(results.firstFrame);
  const mark = (ok) => (ok ? 'met' : 'MISSED');
  const ratio = (values) => median(values).toFixed(2);
  const mb = (bytes) => (bytes / 1024 / 1024).toFixed(2);
  const lines = [
    '',
    `## Browser build (headless Chromium ${browser.version()}, ${phone.viewport.width}x${phone.viewport.height} at DPR ${phone.deviceScaleFactor}, median of ${runs} runs)`,
    '',
    '| measure | value | target |',
    '|---|---|---|',
    `| first frame after navigation | ${first.toFixed(0)} ms | ${targets.firstFrameMs} ms: ${mark(first <= targets.firstFrameMs)} |`,
    `| level 1 start: fps / mean / p95 frame (canvas px per CSS px) | ${start.fps.toFixed(1)} / ${start.meanMs.toFixed(1)} ms / ${start.p95Ms.toFixed(1)} ms (${ratio(results.startRatio)}) | |`,
    `| level 1 finish zone: fps / mean / p95 frame (canvas px per CSS px) | ${finish.fps.toFixed(1)} / ${finish.meanMs.toFixed(1)} ms / ${finish.p95Ms.toFixed(1)} ms (${ratio(results.finishRatio)}) | ${targets.finishFps} fps: ${mark(finish.fps >= targets.finishFps * 0.95)} |`,
    `| download, gzipped (raw) | ${mb(size.gzipped)} MB (${mb(size.raw)} MB) | ${mb(targets.gzippedBytes)} MB: ${mark(size.gzipped <= targets.gzippedBytes)} |`,
    `| largest files, gzipped | ${size.largest.map((l) => `${l.file} ${(l.packed / 1024).toFixed(0)} KB`).join(', ')} | |`,
    '',
  ];
  const text = lines.join('\n');
  console.log(text);
  const report = path.join(repoRoot, 'build', 'bench-report.md');
  if (fs.existsSync(report)) {
    fs.appendFileSync(report, text);
    console.log(`appended to ${report}`);
  }
}

await main();
