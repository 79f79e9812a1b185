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

export async function openGame(page, url) {
  await page.goto(url, { waitUntil: 'load', timeout: LOAD_MS });
  await page.waitForFunction(() => document.body?.dataset.tfReady === '1', null, { timeout: LOAD_MS });
  return waitState(page, 'start screen', (s) => s.Status === 'OPTIONS');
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

// The centre of a shown control, from its [x, y, w, h] rectangle.
export function controlAt(state, name) {
  const r = state.controls?.[name];
  if (!Array.isArray(r) || r.length < 4) throw new Error(`control ${name} is not on screen`);
  return { x: r[0] + r[2] / 2, y: r[1] + r[3] / 2 };
}

function point(at, what) {
  if (!Array.isArray(at)) throw new Error(`${what} is not on screen`);
  return { x: at[0], y: at[1] };
}

export function inView(at, viewport) {
  return Array.isArray(at) && at[0] >= 0 && at[1] >= 0 && at[0] < viewport.width && at[1] < viewport.height;
}

// A side-1 unit other than the selected one whose figure is on screen and under no control.
export function pickUnit(state, viewport) {
  const i = state.units.findIndex(
    (u, k) => u.Side === 1 && u.Status > 0 && k !== state.HotUnit && inView(u.at, viewport) && !overControl(state, u.at),
  );
  if (i < 0) throw new Error('no other side-1 unit on screen');
  return i;
}

// A hex the selected unit may move to, other than its own, on screen and under no control.
export function pickMove(state, from, viewport) {
  const m = state.moveTo.find((h) => h.Cell !== from && inView(h.at, viewport) && !overControl(state, h.at));
  if (!m) throw new Error('no hex to move to on screen');
  return m;
}

export function overControl(state, at) {
  return Object.values(state.controls ?? {}).some(
    (r) => at[0] >= r[0] && at[0] < r[0] + r[2] && at[1] >= r[1] && at[1] < r[1] + r[3],
  );
}

export const unitAt = (state, i) => point(state.units[i]?.at, `unit ${i}`);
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

  async tap(p) {
    await this.send('touchStart', [p]);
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
