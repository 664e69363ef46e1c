// The numbers under the report's charts, from a small fixed log: one older session without the
// level-end fields and one with them (a loss, a retried clear whose multiplier rose after the
// panel showed it, a skip).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {attemptTimes, clearRates, economy, failCauses, failPoints, finishPayouts, funnel,
        parseLines, readAttempts, wilson} from '../../scripts/report/aggregate.mjs';
import {toCsv} from '../../scripts/report/page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const text = fs.readFileSync(path.join(here, 'fixtures', 'players.jsonl'), 'utf8');
const {lines, bad} = parseLines(text);
const {attempts, skips} = readAttempts(lines);

test('Wilson bands match the textbook values and stay inside 0 to 1', () => {
  const band = wilson(8, 10);
  assert.equal(band.rate, 0.8);
  assert.ok(Math.abs(band.low - 0.4902) < 1e-4, band.low);
  assert.ok(Math.abs(band.high - 0.9433) < 1e-4, band.high);
  assert.deepEqual(wilson(0, 0), {rate: 0, low: 0, high: 0});
  assert.ok(wilson(0, 5).low === 0 && wilson(5, 5).high === 1);
});

test('older lines still count; an unreadable line is skipped and counted', () => {
  assert.equal(bad, 1);
  assert.equal(attempts.length, 3);
  assert.deepEqual(attempts.map((a) => [a.level, a.outcome]),
                   [[1, 'complete'], [3, 'fail'], [3, 'complete']]);
  assert.equal(attempts[0].stage, null, 'an old line has no stage');
  assert.equal(attempts[0].runSeconds, null);
});

test('clear rates per level and per stage', () => {
  assert.deepEqual(clearRates(attempts, 'level').map((r) => [r.level, r.attempts, r.clears, r.rate]),
                   [[1, 1, 1, 1], [3, 2, 1, 0.5]]);
  const stage = clearRates(attempts, 'stage');
  assert.equal(stage.length, 1, 'the old attempt has no stage');
  assert.deepEqual([stage[0].stage, stage[0].attempts, stage[0].low, stage[0].high],
                   [3, 2, 0.095, 0.905]);
});

test('fail map and causes: where the lost run ended and by what', () => {
  assert.deepEqual(failPoints(attempts),
                   [{stage: 3, model: 'players', endX: 0.1, endZ: 39, endedBy: 'static block'}]);
  assert.deepEqual(failCauses(attempts), [{stage: 3, endedBy: 'static block', fails: 1}]);
});

test('time per attempt keeps the run and the finish apart', () => {
  assert.deepEqual(attemptTimes(attempts).map((r) => [r.outcome, r.runSeconds, r.finishSeconds]),
                   [['complete', 14, 6], ['fail', 8, 0]]);
});

test('payouts follow what was paid, and count a panel that showed another multiplier', () => {
  assert.deepEqual(finishPayouts(attempts),
                   [{model: 'players', stage: 3, clears: 1, ring: 30, multiplier: 4, payout: 120,
                     shownDiffers: 1}]);
});

test('the funnel counts starts, completes, fails, retries and skips per level', () => {
  assert.deepEqual(funnel(attempts, skips), [
    {level: 1, starts: 1, completes: 1, fails: 0, restarts: 0, skips: 0},
    {level: 3, starts: 2, completes: 1, fails: 1, restarts: 1, skips: 0},
    {level: 4, starts: 0, completes: 0, fails: 0, restarts: 0, skips: 1},
  ]);
});

test('the economy builds sessions from attempts and repeats for a seed', () => {
  // A model that always clears in 27 s from tap to payout (30 s with the 3 s between levels)
  // and earns 100 coins a level: 200 coins a minute.
  const steady = Array.from({length: 5}, (_, i) => ({
    model: 'steady', level: i + 1, outcome: 'complete', payout: 100, startTime: 0, paidTime: 27}));
  const e = economy(steady, {prices: [100, 300], skipPrice: 50, minutes: 2, sessions: 3});
  assert.deepEqual(e.milestones.map((m) => m.coins), [100, 200, 400]);
  assert.deepEqual(e.reach.map((r) => [r.milestone, r.minutes]),
                   [['first item', 0.5], ['half the shop', 1], ['whole shop', 2]]);
  assert.deepEqual(e.rates, [{model: 'steady', coinsPerMinute: 200, skipPrice: 50,
                              skipMinutes: 0.25}]);
  assert.deepEqual(e.balance.map((b) => b.median), [0, 200, 400]);
  const again = economy(attempts, {prices: [100], skipPrice: 50, minutes: 5, seed: 7});
  assert.deepEqual(economy(attempts, {prices: [100], skipPrice: 50, minutes: 5, seed: 7}), again);
});

test('CSV quotes what needs quoting and leaves empty cells for missing numbers', () => {
  assert.equal(toCsv([{a: 1, b: 'x,y'}, {a: null, b: 'say "hi"'}]),
               'a,b\n1,"x,y"\n,"say ""hi"""\n');
});
