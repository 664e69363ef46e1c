// Vega-Lite specs of the report's charts, and their rendering to SVG under node (no browser, no
// canvas: vega's "none" renderer with its own text measure).
import * as vega from 'vega';
import * as vl from 'vega-lite';

const percent = {format: '%', title: 'clear rate'};
const modelColour = {field: 'model', type: 'nominal', title: 'player model'};

// Clear rate per level (or stage) for each model: a line with its 95 % band.
export function clearRateChart(rows, by) {
  return {
    width: by === 'level' ? 560 : 320, height: 240,
    data: {values: rows},
    encoding: {x: {field: by, type: by === 'level' ? 'quantitative' : 'ordinal',
                   axis: by === 'level' ? {tickMinStep: 1} : {}},
               color: modelColour},
    layer: [
      {mark: {type: 'area', opacity: 0.18},
       encoding: {y: {field: 'low', type: 'quantitative', scale: {domain: [0, 1]}, axis: percent},
                  y2: {field: 'high'}}},
      {mark: {type: 'line', point: true},
       encoding: {y: {field: 'rate', type: 'quantitative'},
                  tooltip: [{field: 'model'}, {field: by}, {field: 'attempts'},
                            {field: 'rate', format: '.0%'}]}},
    ],
  };
}

// One stage from above: its blocks and enemy groups as rectangles, the finish as a line, and
// where lost runs ended as points coloured by what ended them.
export function failMapChart(points, stage) {
  const hazards = stage.hazards.map((h) => ({...h, x1: h.x - h.width / 2, x2: h.x + h.width / 2,
                                             z1: h.z - h.depth / 2, z2: h.z + h.depth / 2}));
  const zDomain = [0, stage.length];
  return {
    width: 180, height: 460,
    layer: [
      {data: {values: hazards}, mark: {type: 'rect', color: '#bbb', opacity: 0.7},
       encoding: {x: {field: 'x1', type: 'quantitative', scale: {domain: [-8, 8]},
                      title: 'x (track width)'},
                  x2: {field: 'x2'},
                  y: {field: 'z1', type: 'quantitative', scale: {domain: zDomain},
                      title: 'z (along the track)'},
                  y2: {field: 'z2'}}},
      {data: {values: [{z: stage.finishZ}]}, mark: {type: 'rule', color: '#2a2', strokeDash: [4, 3]},
       encoding: {y: {field: 'z', type: 'quantitative'}}},
      {data: {values: points.length ? points : [{endX: 0, endZ: -1000, endedBy: 'none'}]},
       mark: {type: 'point', filled: true, size: 30, opacity: 0.75, clip: true},
       encoding: {x: {field: 'endX', type: 'quantitative'},
                  y: {field: 'endZ', type: 'quantitative'},
                  color: {field: 'endedBy', type: 'nominal', title: 'ended by'},
                  shape: {field: 'model', type: 'nominal', title: 'player model'}}},
    ],
  };
}

// Mean seconds per attempt, the run and the finish stacked, per stage and model.
export function attemptTimeChart(rows) {
  const values = [];
  for (const r of rows) {
    values.push({...r, part: '1 run', seconds: r.runSeconds});
    if (r.outcome === 'complete') values.push({...r, part: '2 finish', seconds: r.finishSeconds});
  }
  return {
    data: {values},
    mark: 'bar',
    encoding: {
      column: {field: 'stage', type: 'ordinal', title: 'stage'},
      x: {field: 'model', type: 'nominal', title: null},
      xOffset: {field: 'outcome'},
      y: {field: 'seconds', type: 'quantitative', stack: true, title: 'mean seconds'},
      color: {field: 'part', type: 'nominal', title: 'part'},
      opacity: {field: 'outcome', type: 'ordinal', sort: ['complete', 'fail'],
                scale: {range: [1, 0.45]}, title: 'attempts'},
      tooltip: [{field: 'model'}, {field: 'stage'}, {field: 'outcome'}, {field: 'part'},
                {field: 'seconds'}, {field: 'attempts'}],
    },
    width: {step: 16}, height: 200,
  };
}

// Ring at the finish, multiplier paid and payout of cleared attempts, side by side.
export function payoutChart(rows) {
  const values = [];
  for (const r of rows) {
    values.push({model: r.model, stage: r.stage, measure: 'ring at the finish', value: r.ring});
    values.push({model: r.model, stage: r.stage, measure: 'multiplier paid', value: r.multiplier});
    values.push({model: r.model, stage: r.stage, measure: 'payout (coins)', value: r.payout});
  }
  return {
    data: {values},
    mark: 'bar',
    encoding: {
      column: {field: 'measure', type: 'nominal', title: null},
      x: {field: 'stage', type: 'ordinal'},
      xOffset: {field: 'model'},
      y: {field: 'value', type: 'quantitative', title: 'mean of cleared attempts'},
      color: modelColour,
    },
    resolve: {scale: {y: 'independent'}},
    width: 200, height: 200,
  };
}

// Coins earned over a session, median with the 10th to 90th percentile band.
export function balanceChart(rows, milestones) {
  return {
    width: 560, height: 260,
    layer: [
      {data: {values: rows}, mark: {type: 'area', opacity: 0.15},
       encoding: {x: {field: 'minute', type: 'quantitative', title: 'minutes of play'},
                  y: {field: 'low', type: 'quantitative', title: 'coins earned'},
                  y2: {field: 'high'}, color: modelColour}},
      {data: {values: rows}, mark: 'line',
       encoding: {x: {field: 'minute', type: 'quantitative'},
                  y: {field: 'median', type: 'quantitative'}, color: modelColour}},
      {data: {values: milestones}, mark: {type: 'rule', strokeDash: [3, 3], color: '#888'},
       encoding: {y: {field: 'coins', type: 'quantitative'}}},
      {data: {values: milestones},
       mark: {type: 'text', align: 'left', dx: 4, dy: -6, color: '#555'},
       encoding: {y: {field: 'coins', type: 'quantitative'}, x: {datum: 0},
                  text: {field: 'name'}}},
    ],
  };
}

// Minutes until the coins earned reach each shop milestone; a milestone most sessions do not
// reach is written as such instead of a bar.
export function milestoneChart(rows, minutes) {
  const values = rows.map((r) => ({...r, shown: r.minutes ?? 0,
                                   label: r.minutes === null ? `over ${minutes}` : `${r.minutes}`}));
  const x = {field: 'milestone', type: 'nominal', sort: ['first item', 'half the shop', 'whole shop'],
             title: null};
  return {
    data: {values},
    encoding: {x, xOffset: {field: 'model'}, color: modelColour},
    layer: [
      {mark: 'bar', encoding: {y: {field: 'shown', type: 'quantitative',
                                   title: 'median minutes of play'}}},
      {mark: {type: 'text', dy: -6, fontSize: 9},
       encoding: {y: {field: 'shown', type: 'quantitative'}, text: {field: 'label'}}},
    ],
    width: 360, height: 220,
  };
}

// What a skip costs, in minutes of play at each model's earning rate.
export function skipChart(rows) {
  const values = rows.map((r) => ({...r, shown: r.skipMinutes ?? 0,
                                   label: r.skipMinutes === null ? 'no coins earned'
                                                                 : `${r.skipMinutes} min`}));
  return {
    data: {values},
    encoding: {x: {field: 'model', type: 'nominal', title: null}, color: modelColour},
    layer: [
      {mark: 'bar', encoding: {y: {field: 'shown', type: 'quantitative',
                                   title: 'minutes of play per skip'}}},
      {mark: {type: 'text', dy: -6, fontSize: 9},
       encoding: {y: {field: 'shown', type: 'quantitative'}, text: {field: 'label'}}},
    ],
    width: 200, height: 200,
  };
}

// Per level: how many attempts started, cleared, failed, were retried, and skips.
export function funnelChart(rows) {
  const values = [];
  for (const r of rows) {
    for (const step of ['starts', 'completes', 'fails', 'restarts', 'skips']) {
      values.push({level: r.level, step, count: r[step]});
    }
  }
  return {
    data: {values},
    mark: 'bar',
    encoding: {
      x: {field: 'level', type: 'ordinal'},
      xOffset: {field: 'step', sort: ['starts', 'completes', 'fails', 'restarts', 'skips']},
      y: {field: 'count', type: 'quantitative'},
      color: {field: 'step', type: 'nominal', sort: ['starts', 'completes', 'fails', 'restarts',
                                                     'skips']},
    },
    width: {step: 40}, height: 220,
  };
}

export async function renderSvg(spec) {
  const compiled = vl.compile({$schema: 'https://vega.github.io/schema/vega-lite/v5.json',
                               config: {font: 'sans-serif', background: 'white'}, ...spec}).spec;
  const view = new vega.View(vega.parse(compiled), {renderer: 'none'});
  const svg = await view.toSVG();
  view.finalize();
  return svg;
}
