// Driving the game in the page: read its state summary, wait for a state, press where the summary
// says a unit, a hex or a button is drawn, and keep a screenshot of every step.
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const BUILD_DIR = path.resolve(process.env.TF_WEB_BUILD ?? path.join(here, '../../../build-web'));
export const ARTIFACTS = path.join(BUILD_DIR, 'artifacts');

// Generous: a loaded two-core machine renders WebGL in software.
export const LOAD_MS = 180_000;
export const STEP_MS = 60_000;
export const TURN_MS = 300_000;

export function readState(page) {
  return page.evaluate(() => window.tfState());
}

// Polls the state until pred holds; a failure names what was awaited and shows the last state.
export async function waitState(page, what, pred, timeoutMs = STEP_MS) {
  const deadline = Date.now() + timeoutMs;
  let last = null;
  for (;;) {
    last = await readState(page);
    if (last && pred(last)) return last;
    if (Date.now() > deadline) {
      const brief = last && { ...last, units: undefined, moveTo: undefined };
      throw new Error(`no ${what} within ${timeoutMs / 1000} s; last state: ${JSON.stringify(brief)}`);
    }
    await nextFrames(page, 3);
  }
}

// The player's own pulse, with nothing of theirs still playing out: the game takes commands and
// nothing on the map moves until it gets one.
export const playersPulse = (s) => s.Status === 'ACTIVE' && s.HotSide === 1 && !s.pulsePending;
// The player's pulse again, after the command given at pulse `pulses`.
export const commandsAfter = (pulses) => (s) => s.pulses > pulses && playersPulse(s);
// The same, once the command has wholly played out: a shot's round may land after the next pulse
// has begun, and its lines reach the log only then.
export const settledAfter = (pulses) => (s) => commandsAfter(pulses)(s) && s.playing === 0;

// Opens the settings panel (a screenshot of it under `shotName`) and saves; gives the state once
// the game has said `report`.
export async function saveFromSettings(page, report, shotName) {
  await clickControl(page, await waitState(page, "the player's pulse", playersPulse, TURN_MS), 'Btn_Settings');
  const p = await waitState(page, 'settings panel', (s) => s.Status === 'PAUSED' && s.controls.Btn_Save);
  await shot(page, shotName);
  await clickControl(page, p, 'Btn_Save');
  return waitState(page, `"${report}"`, (s) => s.lastReport === report && s.Status === 'ACTIVE');
}

async function startScreen(page) {
  await page.waitForFunction(() => document.body?.dataset.tfReady === '1', null, { timeout: LOAD_MS });
  return waitState(page, 'start screen', (s) => s.Status === 'OPTIONS');
}

export async function openGame(page, url) {
  await page.goto(url, { waitUntil: 'load', timeout: LOAD_MS });
  return startScreen(page);
}

// From the start screen's `state`, Start pressed (by `press`, a click unless told) and the battle on
// to the player's first pulse with a unit selected; gives that state.
export async function startBattle(page, state, press = (at) => click(page, at)) {
  await press(controlAt(state, 'Btn_Start'));
  return waitState(page, "the player's first pulse", (s) => playersPulse(s) && s.HotUnit >= 0);
}

// The page at `url` loaded and a battle started from its start screen, as startBattle does.
export async function openBattle(page, url, press) {
  return startBattle(page, await openGame(page, url), press);
}

// A fresh start of the page, as the browser's reload button gives; storage stays.
export async function reloadGame(page) {
  await page.reload({ waitUntil: 'load', timeout: LOAD_MS });
  return startScreen(page);
}

// Resolves once the page has drawn `count` more frames, so the game has seen what came before.
export function nextFrames(page, count = 2) {
  return page.evaluate(
    (n) => new Promise((resolve) => {
      const step = () => (n-- <= 0 ? resolve() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }),
    count,
  );
}

// A shown control from its [x, y, w, h, interactable]: its rectangle, centre and whether it takes clicks.
export function control(state, name) {
  const r = state.controls?.[name];
  if (!Array.isArray(r) || r.length < 5) throw new Error(`control ${name} is not on screen`);
  const [x, y, w, h, on] = r;
  return { x: x + w / 2, y: y + h / 2, rect: { x, y, w, h }, on };
}

export function controlAt(state, name) {
  const c = control(state, name);
  if (!c.on) throw new Error(`control ${name} is shown but takes no clicks`);
  return { x: c.x, y: c.y };
}

// Opens a selector and clicks its option `index`; the list opens below it when it has the room.
export async function choose(page, state, name, index) {
  const { rect } = control(state, name);
  await click(page, controlAt(state, name));
  await click(page, { x: rect.x + rect.w / 2, y: rect.y + rect.h * (index + 1.5) });
}

export function inView(at, viewport) {
  return Array.isArray(at) && at[0] >= 0 && at[1] >= 0 && at[0] < viewport.width && at[1] < viewport.height;
}

// Side-1 units other than the selected one whose figures are on screen.
export function unitsInView(state, viewport) {
  return state.units
    .map((u, i) => ({ ...u, i }))
    .filter((u) => u.Side === 1 && u.Status > 0 && u.i !== state.HotUnit && inView(u.at, viewport));
}

// Hexes the selected unit may move to, other than its own, on screen.
export function movesInView(state, from, viewport) {
  return state.moveTo.filter((h) => h.Cell !== from && inView(h.at, viewport));
}

// Whether no part of the interface lies over a point: the pointer rests there until the game
// has seen it.
export async function isOpen(page, p) {
  await page.mouse.move(p.x, p.y);
  await nextFrames(page, 3);
  return (await readState(page)).hovered === '';
}

// The first item whose point is open.
export async function firstOpen(page, items, where, what) {
  for (const item of items) if (await isOpen(page, where(item))) return item;
  throw new Error(`no ${what} on screen clear of the interface`);
}

// A summary position [x, y] as a point to press.
export const pos = (at) => ({ x: at[0], y: at[1] });
export const cells = (state) => state.units.map((u) => [u.Side, u.Cell, u.Status]);

// A press that lasts a few frames, as a hand's does, so the game sees it go down and come up.
export async function click(page, { x, y }) {
  await page.mouse.move(x, y);
  await nextFrames(page);
  await page.mouse.down();
  await nextFrames(page);
  await page.mouse.up();
  await nextFrames(page);
}

export async function clickControl(page, state, name) {
  await click(page, controlAt(state, name));
}

// Presses `name` and, when the game asks first (End Turn with points left, Quit in a battle),
// answers yes with `press`; gives the state after the answer.
export async function pressAndConfirm(page, state, name, press = (at) => click(page, at)) {
  await press(controlAt(state, name));
  const asked = await waitState(page, `the answer to ${name}`, (s) => s.controls.Btn_ConfirmYes || s.Status !== 'PAUSED');
  if (!asked.controls.Btn_ConfirmYes) return asked;
  await press(controlAt(asked, 'Btn_ConfirmYes'));
  return waitState(page, 'the question closed', (s) => !s.controls.Btn_ConfirmYes);
}

// Fingers through the browser's own touch input, each list of points one touch event.
export class Fingers {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  static async on(page) {
    return new Fingers(page, await page.context().newCDPSession(page));
  }

  async send(type, points) {
    const touchPoints = points.map((p, id) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1 }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    await nextFrames(this.page);
  }

  // Down for one frame: a slow software-rendered frame already lasts a good part of a long press.
  async tap(p) {
    const touchPoints = [{ x: p.x, y: p.y, id: 0, radiusX: 4, radiusY: 4, force: 1 }];
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
    await nextFrames(this.page, 0);
    await this.send('touchEnd', []);
  }

  // From the starting points to the ending ones in even steps, a frame or more apart.
  async gesture(from, to, steps = 8) {
    await this.send('touchStart', from);
    for (let k = 1; k <= steps; ++k)
      await this.send('touchMove', from.map((p, i) => ({
        x: p.x + ((to[i].x - p.x) * k) / steps,
        y: p.y + ((to[i].y - p.y) * k) / steps,
      })));
    await this.send('touchEnd', []);
  }
}

export async function shot(page, name) {
  await mkdir(ARTIFACTS, { recursive: true });
  await page.screenshot({ path: path.join(ARTIFACTS, `${name}.png`) });
}
