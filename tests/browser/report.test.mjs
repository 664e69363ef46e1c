// The designer's report opens on its own: built from a small fixed log (no game runs), the page
// loads from a file with every network request refused, logs no console error, and every
// chart on it has been drawn (its SVG holds marks).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {pathToFileURL} from 'node:url';

import {buildReport, readPrices, readStages} from '../../scripts/report/build.mjs';
import {launchBrowser, repoRoot} from './harness.mjs';

test('the report page opens offline with every chart drawn and no console error', async () => {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'jr-report-'));
  const text = fs.readFileSync(path.join(repoRoot, 'tests', 'report', 'fixtures', 'players.jsonl'),
                               'utf8');
  const assets = path.join(repoRoot, 'assets');
  const {prices, skipPrice} = readPrices(assets);
  const {figures} = await buildReport({
    sources: [{model: 'casual', text}], logs: [{name: 'players.jsonl', text}],
    stages: readStages(assets), prices, skipPrice, outDir: out, minutes: 5,
  });
  for (const id of figures) assert.ok(fs.existsSync(path.join(out, `${id}.csv`)), id);

  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    const problems = [];
    page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
    page.on('pageerror', (e) => problems.push(String(e)));
    const requests = [];
    await page.route('**/*', (route) => {
      const url = route.request().url();
      if (url.startsWith('file:')) return route.continue();
      requests.push(url);
      return route.abort();
    });
    await page.goto(pathToFileURL(path.join(out, 'index.html')).href);
    const drawn = await page.$$eval('figure.chart', (list) => list.map((f) => ({
      id: f.id,
      marks: f.querySelectorAll('svg g[class*="role-mark"] > *').length,
    })));
    assert.deepEqual(drawn.map((d) => d.id).sort(), [...figures].sort());
    for (const d of drawn) assert.ok(d.marks > 0, `${d.id} has no marks`);
    assert.deepEqual(problems, []);
    assert.deepEqual(requests, [], 'the page asks the network for nothing');
  } finally {
    await browser.close();
    fs.rmSync(out, {recursive: true, force: true});
  }
});
