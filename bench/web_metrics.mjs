#!/usr/bin/env node
// What a browser downloads for the web build, raw, gzip -9 and brotli, and how long a cold load
// takes to the first interactive frame in headless chromium (median of several loads, each in a
// fresh browser context with an empty cache). Then the intervals between the frames of an idle
// battle and of a camera pan, at 1366 x 768 and on a phone (390 x 844, 3 device pixels per CSS
// pixel, touch); with --compare the same of another build, the two run alternately in one run.
// Both builds are brought to the same view (the whole map) and drawn on every animation frame
// (the battery saver off), so only the drawing's own cost tells them apart.
// Reports only; never fails on a figure.
//   node bench/web_metrics.mjs [--build DIR] [--runs N] [--compare OTHER_DIR] [--frame-seconds S]
//                              [--frame-runs N] [--profile NAME_PART]
// playwright-core comes from web/node_modules (make web-metrics installs it) or NODE_PATH.
import { readFile, readdir } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import zlib from 'node:zlib';

import { launchChromium } from '../web/tests/support/browser.mjs';
import {
  Fingers, TURN_MS, clickControl, controlAt, openGame, playersPulse, pressAndConfirm, readState, waitState,
} from '../web/tests/support/game.mjs';
import { serve } from '../web/tests/support/server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const USAGE = `usage: node bench/web_metrics.mjs [options]
  --build DIR          the web build to measure (default: build-web, or $TF_WEB_BUILD)
  --compare DIR        another web build, measured alternately beside it (sizes, loads, frames)
  --runs N             cold loads per build for the first frame (default 5)
  --throttle N         the CPU slowdown of the slow phone's loads (default 4; 0: none)
  --frame-seconds S    seconds of each idle and panning stretch (default 6)
  --frame-runs N       battles per build and profile for the frame intervals (default 1; 0: none)
  --turns N            turns played before the wasm memory is read (default 3; 0: none)
  --profile NAME_PART  measure the frames only on the profiles whose names hold it (e.g. phone)
  --help, -h           print this and exit`;
let parsed;
try {
  parsed = parseArgs({
    options: {
      build: { type: 'string', default: process.env.TF_WEB_BUILD ?? path.join(here, '../build-web') },
      runs: { type: 'string', default: '5' },
      throttle: { type: 'string', default: '4' },
      compare: { type: 'string' },
      'frame-seconds': { type: 'string', default: '6' },
      'frame-runs': { type: 'string', default: '1' },
      turns: { type: 'string', default: '3' },
      profile: { type: 'string' },
      help: { type: 'boolean', short: 'h' },
    },
  });
} catch (e) {
  console.error(`${e.message}\n${USAGE}`);
  process.exit(2);
}
const opts = parsed.values;
if (opts.help) {
  console.log(USAGE);
  process.exit(0);
}
const frameSeconds = Number(opts['frame-seconds']);
const frameRuns = Number(opts['frame-runs']);
const runs = Number(opts.runs);
const throttle = Number(opts.throttle);
const turns = Number(opts.turns);
for (const [name, n] of [['--runs', runs], ['--throttle', throttle], ['--turns', turns]])
  if (!Number.isInteger(n) || n < (name === '--runs' ? 1 : 0)) {
    console.error(`${name}: a whole number${name === '--runs' ? ', 1 or more' : ''}\n${USAGE}`);
    process.exit(2);
  }
const LOAD_MS = 180_000;
const SHIPPED = /\.(html|js|wasm|data|png|webmanifest)$/;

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

const LOAD_VIEW = { width: 1366, height: 768 };

// Until the page's first interactive frame: its time from navigationStart.
async function firstFrame(page) {
  await page.waitForFunction(() => document.body?.dataset.tfReady === '1', null, { timeout: LOAD_MS, polling: 10 });
  return page.evaluate(() => performance.timeOrigin + window.tfFirstFrameMs - performance.timing.navigationStart);
}

// One first visit in a fresh browser context (empty caches, no worker) at `rate` times slower CPU
// (1: none): the files it fetched and its timings; with `repeat`, also the next visit in that
// context once the worker has kept the files.
async function load(browser, url, rate, repeat) {
  const context = await browser.newContext({ viewport: LOAD_VIEW });
  try {
    const page = await context.newPage();
    if (rate > 1) await (await context.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate });
    const fetched = new Set();
    page.on('response', (r) => {
      if (r.url().startsWith(url) && r.status() === 200) fetched.add(new URL(r.url()).pathname.slice(1) || 'index.html');
    });
    const t0 = performance.now();
    await page.goto(url, { waitUntil: 'commit', timeout: LOAD_MS });
    const fromNavStart = await firstFrame(page);
    const wall = performance.now() - t0;
    const firstFrameMs = await page.evaluate(() => window.tfFirstFrameMs);
    let again = null;
    if (repeat) {
      await page.waitForFunction(async () => (await navigator.serviceWorker?.getRegistration())?.active?.state === 'activated',
        null, { timeout: LOAD_MS, polling: 100 });
      await page.reload({ waitUntil: 'commit', timeout: LOAD_MS });
      again = await firstFrame(page);
    }
    return { fetched, wall, firstFrame: firstFrameMs, fromNavStart, again };
  } finally {
    await context.close();
  }
}

// Each build's loads, the builds in turn: plain, then at the slow phone's CPU with its repeat visit.
const builds = [['this', opts.build], ...(opts.compare ? [['other', opts.compare]] : [])];
const loads = Object.fromEntries(builds.map(([name]) => [name, { plain: [], slow: [] }]));
{
  const servers = await Promise.all(builds.map(([, dir]) => serve(dir)));
  const browser = await launchChromium();
  try {
    for (let i = 0; i < runs; ++i)
      for (const [k, [name]] of builds.entries()) {
        loads[name].plain.push(await load(browser, servers[k].url, 1, false));
        if (throttle > 1) loads[name].slow.push(await load(browser, servers[k].url, throttle, true));
      }
  } finally {
    await browser.close();
    await Promise.all(servers.map((s) => s.close()));
  }
}

// What the page fetched, plus any shipped file next to it it did not (so nothing slips past).
async function downloads(dir, fetchedNames) {
  const names = new Set(fetchedNames);
  for (const f of await readdir(dir)) if (SHIPPED.test(f)) names.add(f);
  const rows = [];
  for (const name of [...names].sort()) {
    const buf = await readFile(path.join(dir, name)).catch(() => null);
    if (buf) rows.push({ name: name + (fetchedNames.has(name) ? '' : ' (not fetched)'), ...sizes(buf) });
  }
  return rows;
}

const ms = (xs) => `${median(xs).toFixed(0).padStart(6)} ms   [${xs.map((x) => x.toFixed(0)).join(', ')}]`;
for (const [name, dir] of builds) {
  const l = loads[name];
  const rows = await downloads(dir, l.plain[0].fetched);
  const game = rows.filter((r) => /^\S+\.(html|js|wasm)$/.test(r.name) && r.name !== 'how-to-play.html');
  const add = (rs) => rs.reduce((t, r) => ({ raw: t.raw + r.raw, gzip: t.gzip + r.gzip, brotli: t.brotli + r.brotli }),
    { raw: 0, gzip: 0, brotli: 0 });
  const total = add(rows), first = add(game);
  const width = Math.max(12, ...rows.map((r) => r.name.length)) + 2;
  console.log(`${name === 'this' ? 'this build' : 'the other build'} (${dir}):`);
  console.log(`${'file'.padEnd(width)}${'raw KB'.padStart(9)}${'gzip -9'.padStart(9)}${'brotli'.padStart(9)}`);
  for (const r of [...rows, { name: 'total', ...total }, { name: 'the game (html+js+wasm)', ...first }])
    console.log(`${r.name.padEnd(width)}${kb(r.raw)}${kb(r.gzip)}${kb(r.brotli)}`);
  console.log(`(total in bytes: raw ${total.raw}, gzip -9 ${total.gzip}, brotli ${total.brotli}; ` +
    `the game's html+js+wasm, brotli ${first.brotli})`);
  console.log(`first interactive frame at ${LOAD_VIEW.width}x${LOAD_VIEW.height}, median of ${runs} first visits:`);
  console.log(`  tfFirstFrameMs            ${ms(l.plain.map((x) => x.firstFrame))}`);
  console.log(`  from navigationStart      ${ms(l.plain.map((x) => x.fromNavStart))}`);
  console.log(`  wall clock from goto      ${ms(l.plain.map((x) => x.wall))}`);
  if (l.slow.length) {
    console.log(`  ${throttle}x CPU throttle, first visit, from navigationStart   ${ms(l.slow.map((x) => x.fromNavStart))}`);
    console.log(`  ${throttle}x CPU throttle, repeat visit, from navigationStart  ${ms(l.slow.map((x) => x.again))}`);
  }
  console.log();
}

// --- memory after a few turns ----------------------------------------------------------------

// The wasm memory (MB) of a battle after `count` turns ended at once, at 1366 x 768.
async function memoryAfterTurns(browser, dir, count) {
  const server = await serve(dir);
  const context = await browser.newContext({ viewport: LOAD_VIEW });
  try {
    const page = await context.newPage();
    let s = await openGame(page, `${server.url}?seed=11`);
    await clickControl(page, s, 'Btn_Start');
    for (let t = 0; t < count; ++t) {
      s = await waitState(page, "the player's pulse", playersPulse, TURN_MS);
      await pressAndConfirm(page, s, 'Btn_EndTurn');
      await waitState(page, `turn ${s.CurTurn + 1}`, (n) => n.CurTurn === s.CurTurn + 1 || n.Status === 'OVER', TURN_MS);
    }
    const bytes = await page.evaluate(() => (typeof HEAP8 !== 'undefined' ? HEAP8.length : null));
    return bytes === null ? null : bytes / (1024 * 1024);
  } finally {
    await context.close();
    await server.close();
  }
}

if (turns > 0) {
  const mb = await launchChromium();
  try {
    console.log(`wasm memory after ${turns} turns ended at once:`);
    for (const [name, dir] of builds) {
      const got = await memoryAfterTurns(mb, dir, turns).catch((e) => `failed: ${e.message.split('\n')[0]}`);
      console.log(`  ${name.padEnd(6)} ${typeof got === 'number' ? `${got.toFixed(1)} MB` : got ?? 'not readable'}`);
    }
  } finally {
    await mb.close();
  }
  console.log();
}

// --- frame intervals -------------------------------------------------------------------------

const ALL_PROFILES = [
  { name: '1366x768', context: { viewport: { width: 1366, height: 768 } }, touch: false },
  {
    name: 'phone 390x844 @3',
    context: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
    touch: true,
  },
];
// --profile measures only the profiles whose names hold it (e.g. "phone").
const PROFILES = ALL_PROFILES.filter((p) => !opts.profile || p.name.includes(opts.profile));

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

// Presses a control the way the profile's player would.
async function press(page, profile, state, name) {
  if (profile.touch) await (await Fingers.on(page)).tap(controlAt(state, name));
  else await clickControl(page, state, name);
}

// Both builds at one view: the map centred on the selected unit, then zoomed out as far as it
// goes, so the whole battle is in the picture whichever view a build opens with.
async function widestView(page, profile) {
  await press(page, profile, await readState(page), 'Btn_CenterMap');
  await page.keyboard.down('PageDown');
  await intervals(page, 3);
  await page.keyboard.up('PageDown');
}

// The battery saver draws every other animation frame while nothing moves: it would make an idle
// battle look slower than it draws. Turned off through the settings where the build has one.
async function saverOff(page, profile) {
  const s = await readState(page);
  if (!s.draws?.frames) return;
  // The saver waits for a still second's worth of drawn frames.
  await waitState(page, 'still frames', (t) => t.draws.frames > s.draws.frames + 90);
  const f0 = (await readState(page)).draws.frames, ticks = (await intervals(page, 1)).length + 1;
  if ((await readState(page)).draws.frames - f0 > 0.75 * ticks) return;
  await press(page, profile, s, 'Btn_Settings');
  const panel = await waitState(page, 'settings panel', (p) => p.controls?.Btn_BatterySaver);
  await press(page, profile, panel, 'Btn_BatterySaver');
  await press(page, profile, await readState(page), 'Btn_CloseSettings');
  await waitState(page, "the player's pulse", playersPulse);
}

// Frames drawn over the animation frames of a stretch: 1 when every one was drawn.
async function measured(page, run) {
  const f0 = (await readState(page)).draws?.frames;
  const gaps = await run();
  const f1 = (await readState(page)).draws?.frames;
  return { gaps, drawnShare: f0 === undefined ? 1 : (f1 - f0) / (gaps.length + 1) };
}

// A held arrow key crosses a phone's narrow view in about a second and stops with the map's edge
// at the middle, half the picture empty and cheap to fill. So the pan is short strokes, each
// toward where it began (fixed right, left, left, right where the state gives no camera), which
// keep the map filling the view as it does while idle.
const STROKE_S = 0.25;

async function panStrokes(page) {
  const x0 = (await readState(page)).camera?.x;
  const strokes = Math.max(4, 4 * Math.round(frameSeconds / (4 * STROKE_S)));
  const gaps = [];
  for (let i = 0; i < strokes; ++i) {
    const x = (await readState(page)).camera?.x;
    const east = typeof x0 === 'number' && typeof x === 'number' ? x < x0 || (x === x0 && i % 2 === 0) : (i + 1) % 4 < 2;
    const key = east ? 'ArrowRight' : 'ArrowLeft';
    await page.keyboard.down(key);
    gaps.push(...(await intervals(page, frameSeconds / strokes)));
    await page.keyboard.up(key);
  }
  return gaps;
}

// One battle of a build on one profile: started from the start screen and brought to the widest
// view, left idle, then panned by held arrow keys in short strokes about where it was.
async function battleFrames(browser, dir, profile) {
  const server = await serve(dir);
  const context = await browser.newContext(profile.context);
  try {
    const page = await context.newPage();
    const s = await openGame(page, `${server.url}?seed=11`);
    await press(page, profile, s, 'Btn_Start');
    await waitState(page, "the player's pulse", playersPulse, TURN_MS);
    await widestView(page, profile);
    await saverOff(page, profile);
    await intervals(page, 1);
    const idle = await measured(page, () => intervals(page, frameSeconds));
    const pan = await measured(page, () => panStrokes(page));
    const after = await readState(page);
    const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    return { idle, pan, draws: after.draws ?? null, canvas };
  } finally {
    await context.close();
    await server.close();
  }
}

if (Number.isInteger(frameRuns) && frameRuns > 0 && frameSeconds > 0) {
  const fb = await launchChromium();
  const got = {};
  try {
    for (const profile of PROFILES)
      for (let r = 0; r < frameRuns; ++r)
        for (const [name, dir] of builds) {
          const key = `${profile.name}|${name}`;
          const one = await battleFrames(fb, dir, profile);
          got[key] ??= { idle: [], pan: [], shares: [], draws: one.draws, canvas: one.canvas };
          got[key].idle.push(...one.idle.gaps);
          got[key].pan.push(...one.pan.gaps);
          got[key].shares.push(one.idle.drawnShare, one.pan.drawnShare);
        }
  } finally {
    await fb.close();
  }
  console.log();
  console.log(`frame intervals over ${frameSeconds} s each, ${frameRuns} run(s) per build, alternately, the whole map in view,`);
  console.log('the battery saver off; "drawn" is the share of animation frames the game drew:');
  console.log(`  ${'profile'.padEnd(18)}${'build'.padEnd(7)}${'idle median'.padStart(12)}${'p95'.padStart(9)}` +
    `${'pan median'.padStart(12)}${'p95'.padStart(9)}   draw calls   canvas      drawn`);
  for (const profile of PROFILES)
    for (const [name] of builds) {
      const g = got[`${profile.name}|${name}`];
      const f = (x) => `${x.toFixed(1)}`.padStart(9);
      console.log(`  ${profile.name.padEnd(18)}${name.padEnd(7)}${f(pct(g.idle, 50)).padStart(12)}${f(pct(g.idle, 95))}` +
        `${f(pct(g.pan, 50)).padStart(12)}${f(pct(g.pan, 95))}   ${String(g.draws ? g.draws.calls : '-').padEnd(13)}` +
        `${g.canvas.join('x').padEnd(12)}${Math.min(...g.shares).toFixed(2)}`);
    }
  // The display's own rate bounds a median from below: a ratio against a build at it is at least that.
  const capped = (xs) => pct(xs, 50) < 18 ? ' (this build at the display rate: at least)' : '';
  if (opts.compare)
    for (const profile of PROFILES) {
      const a = got[`${profile.name}|this`], b = got[`${profile.name}|other`];
      console.log(`  ${profile.name}: the other build's median interval over this one's: idle ` +
        `${(pct(b.idle, 50) / pct(a.idle, 50)).toFixed(2)}x${capped(a.idle)}, pan ` +
        `${(pct(b.pan, 50) / pct(a.pan, 50)).toFixed(2)}x${capped(a.pan)}`);
    }
}
