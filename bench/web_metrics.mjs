#!/usr/bin/env node
// What a browser downloads for the web build, raw, gzip -9 and brotli, and how long a cold load
// takes to the first interactive frame in headless chromium (median of several loads, each in a
// fresh browser context with an empty cache). Then the intervals between the frames of an idle
// battle and of a camera pan, at 1366 x 768 and on a phone (390 x 844, 3 device pixels per CSS
// pixel, touch); with --compare the same of another build, the two run alternately in one run.
// Reports only; never fails on a figure.
//   node bench/web_metrics.mjs [--build DIR] [--runs N] [--compare OTHER_DIR] [--frame-seconds S]
//                              [--frame-runs N]
// playwright-core comes from web/node_modules (make web-metrics installs it) or NODE_PATH.
import { readFile, readdir } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import zlib from 'node:zlib';

import { launchChromium } from '../web/tests/support/browser.mjs';
import {
  Fingers, TURN_MS, clickControl, controlAt, openGame, playersPulse, readState, waitState,
} from '../web/tests/support/game.mjs';
import { serve } from '../web/tests/support/server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const { values: opts } = parseArgs({
  options: {
    build: { type: 'string', default: process.env.TF_WEB_BUILD ?? path.join(here, '../build-web') },
    runs: { type: 'string', default: '5' },
    compare: { type: 'string' },
    'frame-seconds': { type: 'string', default: '6' },
    'frame-runs': { type: 'string', default: '1' },
  },
});
const frameSeconds = Number(opts['frame-seconds']);
const frameRuns = Number(opts['frame-runs']);
const runs = Number(opts.runs);
if (!Number.isInteger(runs) || runs < 1) {
  console.error('--runs: a whole number of loads, 1 or more');
  process.exit(2);
}
const LOAD_MS = 180_000;
const SHIPPED = /\.(html|js|wasm|data)$/;

function sizes(buf) {
  return {
    raw: buf.length,
    gzip: zlib.gzipSync(buf, { level: 9 }).length,
    brotli: zlib.brotliCompressSync(buf, {
      params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
        [zlib.constants.BROTLI_PARAM_LGWIN]: zlib.constants.BROTLI_MAX_WINDOW_BITS,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: buf.length,
      },
    }).length,
  };
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};
const kb = (n) => (n / 1024).toFixed(1).padStart(9);

// One cold load: the files it fetched from the build and its timings.
async function load(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  try {
    const page = await context.newPage();
    const fetched = new Set();
    page.on('response', (r) => {
      if (r.url().startsWith(url) && r.status() === 200) fetched.add(new URL(r.url()).pathname.slice(1) || 'index.html');
    });
    const t0 = performance.now();
    await page.goto(url, { waitUntil: 'commit', timeout: LOAD_MS });
    await page.waitForFunction(() => document.body?.dataset.tfReady === '1', null, { timeout: LOAD_MS, polling: 10 });
    const wall = performance.now() - t0;
    const t = await page.evaluate(() => ({
      firstFrame: window.tfFirstFrameMs,
      fromNavStart: performance.timeOrigin + window.tfFirstFrameMs - performance.timing.navigationStart,
    }));
    return { fetched, wall, ...t };
  } finally {
    await context.close();
  }
}

const server = await serve(opts.build);
const browser = await launchChromium();
const loads = [];
try {
  for (let i = 0; i < runs; ++i) loads.push(await load(browser, server.url));
} finally {
  await browser.close();
  await server.close();
}

// What the page fetched, plus any shipped file next to it it did not (so nothing slips past).
const names = new Set(loads[0].fetched);
for (const f of await readdir(opts.build)) if (SHIPPED.test(f)) names.add(f);
const rows = [];
for (const name of [...names].sort()) {
  const buf = await readFile(path.join(opts.build, name)).catch(() => null);
  if (buf) rows.push({ name: name + (loads[0].fetched.has(name) ? '' : ' (not fetched)'), ...sizes(buf) });
}
const total = rows.reduce((t, r) => ({ raw: t.raw + r.raw, gzip: t.gzip + r.gzip, brotli: t.brotli + r.brotli }), {
  raw: 0, gzip: 0, brotli: 0,
});
const width = Math.max(12, ...rows.map((r) => r.name.length)) + 2;
console.log(`${'file'.padEnd(width)}${'raw KB'.padStart(9)}${'gzip -9'.padStart(9)}${'brotli'.padStart(9)}`);
for (const r of [...rows, { name: 'total', ...total }])
  console.log(`${r.name.padEnd(width)}${kb(r.raw)}${kb(r.gzip)}${kb(r.brotli)}`);
console.log(`(total in bytes: raw ${total.raw}, gzip -9 ${total.gzip}, brotli ${total.brotli})`);
console.log();
const ms = (xs) => `${median(xs).toFixed(0).padStart(6)} ms   [${xs.map((x) => x.toFixed(0)).join(', ')}]`;
console.log(`first interactive frame, median of ${runs} cold loads:`);
console.log(`  tfFirstFrameMs            ${ms(loads.map((l) => l.firstFrame))}`);
console.log(`  from navigationStart      ${ms(loads.map((l) => l.fromNavStart))}`);
console.log(`  wall clock from goto      ${ms(loads.map((l) => l.wall))}`);

// --- frame intervals -------------------------------------------------------------------------

const PROFILES = [
  { name: '1366x768', context: { viewport: { width: 1366, height: 768 } }, touch: false },
  {
    name: 'phone 390x844 @3',
    context: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
    touch: true,
  },
];

// The page's animation frames for `seconds`: the gaps between them, in ms.
async function intervals(page, seconds) {
  const t = await page.evaluate((ms) => new Promise((resolve) => {
    const stamps = [];
    const end = performance.now() + ms;
    const step = (now) => {
      stamps.push(now);
      if (now < end) requestAnimationFrame(step);
      else resolve(stamps);
    };
    requestAnimationFrame(step);
  }), seconds * 1000);
  return t.slice(1).map((x, i) => x - t[i]);
}

const pct = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)] : NaN;
};

// One battle of a build on one profile: started from the start screen, left idle, then panned by
// a held arrow key.
async function battleFrames(browser, dir, profile) {
  const server = await serve(dir);
  const context = await browser.newContext(profile.context);
  try {
    const page = await context.newPage();
    const s = await openGame(page, `${server.url}?seed=11`);
    if (profile.touch) await (await Fingers.on(page)).tap(controlAt(s, 'Btn_Start'));
    else await clickControl(page, s, 'Btn_Start');
    await waitState(page, "the player's pulse", playersPulse, TURN_MS);
    await intervals(page, 1);  // the battle's first frames make its pictures
    // The game's own count of frames drawn, where it reports one: the battery saver may leave
    // animation frames undrawn, and those must not count as fast frames.
    const drawn = async () => (await readState(page)).draws?.frames;
    const f0 = await drawn(), t0 = Date.now();
    const idle = await intervals(page, frameSeconds);
    const f1 = await drawn(), t1 = Date.now();
    await page.keyboard.down('ArrowRight');
    const pan = await intervals(page, frameSeconds);
    await page.keyboard.up('ArrowRight');
    const draws = (await readState(page)).draws ?? null;
    const idleDrawnMs = f0 !== undefined && f1 > f0 ? (t1 - t0) / (f1 - f0) : null;
    return { idle, pan, draws, idleDrawnMs };
  } finally {
    await context.close();
    await server.close();
  }
}

if (Number.isInteger(frameRuns) && frameRuns > 0 && frameSeconds > 0) {
  const builds = [['this', opts.build], ...(opts.compare ? [['other', opts.compare]] : [])];
  const fb = await launchChromium();
  const got = {};
  try {
    for (const profile of PROFILES)
      for (let r = 0; r < frameRuns; ++r)
        for (const [name, dir] of builds) {
          const key = `${profile.name}|${name}`;
          const one = await battleFrames(fb, dir, profile);
          got[key] ??= { idle: [], pan: [], draws: one.draws, drawnMs: [] };
          if (one.idleDrawnMs) got[key].drawnMs.push(one.idleDrawnMs);
          got[key].idle.push(...one.idle);
          got[key].pan.push(...one.pan);
        }
  } finally {
    await fb.close();
  }
  console.log();
  console.log(`frame intervals over ${frameSeconds} s each, ${frameRuns} run(s) per build, alternately:`);
  console.log(`  ${'profile'.padEnd(18)}${'build'.padEnd(7)}${'idle median'.padStart(12)}${'p95'.padStart(9)}` +
    `${'pan median'.padStart(12)}${'p95'.padStart(9)}   draw calls`);
  for (const profile of PROFILES)
    for (const [name] of builds) {
      const g = got[`${profile.name}|${name}`];
      const f = (x) => `${x.toFixed(1)}`.padStart(9);
      console.log(`  ${profile.name.padEnd(18)}${name.padEnd(7)}${f(pct(g.idle, 50)).padStart(12)}${f(pct(g.idle, 95))}` +
        `${f(pct(g.pan, 50)).padStart(12)}${f(pct(g.pan, 95))}   ${g.draws ? g.draws.calls : '-'}` +
        (g.drawnMs.length ? `   (idle: a frame drawn every ${median(g.drawnMs).toFixed(1)} ms)` : ''));
    }
  if (opts.compare)
    for (const profile of PROFILES) {
      const a = got[`${profile.name}|this`], b = got[`${profile.name}|other`];
      console.log(`  ${profile.name}: the other build's median interval over this one's: idle ` +
        `${(pct(b.idle, 50) / pct(a.idle, 50)).toFixed(2)}x, pan ${(pct(b.pan, 50) / pct(a.pan, 50)).toFixed(2)}x`);
    }
}
