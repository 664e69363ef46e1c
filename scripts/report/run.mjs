#!/usr/bin/env node
// make report: plays every stage and levels 1-20 with each player model, one attempt per
// headless run of the game (its own data folder, its events.jsonl read afterwards), several
// runs at a time, then writes build/report/. Event logs named on the command line are read as
// real players' logs.
//
//   node scripts/report/run.mjs [--game PATH] [--out DIR] [--jobs N] [--seeds N]
//                               [--late-seeds N] [--models a,b] [events.jsonl ...]
// Environment: REPORT_JOBS, REPORT_SEEDS, REPORT_LATE_SEEDS, REPORT_MODELS give the defaults.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {buildReport, readPrices, readStages} from './build.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

function options(argv) {
  const o = {
    game: path.join(root, 'build', 'default', 'juggle-runner'),
    out: path.join(root, 'build', 'report'),
    jobs: Number(process.env.REPORT_JOBS) || os.availableParallelism(),
    // Levels 1-5 are the five stages; later levels repeat stages 3-5 and get fewer seeds.
    seeds: Number(process.env.REPORT_SEEDS) || 20,
    lateSeeds: Number(process.env.REPORT_LATE_SEEDS) || 5,
    models: (process.env.REPORT_MODELS || 'skilled,casual,novice').split(','),
    levels: 20,
    logs: [],
  };
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${flag} needs a value`);
      return argv[++i];
    };
    if (flag === '--game') o.game = path.resolve(value());
    else if (flag === '--out') o.out = path.resolve(value());
    else if (flag === '--jobs') o.jobs = Number(value());
    else if (flag === '--seeds') o.seeds = Number(value());
    else if (flag === '--late-seeds') o.lateSeeds = Number(value());
    else if (flag === '--models') o.models = value().split(',');
    else if (flag === '--levels') o.levels = Number(value());
    else if (flag.startsWith('--')) throw new Error(`unknown flag ${flag}`);
    else o.logs.push(path.resolve(flag));
  }
  for (const [name, v] of [['--jobs', o.jobs], ['--seeds', o.seeds], ['--late-seeds', o.lateSeeds],
                           ['--levels', o.levels]]) {
    if (!Number.isInteger(v) || v < 1) throw new Error(`${name} must be a whole number above 0`);
  }
  return o;
}

// One attempt: a data folder holding only the level to start on, a seed, a model.
function jobs(o) {
  const list = [];
  for (let level = 1; level <= o.levels; level++) {
    const seeds = level <= 5 ? o.seeds : o.lateSeeds;
    for (const model of o.models) {
      for (let s = 1; s <= seeds; s++) list.push({model, level, seed: level * 1000 + s});
    }
  }
  return list;
}

function play(o, job, runsDir) {
  const dir = path.join(runsDir, `${job.model}-L${job.level}-s${job.seed}`);
  fs.rmSync(dir, {recursive: true, force: true});
  fs.mkdirSync(dir, {recursive: true});
  fs.writeFileSync(path.join(dir, 'prefs.json'),
                   JSON.stringify({version: 1, ints: {CurrentLevel: job.level}, floats: {}}));
  const args = ['--headless', '--autoplay', job.model, '--seed', String(job.seed),
                '--attempts', '1', '--frames', '7200', '--data-dir', dir, '--summary'];
  return new Promise((resolve) => {
    const child = spawn(o.game, args, {stdio: ['ignore', 'pipe', 'pipe'],
                                       env: {...process.env, DISPLAY: '', WAYLAND_DISPLAY: '',
                                             ALSOFT_DRIVERS: 'null'}});
    let out = '';
    let err = '';
    child.stdout.on('data', (d) => { out += d; });
    child.stderr.on('data', (d) => { err += d; });
    child.on('close', (code) => {
      const events = path.join(dir, 'events.jsonl');
      const summary = out.trim().split('\n').pop();
      fs.writeFileSync(path.join(dir, 'summary.json'), summary ?? '');
      resolve({job, code, err, text: fs.existsSync(events) ? fs.readFileSync(events, 'utf8') : ''});
    });
  });
}

function progress(done, total, started) {
  const seconds = (Date.now() - started) / 1000;
  const width = 30;
  const filled = Math.round((done / total) * width);
  const eta = done ? (seconds / done) * (total - done) : 0;
  const text = `[${'#'.repeat(filled)}${'-'.repeat(width - filled)}] ${done}/${total} runs, ` +
               `${seconds.toFixed(0)} s` + (done < total ? `, about ${eta.toFixed(0)} s to go` : '');
  if (process.stderr.isTTY) {
    process.stderr.write(`\r${text}\x1b[K` + (done === total ? '\n' : ''));
  } else if (done === total || done % Math.max(1, Math.floor(total / 10)) === 0) {
    process.stderr.write(`${text}\n`);
  }
}

async function main() {
  let o;
  try {
    o = options(process.argv.slice(2));
  } catch (error) {
    console.error(`report: ${error.message}`);
    process.exit(2);
  }
  if (!fs.existsSync(o.game)) {
    console.error(`report: no game at ${o.game}; build it first (make build)`);
    process.exit(2);
  }
  const logs = [];
  for (const file of o.logs) {
    try {
      logs.push({name: file, text: fs.readFileSync(file, 'utf8')});
    } catch (error) {
      console.error(`report: cannot read the log ${file}: ${error.message}`);
      process.exit(2);
    }
  }
  const runsDir = path.join(o.out, 'runs');
  const queue = jobs(o);
  const total = queue.length;
  const started = Date.now();
  const results = [];
  let done = 0;
  let failed = 0;
  const worker = async () => {
    while (queue.length) {
      const result = await play(o, queue.shift(), runsDir);
      if (result.code !== 0) {
        failed++;
        if (failed <= 3) {
          console.error(`\nreport: ${result.job.model} level ${result.job.level} seed ` +
                        `${result.job.seed} exited with ${result.code}: ${result.err.trim()}`);
        }
      }
      results.push(result);
      progress(++done, total, started);
    }
  };
  console.error(`report: ${total} runs (${o.models.join(', ')}; levels 1-${o.levels}) on ` +
                `${o.jobs} processes`);
  await Promise.all(Array.from({length: Math.min(o.jobs, total)}, worker));
  const playSeconds = (Date.now() - started) / 1000;
  const {prices, skipPrice} = readPrices(path.join(root, 'assets'));
  const note = [`${total} runs played in ${playSeconds.toFixed(0)} s on ${o.jobs} processes` +
                (failed ? `; ${failed} run(s) failed and count as no attempt` : ''),
                `Seeds: ${o.seeds} per model on levels 1-5, ${o.lateSeeds} on levels 6-${o.levels}`];
  await buildReport({
    sources: results.filter((r) => r.code === 0).map((r) => ({model: r.job.model, text: r.text})),
    logs, stages: readStages(path.join(root, 'assets')), prices, skipPrice, outDir: o.out, note,
  });
  console.error(`report: ${path.join(o.out, 'index.html')} (${((Date.now() - started) / 1000)
    .toFixed(0)} s)`);
  if (failed) process.exitCode = 1;
}

main();
