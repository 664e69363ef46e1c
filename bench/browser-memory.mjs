// The browser build's memory over levels 1-5 played by the bot: the wasm memory (the heap the
// game's allocations live in; it only grows) and the JS heap, sampled every half second through
// the page and CDP's Performance metrics. Prints a table; appends it to build/bench-report.md when
// that report exists.
//   node bench/browser-memory.mjs [--levels N]

import fs from 'node:fs';
import path from 'node:path';

import { openGame, readSummary } from '../tests/browser/game-page.mjs';
import { launchBrowser, phoneAtOnePixel, serveDirectory, webBuildDir } from '../tests/browser/harness.mjs';
import { publish } from './report-file.mjs';

const wasmTargetBytes = 64 * 1024 * 1024;
const levelsArg = process.argv.indexOf('--levels');
const levels = levelsArg > 0 ? Number(process.argv[levelsArg + 1]) : 5;
const timeLimitMs = 15 * 60 * 1000;

const wasmBytes = (page) =>
  page.evaluate(() => {
    const m = globalThis.Module;
    const view = m && (m.HEAP8 || m.HEAPU8);
    return view ? view.buffer.byteLength : 0;
  });

async function jsHeap(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  const value = (name) => metrics.find((m) => m.name === name)?.value ?? 0;
  return { used: value('JSHeapUsedSize'), total: value('JSHeapTotalSize') };
}

async function main() {
  const dir = webBuildDir();
  if (!fs.existsSync(path.join(dir, 'index.html'))) {
    console.log(`browser memory skipped: no web build in ${dir} (make web)`);
    return;
  }
  const server = await serveDirectory(dir);
  const browser = await launchBrowser();
  const peak = { wasm: 0, jsUsed: 0, jsTotal: 0 };
  let reached = 0;
  try {
    const context = await browser.newContext(phoneAtOnePixel);
    const { page } = await openGame(context, server.origin, { seed: 3, autoplay: true });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const deadline = Date.now() + timeLimitMs;
    for (;;) {
      const summary = await readSummary(page).catch(() => null);
      reached = Math.max(reached, summary?.level ?? 0);
      peak.wasm = Math.max(peak.wasm, await wasmBytes(page));
      const heap = await jsHeap(cdp);
      peak.jsUsed = Math.max(peak.jsUsed, heap.used);
      peak.jsTotal = Math.max(peak.jsTotal, heap.total);
      if (reached > levels || Date.now() > deadline) {
        break;
      }
      await page.waitForTimeout(500);
    }
    await context.close();
  } finally {
    await browser.close();
    await server.close();
  }
  const mb = (bytes) => (bytes / 1024 / 1024).toFixed(1);
  const played = Math.min(reached, levels + 1) - 1;
  const text = [
    '',
    `## Browser memory over levels 1-${levels} (the bot played ${played} of them)`,
    '',
    '| measure | peak | target |',
    '|---|---|---|',
    `| wasm memory | ${mb(peak.wasm)} MB | ${mb(wasmTargetBytes)} MB: ${peak.wasm <= wasmTargetBytes ? 'met' : 'MISSED'} |`,
    `| JS heap used (total) | ${mb(peak.jsUsed)} MB (${mb(peak.jsTotal)} MB) | |`,
    '',
  ].join('\n');
  publish(text);
}

await main();
