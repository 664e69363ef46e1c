// The numbers under the report's charts, from event-log lines. Pure functions: no files, no
// processes, so tests feed them small fixed inputs.
//
// A log is read session by session (the "session" field; a file without it is one session).
// Older lines without the level-end fields still count as starts, clears and fails; what they
// cannot say (where a run ended, how long it took) is left out of those charts.

// Wilson score interval for k successes in n tries, at 95 % (z = 1.96).
export function wilson(k, n, z = 1.96) {
  if (n === 0) return {rate: 0, low: 0, high: 0};
  const p = k / n;
  const z2 = z * z;
  const centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const half = (z / (1 + z2 / n)) * Math.sqrt((p * (1 - p)) / n + z2 / (4 * n * n));
  return {rate: p, low: Math.max(0, centre - half), high: Math.min(1, centre + half)};
}

// JSON Lines text to objects; unreadable lines are counted, not fatal.
export function parseLines(text) {
  const lines = [];
  let bad = 0;
  for (const raw of text.split('\n')) {
    if (raw.trim() === '') continue;
    try {
      const line = JSON.parse(raw);
      if (line && typeof line === 'object') lines.push(line); else bad++;
    } catch {
      bad++;
    }
  }
  return {lines, bad};
}

const levelOf = (line) => {
  if (line.params && Number.isInteger(line.params['Level Numer'])) return line.params['Level Numer'];
  if (typeof line.level === 'string' && /^\d+$/.test(line.level)) return Number(line.level);
  return null;
};

const numberOr = (value, fallback = null) => (typeof value === 'number' ? value : fallback);

// Level attempts, purchases and skips out of one log's lines. `model` labels the attempts
// (a player model's name, or "players" for real logs).
export function readAttempts(lines, model = 'players') {
  const attempts = [];
  const purchases = [];
  const skips = [];
  const sessions = new Map();
  const sessionOf = (line) => {
    const key = line.session ?? '';
    if (!sessions.has(key)) sessions.set(key, {current: null, lastEnded: null, startTime: null});
    return sessions.get(key);
  };
  for (const line of lines) {
    const s = sessionOf(line);
    const time = numberOr(line.time, 0);
    if (s.startTime === null) s.startTime = time;
    const event = line.event;
    if (line.service === 'analytics' && event === 'progression' && line.status === 'start') {
      s.current = {model, session: line.session ?? '', level: levelOf(line),
                   stage: numberOr(line.stage), attempt: numberOr(line.attempt), started: false,
                   loadTime: time, sessionTime: time - s.startTime};
      continue;
    }
    if (line.service !== 'appevents') continue;
    if (event === 'level_started') {
      if (!s.current) {
        s.current = {model, session: line.session ?? '', level: levelOf(line),
                     stage: numberOr(line.stage), attempt: numberOr(line.attempt),
                     loadTime: time, sessionTime: time - s.startTime};
      }
      s.current.started = true;
      s.current.startTime = time;
    } else if (event === 'level_complete' || event === 'level_failed') {
      const a = s.current ?? {model, session: line.session ?? '', level: levelOf(line),
                              loadTime: time, sessionTime: time - s.startTime};
      a.outcome = event === 'level_complete' ? 'complete' : 'fail';
      a.level = a.level ?? levelOf(line);
      a.stage = numberOr(line.stage, a.stage ?? null);
      a.attempt = numberOr(line.attempt, a.attempt ?? null);
      for (const key of ['seconds', 'runSeconds', 'finishSeconds', 'endX', 'endZ',
                         'ringAtFinish', 'balls', 'multiplierShown', 'payout', 'balanceAfter']) {
        a[key] = numberOr(line[key]);
      }
      a.endedBy = typeof line.endedBy === 'string' ? line.endedBy : null;
      a.endTime = time;
      attempts.push(a);
      s.lastEnded = a;
      s.current = null;
    } else if (event === 'level_restart') {
      const a = s.lastEnded;
      if (a && a.paidTime === undefined) {
        a.paidTime = time;
        a.multiplierPaid = numberOr(line.multiplierPaid, a.multiplierShown);
        a.payout = numberOr(line.payout, a.payout);
        a.balanceAfter = numberOr(line.balanceAfter, a.balanceAfter);
      }
    } else if (event === 'level_skipped') {
      const to = levelOf(line);
      skips.push({model, level: numberOr(line.fromLevel, to === null ? null : to - 1),
                  price: numberOr(line.price), time});
    } else if (event === 'shop_purchase') {
      purchases.push({model, price: numberOr(line.price), item: line.item, time});
    }
  }
  return {attempts, purchases, skips};
}

function groupBy(items, keyOf) {
  const groups = new Map();
  for (const item of items) {
    const key = keyOf(item);
    if (key === null) continue;
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(item);
  }
  return groups;
}

const mean = (values) => (values.length ? values.reduce((a, b) => a + b, 0) / values.length : 0);
const round = (value, digits = 3) => Number(value.toFixed(digits));

// Clear rate with its 95 % band, per model and per `by` ("level" or "stage").
export function clearRates(attempts, by) {
  const rows = [];
  const groups = groupBy(attempts, (a) => (a[by] == null ? null : `${a.model}\u0000${a[by]}`));
  for (const [key, group] of groups) {
    const [model] = key.split('\u0000');
    const clears = group.filter((a) => a.outcome === 'complete').length;
    const band = wilson(clears, group.length);
    rows.push({model, [by]: group[0][by], attempts: group.length, clears,
               rate: round(band.rate), low: round(band.low), high: round(band.high)});
  }
  return rows.sort((a, b) => a.model.localeCompare(b.model) || a[by] - b[by]);
}

// Where lost runs ended, one row each: stage, model, x, z, hazard.
export function failPoints(attempts) {
  return attempts
    .filter((a) => a.outcome === 'fail' && a.endX !== null && a.endZ !== null && a.stage != null)
    .map((a) => ({stage: a.stage, model: a.model, endX: a.endX, endZ: a.endZ,
                  endedBy: a.endedBy ?? 'unknown'}))
    .sort((a, b) => a.stage - b.stage || a.model.localeCompare(b.model) || a.endZ - b.endZ);
}

// What ends lost runs, counted per stage and hazard (all models).
export function failCauses(attempts) {
  const rows = [];
  const groups = groupBy(failPoints(attempts), (p) => `${p.stage}\u0000${p.endedBy}`);
  for (const group of groups.values()) {
    rows.push({stage: group[0].stage, endedBy: group[0].endedBy, fails: group.length});
  }
  return rows.sort((a, b) => a.stage - b.stage || b.fails - a.fails);
}

// Mean time of an attempt per model and stage, the run and the finish apart; cleared and lost
// attempts apart (a lost one has no finish).
export function attemptTimes(attempts) {
  const rows = [];
  const timed = attempts.filter((a) => a.runSeconds !== null && a.stage != null);
  const groups = groupBy(timed, (a) => `${a.model}\u0000${a.stage}\u0000${a.outcome}`);
  for (const group of groups.values()) {
    const {model, stage, outcome} = group[0];
    rows.push({model, stage, outcome, attempts: group.length,
               runSeconds: round(mean(group.map((a) => a.runSeconds)), 2),
               finishSeconds: round(mean(group.map((a) => a.finishSeconds ?? 0)), 2)});
  }
  return rows.sort((a, b) => a.model.localeCompare(b.model) || a.stage - b.stage ||
                             a.outcome.localeCompare(b.outcome));
}

// Ring at the finish, multiplier paid and payout of cleared attempts, per model and stage; and
// how often the multiplier paid differed from the one shown when the level ended.
export function finishPayouts(attempts) {
  const rows = [];
  const cleared = attempts.filter((a) => a.outcome === 'complete' && a.stage != null &&
                                         a.ringAtFinish !== null);
  const groups = groupBy(cleared, (a) => `${a.model}\u0000${a.stage}`);
  for (const group of groups.values()) {
    const paid = group.map((a) => a.multiplierPaid ?? a.multiplierShown ?? 1);
    rows.push({model: group[0].model, stage: group[0].stage, clears: group.length,
               ring: round(mean(group.map((a) => a.ringAtFinish)), 2),
               multiplier: round(mean(paid), 2),
               payout: round(mean(group.map((a) => a.payout ?? 0)), 1),
               shownDiffers: group.filter((a, i) => a.multiplierShown !== null &&
                                                    a.multiplierShown !== paid[i]).length});
  }
  return rows.sort((a, b) => a.model.localeCompare(b.model) || a.stage - b.stage);
}

// Per level: starts, clears, fails, restarts after a fail (retries) and skips.
export function funnel(attempts, skips) {
  const levels = new Map();
  const row = (level) => {
    if (!levels.has(level)) {
      levels.set(level, {level, starts: 0, completes: 0, fails: 0, restarts: 0, skips: 0});
    }
    return levels.get(level);
  };
  for (const a of attempts) {
    if (a.level == null) continue;
    const r = row(a.level);
    r.starts += 1;
    if (a.outcome === 'complete') r.completes += 1;
    if (a.outcome === 'fail') {
      r.fails += 1;
      if (a.paidTime !== undefined) r.restarts += 1;
    }
  }
  for (const s of skips) {
    if (s.level != null) row(s.level).skips += 1;
  }
  return [...levels.values()].sort((a, b) => a.level - b.level);
}

// A small seeded generator (mulberry32), so the economy's sessions repeat.
export function seededRandom(seed) {
  let t = seed >>> 0;
  return () => {
    t = (t + 0x6d2b79f5) >>> 0;
    let x = Math.imul(t ^ (t >>> 15), 1 | t);
    x = (x + Math.imul(x ^ (x >>> 7), 61 | x)) ^ x;
    return ((x ^ (x >>> 14)) >>> 0) / 4294967296;
  };
}

// Time one attempt takes a player, in seconds: from the start tap to the payout, plus the
// reload and the next first tap (`betweenLevels`).
const attemptSeconds = (a, betweenLevels) =>
  (a.paidTime !== undefined && a.startTime !== undefined ? a.paidTime - a.startTime
                                                          : (a.seconds ?? 0) + 2) + betweenLevels;

// Sessions of play put together from measured attempts: at each level a recorded attempt of
// that model at that level (beyond the measured levels, one at a level of the same stages) is
// drawn; a clear moves on, a loss retries. Gives the balance over time, the minutes to reach
// the shop's milestones, and coins per minute.
export function economy(attempts, {prices, skipPrice, minutes = 60, sessions = 200,
                                   betweenLevels = 3, seed = 1}) {
  const byModel = groupBy(attempts.filter((a) => a.level != null && a.outcome), (a) => a.model);
  const total = prices.reduce((a, b) => a + b, 0);
  const cheapest = prices.length ? Math.min(...prices) : 0;
  const milestones = [['first item', cheapest], ['half the shop', total / 2], ['whole shop', total]];
  const balance = [];
  const reach = [];
  const rates = [];
  const random = seededRandom(seed);
  for (const [model, list] of byModel) {
    const byLevel = groupBy(list, (a) => a.level);
    const measured = [...byLevel.keys()].sort((a, b) => a - b);
    const deepest = measured[measured.length - 1];
    // Past the deepest measured level, levels of 6 and more repeat the same stages.
    const beyond = list.filter((a) => a.level >= 6);
    const pick = (level) => {
      const pool = byLevel.get(level) ?? (level > deepest && beyond.length ? beyond : null);
      return pool ? pool[Math.floor(random() * pool.length)] : null;
    };
    const samples = Array.from({length: minutes + 1}, () => []);
    const reached = milestones.map(() => []);
    const perMinute = [];
    for (let s = 0; s < sessions; s++) {
      let clock = 0;
      let earned = 0;
      let level = measured[0];
      let minute = 0;
      const hit = milestones.map(() => null);
      while (clock < minutes * 60) {
        const a = pick(level);
        if (!a) break;
        clock += attemptSeconds(a, betweenLevels);
        while (minute <= minutes && minute * 60 < clock) {
          samples[minute].push(earned);
          minute++;
        }
        earned += a.payout ?? 0;
        milestones.forEach(([, price], i) => {
          if (hit[i] === null && earned >= price) hit[i] = clock / 60;
        });
        if (a.outcome === 'complete') level++;
      }
      while (minute <= minutes) samples[minute++].push(earned);
      hit.forEach((m, i) => reached[i].push(m));
      perMinute.push(earned / Math.max(1, Math.min(clock, minutes * 60) / 60));
    }
    const median = (values) => {
      const sorted = values.filter((v) => v !== null).sort((a, b) => a - b);
      return sorted.length ? sorted[Math.floor(sorted.length / 2)] : null;
    };
    samples.forEach((values, m) => {
      const sorted = [...values].sort((a, b) => a - b);
      balance.push({model, minute: m, median: median(values),
                    low: sorted[Math.floor(sorted.length * 0.1)],
                    high: sorted[Math.floor(sorted.length * 0.9)]});
    });
    milestones.forEach(([name, price], i) => {
      const within = reached[i].filter((v) => v !== null).length;
      const m = within * 2 > reached[i].length ? median(reached[i]) : null;
      reach.push({model, milestone: name, coins: price,
                  minutes: m === null ? null : round(m, 1),
                  sessionsReaching: round(within / reached[i].length, 3)});
    });
    const coinsPerMinute = median(perMinute);
    rates.push({model, coinsPerMinute: round(coinsPerMinute, 1), skipPrice,
                skipMinutes: coinsPerMinute > 0 ? round(skipPrice / coinsPerMinute, 2) : null});
  }
  return {balance, reach, rates, milestones: milestones.map(([name, coins]) => ({name, coins}))};
}
