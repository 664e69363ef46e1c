// Puts the report together: attempts read from event logs, the tables under every chart, the
// charts as SVG, one CSV per chart and the page, all written into one folder.
import fs from 'node:fs';
import path from 'node:path';

import {attemptTimes, clearRates, economy, failCauses, failPoints, finishPayouts, funnel,
        parseLines, readAttempts} from './aggregate.mjs';
import {attemptTimeChart, balanceChart, clearRateChart, failMapChart, funnelChart,
        milestoneChart, payoutChart, renderSvg, skipChart} from './charts.mjs';
import {reportPage, toCsv} from './page.mjs';

// The stages seen from above: length, finish and hazards, from the stage files.
export function readStages(assetRoot) {
  const folder = path.join(assetRoot, 'stages');
  const list = JSON.parse(fs.readFileSync(path.join(folder, 'stages.json'), 'utf8')).stages;
  return list.map((file, i) => {
    const stage = JSON.parse(fs.readFileSync(path.join(folder, file), 'utf8'));
    const hazards = [
      ...(stage.obstacles ?? []).map((o) => ({x: o.x, z: o.z, width: o.width ?? 3, depth: 2,
                                              kind: o.static ? 'static block' : 'block'})),
      ...(stage.enemyGroups ?? []).map((g) => ({x: g.x, z: g.z, width: 3.5, depth: 2,
                                                kind: 'enemy group'})),
    ];
    if (stage.wall) hazards.push({x: 0, z: stage.wall.z, width: 16, depth: 1, kind: 'closing wall'});
    return {number: i + 1, file, length: stage.length, finishZ: stage.finishZ, hazards};
  });
}

// What the shop sells (prices above 0) and what a skip costs.
export function readPrices(assetRoot) {
  const catalogue = JSON.parse(
    fs.readFileSync(path.join(assetRoot, 'shop', 'catalogue.json'), 'utf8'));
  const prices = [];
  for (const value of Object.values(catalogue)) {
    if (!Array.isArray(value)) continue;
    for (const item of value) {
      if (item && typeof item.price === 'number' && item.price > 0) prices.push(item.price);
    }
  }
  const skip = catalogue.skip?.requiredCoins ?? catalogue.skipPrice ?? 50;
  return {prices, skipPrice: skip};
}

// sources: [{model, text}] — the bot's logs labelled with their model; `logs`: [{name, text}]
// real players' logs. Returns the tables (for tests) after writing everything into outDir.
export async function buildReport({sources, logs = [], stages, prices, skipPrice, outDir,
                                   minutes = 60, note = []}) {
  fs.mkdirSync(outDir, {recursive: true});
  const bot = {attempts: [], purchases: [], skips: []};
  let badLines = 0;
  for (const source of sources) {
    const {lines, bad} = parseLines(source.text);
    badLines += bad;
    const read = readAttempts(lines, source.model);
    bot.attempts.push(...read.attempts);
  }
  const players = {attempts: [], skips: []};
  for (const log of logs) {
    const {lines, bad} = parseLines(log.text);
    badLines += bad;
    const read = readAttempts(lines, 'players');
    players.attempts.push(...read.attempts);
    players.skips.push(...read.skips);
  }
  const all = [...bot.attempts, ...players.attempts];
  const tables = {
    byLevel: clearRates(all, 'level'),
    byStage: clearRates(all, 'stage'),
    failPoints: failPoints(all),
    failCauses: failCauses(all),
    times: attemptTimes(all),
    payouts: finishPayouts(all),
    economy: economy(bot.attempts.length ? bot.attempts : players.attempts,
                     {prices, skipPrice, minutes}),
    funnel: logs.length ? funnel(players.attempts, players.skips) : funnel(bot.attempts, []),
  };
  const figures = {};
  const figure = async (id, title, read, spec, rows) => {
    fs.writeFileSync(path.join(outDir, `${id}.csv`), toCsv(rows));
    figures[id] = {id, title, read, csv: `${id}.csv`, svg: await renderSvg(spec)};
    return figures[id];
  };
  const clearSection = {
    title: 'Clear rate',
    intro: 'The share of attempts that reach the end of the level, for each player model (and ' +
           'for real players when logs are given). The shaded band is the 95 % Wilson interval: ' +
           'with few attempts it is wide, and two models whose bands overlap are not told apart.',
    figures: [
      await figure('clear-rate-by-level', 'Clear rate per level',
                   'Levels 6 and up draw stage 3 or 4 (stage 5 on multiples of 5), so they ' +
                   'repeat the stages of levels 3 to 5.', clearRateChart(tables.byLevel, 'level'),
                   tables.byLevel),
      await figure('clear-rate-by-stage', 'Clear rate per stage',
                   'All attempts on a stage, whatever the level.',
                   clearRateChart(tables.byStage, 'stage'), tables.byStage),
    ],
  };
  const failFigures = [];
  for (const stage of stages) {
    const points = tables.failPoints.filter((p) => p.stage === stage.number);
    failFigures.push(await figure(
      `fail-map-stage${stage.number}`, `Stage ${stage.number}: where runs were lost`,
      `The track seen from above, start at the bottom: grey boxes are blocks, enemy groups ` +
      `and the closing wall, the dashed line the finish. Each point is a lost run where ` +
      `the runner stopped, coloured by what stopped it (${points.length} lost runs).`,
      failMapChart(points, stage), points));
  }
  fs.writeFileSync(path.join(outDir, 'fail-causes.csv'), toCsv(tables.failCauses));
  const failSection = {
    title: 'Fail map',
    intro: 'Clusters of points in front of one hazard show a trap: a place most players reach ' +
           'with no time to steer away. fail-causes.csv counts the lost runs per stage and hazard.',
    figures: failFigures,
  };
  const playSection = {
    title: 'Time, ring and payout',
    intro: 'How long an attempt takes, and what a cleared one brings.',
    figures: [
      await figure('attempt-time', 'Time per attempt', 'Mean seconds from the first tap: the ' +
                   'run to the finish line, then the finish (firing the ring). Lost attempts ' +
                   '(paler) have no finish.', attemptTimeChart(tables.times), tables.times),
      await figure('ring-multiplier-payout', 'Ring, multiplier and payout',
                   'Means over cleared attempts: balls in the ring at the finish, the ' +
                   'multiplier paid, and the coins paid out (balls times the multiplier). ' +
                   'shownDiffers in the CSV counts wins whose panel multiplier at the level\'s ' +
                   'end differs from the one paid.', payoutChart(tables.payouts), tables.payouts),
    ],
  };
  const economyTables = tables.economy;
  const economySection = {
    title: 'Economy',
    intro: `Sessions of ${minutes} minutes put together from the measured attempts: at each ` +
           'level one recorded attempt of the model is drawn; a clear moves on, a loss retries, ' +
           'every payout is kept (nothing is spent), with 3 s between attempts for the reload ' +
           `and the first tap. Shop: ${prices.length} items for ${prices.reduce((a, b) => a + b, 0)} ` +
           `coins; a skip costs ${skipPrice}.`,
    figures: [
      await figure('economy-balance', 'Coins over a session', 'Median coins earned after each ' +
                   'minute of play, with the band from the 10th to the 90th percentile of ' +
                   'sessions; dashed lines are the shop milestones.',
                   balanceChart(economyTables.balance, economyTables.milestones),
                   economyTables.balance),
      await figure('economy-shop', 'Minutes to the shop', 'Median minutes of play until the ' +
                   'coins earned would buy the cheapest item, half the shop, all of it. A bar ' +
                   `is missing where most sessions do not get there within ${minutes} minutes.`,
                   milestoneChart(economyTables.reach, minutes), economyTables.reach),
      await figure('economy-skip', 'What a skip costs', 'The skip price in minutes of play at ' +
                   'the median coins per minute of each model.', skipChart(economyTables.rates),
                   economyTables.rates),
    ],
  };
  const funnelSection = {
    title: 'Level funnel',
    intro: logs.length
      ? `From ${logs.length} player log(s): per level, attempts started, cleared and failed, ` +
        'retries after a fail (restarts) and skips away from the level.'
      : 'No player logs were given (make report LOGS="a/events.jsonl ..."), so this shows the ' +
        "bot's own runs, one attempt per run: starts, clears, fails and retries.",
    figures: [await figure('funnel', 'Starts, completes, fails, restarts, skips per level',
                           'A drop from one level to the next in starts is where players stop.',
                           funnelChart(tables.funnel), tables.funnel)],
  };
  const summary = [
    `${bot.attempts.length} bot attempts, ${players.attempts.length} attempts from ` +
      `${logs.length} player log(s)` + (badLines ? `; ${badLines} unreadable line(s) skipped` : ''),
    ...note,
  ];
  const html = reportPage({title: 'juggle-runner: where players fall', summary,
                           sections: [clearSection, failSection, playSection, economySection,
                                      funnelSection]});
  fs.writeFileSync(path.join(outDir, 'index.html'), html);
  return {tables, figures: Object.keys(figures)};
}
