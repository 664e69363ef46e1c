// What the game's logic costs in WebAssembly against the native build: the same seeded headless run
// (the bot playing, no drawing) in the page and in the native binary, each timed at 1 and at N
// frames so that start-up cancels out. Run it pinned (`taskset -c 0,1 node bench/logic-ratio.mjs`):
// Chromium inherits the processors. Prints a table; appends it to build/bench-report.md when that
// report exists.
//   node bench/logic-ratio.mjs [--frames N] [--runs N]

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { gameUrl } from '../tests/browser/game-page.mjs';
import { launchBrowser, nativeGame, serveDirectory, webBuildDir } from '../tests/browser/harness.mjs';
import { publish } from './report-file.mjs';

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
};
const frames = option('--frames', 3600);
const runs = option('--runs', 3);
const seed = 1;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Milliseconds from navigation to the summary line the headless run prints when it ends; a fresh
// context each time, so every run starts from an empty data folder.
async function pageRun(browser, origin, count) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const ended = page.waitForEvent('console', {
    predicate: (message) => message.text().includes('"stateHash"'),
    timeout: 300_000,
  });
  const start = Date.now();
  await page.goto(gameUrl(origin, { headless: true, autoplay: true, seed, frames: count, summary: true }));
  const summary = JSON.parse((await ended).text());
  const ms = Date.now() - start;
  await context.close();
  return { ms, summary };
}

function nativeRun(count) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'jr-logic-'));
  const start = process.hrtime.bigint();
  const result = spawnSync(nativeGame(), ['--headless', '--autoplay', '--seed', String(seed), '--frames',
    String(count), '--summary', '--data-dir', data], { encoding: 'utf8', env: { ...process.env, ALSOFT_DRIVERS: 'null' } });
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  fs.rmSync(data, { recursive: true, force: true });
  if (result.status !== 0) {
    throw new Error(`native run failed (${result.status}): ${result.stderr}`);
  }
  const lines = result.stdout.trim().split('\n');
  return { ms, summary: JSON.parse(lines[lines.length - 1]) };
}

async function main() {
  const dir = webBuildDir();
  if (!fs.existsSync(path.join(dir, 'index.html')) || !fs.existsSync(nativeGame())) {
    console.log('logic ratio skipped: it needs the web build (make web) and the native one (make build)');
    return;
  }
  const server = await serveDirectory(dir);
  const browser = await launchBrowser();
  const perFrame = { wasm: [], native: [] };
  let same = true;
  try {
    for (let run = 0; run < runs; ++run) {
      const [wasmShort, wasmLong] = [await pageRun(browser, server.origin, 1), await pageRun(browser, server.origin, frames)];
      const [nativeShort, nativeLong] = [nativeRun(1), nativeRun(frames)];
      perFrame.wasm.push(((wasmLong.ms - wasmShort.ms) * 1000) / (frames - 1));
      perFrame.native.push(((nativeLong.ms - nativeShort.ms) * 1000) / (frames - 1));
      same &&= wasmLong.summary.stateHash === nativeLong.summary.stateHash;
    }
  } finally {
    await browser.close();
    await server.close();
  }
  const wasm = median(perFrame.wasm);
  const native = median(perFrame.native);
  const text = [
    '',
    `## Game logic, WebAssembly against native (headless bot run of ${frames} frames, seed ${seed}, median of ${runs})`,
    '',
    '| build | per frame |',
    '|---|---|',
    `| native | ${native.toFixed(0)} us |`,
    `| wasm in Chromium | ${wasm.toFixed(0)} us |`,
    `| ratio | ${(wasm / native).toFixed(2)}x${same ? '' : ' (the two runs ended in different states: not comparable)'} |`,
    '',
  ].join('\n');
  publish(text);
}

await main();
